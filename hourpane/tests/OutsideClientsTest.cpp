// Clients that nobody here wrote: python-dbus and GIO drive the server as
// any script or GLib host would, from the objects' introspection alone.

#include "ServerFixture.h"

using namespace Qt::StringLiterals;

namespace hourpane::tests {
namespace {

using OutsideClientsTest = ServerFixture;

TEST_F(OutsideClientsTest, PythonDbusSetsPropertiesWithPlainValuesAndSeesTheClick)
{
    EXPECT_EQ(RunScript(u"python_dbus_client.py"_s), (QStringList{
                                                         u"ButtonVisible 0"_s,
                                                         u"LabelCaption 帳票を作成中です・・・"_s,
                                                         u"PropertiesChanged IsCencelButtonClicked True"_s,
                                                         u"IsCencelButtonClicked 1"_s,
                                                     }));
}

TEST_F(OutsideClientsTest, GioProxyCacheFollowsTheClick)
{
    EXPECT_EQ(RunScript(u"gio_client.py"_s), (QStringList{
                                                 u"cached IsCencelButtonClicked False"_s,
                                                 u"cached IsCencelButtonClicked True"_s,
                                             }));
}

} // namespace
} // namespace hourpane::tests
