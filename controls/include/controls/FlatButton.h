#pragma once

#include <controls/ControlsExport.h>

#include <QAbstractButton>
#include <QColor>

#include <cstdint>
#include <memory>

namespace controls {

/// A flat push button with its own face and text colours for the normal
/// state and for the hot state (mouse over it or pressed). The click is
/// QAbstractButton::clicked(); from the keyboard, Space and Enter click it.
/// While it has the focus a dotted mark in its text colour runs inside its
/// edge, so a keyboard user sees where the focus is.
class CONTROLS_EXPORT FlatButton : public QAbstractButton
{
    Q_OBJECT

public:
    /// How the edge is drawn.
    enum class BorderStyle : std::int32_t {
        None = 0,          ///< no edge at all
        Single = 1,        ///< a thin line in the text colour
        Raised = 2,        ///< always raised
        Sunken = 3,        ///< always sunken
        RaisedOnHover = 4, ///< flat, raised while the mouse is over it
        Popup = 5,         ///< flat, raised while hot, sunken while pressed
    };

    explicit FlatButton(QWidget *parent = nullptr);
    ~FlatButton() override;

    QString Caption() const;
    void SetCaption(const QString &caption);

    QColor BackColor() const;
    void SetBackColor(const QColor &color);
    QColor ForeColor() const;
    void SetForeColor(const QColor &color);
    /// Colours while the mouse is over the button or it is pressed.
    QColor HoverBackColor() const;
    void SetHoverBackColor(const QColor &color);
    QColor HoverForeColor() const;
    void SetHoverForeColor(const QColor &color);

    controls::FlatButton::BorderStyle Border() const;
    void SetBorder(controls::FlatButton::BorderStyle style);

    QString ToolTipText() const;
    void SetToolTipText(const QString &text);

    /// True while the button shows its hot colours.
    bool IsHot() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    class CONTROLS_NO_EXPORT Private;
    std::unique_ptr<Private> const d;
};

} // namespace controls
