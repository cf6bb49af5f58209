// Clients that nobody here wrote: python-dbus and GIO drive the server as
// any script or GLib host would, from the objects' introspection alone.

#include "ServerFixture.h"

#include <QProcess>

using namespace Qt::StringLiterals;

namespace hourpane::tests {
namespace {

class OutsideClientsTest : public ServerFixture
{
protected:
    /// Runs the script of tests/clients/ and returns its output lines.
    QStringList RunScript(const QString &name)
    {
        QProcess script;
        script.setProcessEnvironment(m_session->HostEnvironment());
        script.start(QString::fromUtf8(HOURPANE_PYTHON),
                     {QString::fromUtf8(HOURPANE_CLIENTS_DIR) + u'/' + name});
        // The script's own wait for the signal is 10 s.
        EXPECT_TRUE(script.waitForFinished(30000));
        EXPECT_EQ(script.exitCode(), 0) << script.readAllStandardError().toStdString();
        return QString::fromUtf8(script.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    }
};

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
