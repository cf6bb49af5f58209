/*
 * Each hook that names an object looks its window up through the class factory and acts on its
 * form. Find itself sends the error for an unknown path, so its callers only test for null.
 */
#include "TestHooks.h"

#include "ClassFactory.h"
#include "GreenWaitWindow.h"
#include "WaitForm.h"

#include <QPushButton>

#include <malloc.h>

using namespace Qt::StringLiterals;

namespace hourpane {

TestHooks::TestHooks(const ClassFactory &factory, QObject *parent) : QObject(parent), m_factory(factory)
{
}

bool TestHooks::Requested()
{
    return qEnvironmentVariable("HOURPANE_TEST_HOOKS") == u"1"_s;
}

GreenWaitWindow *TestHooks::Find(const QDBusObjectPath &object)
{
    GreenWaitWindow *window = m_factory.Find(object.path());
    if (!window)
        sendErrorReply(QDBusError::UnknownObject, object.path());
    return window;
}

void TestHooks::PressCancelButton(const QDBusObjectPath &object)
{
    // click() does nothing while the button is disabled, as for a user.
    if (GreenWaitWindow *window = Find(object))
        window->Form().findChild<QPushButton *>(u"cmdCancel"_s)->click();
}

void TestHooks::Paint(const QDBusObjectPath &object)
{
    if (GreenWaitWindow *window = Find(object))
        window->Form().RenderImage();
}

qulonglong TestHooks::HeapInUse()
{
    const struct mallinfo2 heap = mallinfo2();
    // Adds the blocks that malloc maps separately, as it does for large requests, which the first
    // figure leaves out.
    return heap.uordblks + heap.hblkhd;
}

QVariantMap TestHooks::State(const QDBusObjectPath &object)
{
    GreenWaitWindow *window = Find(object);
    // The empty map never reaches the caller: once sendErrorReply has been called, QtDBus ignores
    // the return value.
    return window ? window->Form().Diagnostics() : QVariantMap();
}

} // namespace hourpane
