#include "PictureBoxAccessible.h"

#include "PictureBox.h"

namespace slopepick {

PictureBoxAccessible::PictureBoxAccessible(PictureBox *box) : QAccessibleWidget(box, QAccessible::CheckBox)
{
}

void PictureBoxAccessible::HighlightChanged(PictureBox *box)
{
    if (!QAccessible::isActive())
        return;
    QAccessible::State changed;
    changed.checked = true;
    QAccessibleStateChangeEvent event(box, changed);
    QAccessible::updateAccessibility(&event);
}

QString PictureBoxAccessible::text(QAccessible::Text t) const
{
    // The box paints its caption itself: nothing else would name it.
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
        return Box()->Caption();
    return QAccessibleWidget::text(t);
}

QAccessible::State PictureBoxAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.checkable = true;
    state.checked = Box()->IsHighlighted();
    // The box shows what the document holds; only the document changes it.
    state.readOnly = true;
    return state;
}

PictureBox *PictureBoxAccessible::Box() const
{
    return static_cast<PictureBox *>(widget());
}

} // namespace slopepick
