#include "AccessibleFactory.h"

#include "PictureBox.h"
#include "PictureBoxAccessible.h"

#include <slopepick/WorkPanel.h>

#include <QAccessibleWidget>

#include <mutex>

namespace slopepick {

namespace {
QAccessibleInterface *Factory(const QString &, QObject *object)
{
    // Asked first with the most derived class name: a panel of any kind
    // answers here.
    if (auto *box = qobject_cast<PictureBox *>(object))
        return new PictureBoxAccessible(box);
    if (auto *panel = qobject_cast<WorkPanel *>(object))
        return new QAccessibleWidget(panel, QAccessible::Grouping);
    return nullptr;
}
} // namespace

void InstallAccessibleFactory()
{
    static std::once_flag installed;
    std::call_once(installed, [] { QAccessible::installFactory(Factory); });
}

} // namespace slopepick
