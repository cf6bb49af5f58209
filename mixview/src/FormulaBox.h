#pragma once

// The white box in which the B and C panels write their formula lines: its
// captions and the value labels that the panels fill.

#include <QColor>
#include <QLabel>
#include <QString>

class QFrame;

namespace mixview::formulabox {

inline const QColor ValueColor{0, 0, 0};

/// The box "Picture1", placed on the panel by a geometry in twips.
QFrame *MakeBox(QWidget *panel, int left, int top, int width, int height);

/// A fixed text of the box in its colour, sized to its text, at a position in twips.
QLabel *MakeText(QWidget *box, const QString &name, const QString &text, int left, int top,
                 const QColor &color);

/// A black value label of the box: its design width, widened when a text needs more.
class ValueLabel : public QLabel
{
public:
    ValueLabel(QWidget *parent, const QString &name, int left, int top, int width, int height);

    void SetValue(const QString &text);

private:
    int m_designWidth = 0;
};

} // namespace mixview::formulabox
