#pragma once

#include <QString>
#include <QWidget>

namespace slopepick {

/// A picture box of the choice panels: a sunken box that shows its caption
/// and is highlighted (light blue) when it matches the document, otherwise
/// drawn in the button face colour. Tab reaches it (a dotted mark shows the
/// focus); assistive technology reads it as a check box named by its
/// caption, checked while highlighted.
class PictureBox : public QWidget
{
    Q_OBJECT

public:
    /// Named arrayName(index), placed in twips.
    PictureBox(QWidget *parent, const QString &arrayName, int index, const QString &caption, int left,
               int top, int width, int height);
    ~PictureBox() override;

    QString Caption() const;

    bool IsHighlighted() const;
    void SetHighlighted(bool highlighted);
    /// The background now shown.
    QColor BackColor() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_caption;
    bool m_highlighted = false;
};

} // namespace slopepick
