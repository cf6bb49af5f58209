#pragma once

#include <QAccessibleWidget>

namespace slopepick {

class PictureBox;

/// How assistive technology reads a picture box: a check box that nobody
/// can tick, named by its caption and checked while it is highlighted.
class PictureBoxAccessible : public QAccessibleWidget
{
public:
    explicit PictureBoxAccessible(PictureBox *box);

    /// Tells listeners that the box's highlight came or went.
    static void HighlightChanged(PictureBox *box);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;

private:
    PictureBox *Box() const;
};

} // namespace slopepick
