#include "TestHooks.h"

#include "ClassFactory.h"
#include "GreenWaitWindow.h"
#include "WaitForm.h"

#include <QPushButton>

using namespace Qt::StringLiterals;

namespace hourpane {

TestHooks::TestHooks(const ClassFactory &factory, QObject *parent) : QObject(parent), m_factory(factory)
{
}

bool TestHooks::Requested()
{
    return qEnvironmentVariable("HOURPANE_TEST_HOOKS") == u"1"_s;
}

void TestHooks::PressCancelButton(const QDBusObjectPath &object)
{
    GreenWaitWindow *window = m_factory.Find(object.path());
    if (!window) {
        sendErrorReply(QDBusError::UnknownObject, object.path());
        return;
    }
    // click() does nothing while the button is disabled, as for a user.
    window->Form().findChild<QPushButton *>(u"cmdCancel"_s)->click();
}

QVariantMap TestHooks::State(const QDBusObjectPath &object)
{
    GreenWaitWindow *window = m_factory.Find(object.path());
    if (!window) {
        sendErrorReply(QDBusError::UnknownObject, object.path());
        return {};
    }
    return window->Form().Diagnostics();
}

} // namespace hourpane
