#pragma once

// What the work panels share in their look: the fonts, the colours, the
// tool tip of the "Point" button, labels, frames and option buttons placed
// in twips, and the error of a control a panel does not have.

#include <QColor>
#include <QFont>
#include <QString>

class QGroupBox;
class QLabel;
class QRadioButton;
class QWidget;

namespace slopepick::look {

/// Point size of labels, frames and option buttons.
inline constexpr double TextPoints = 11.25;
/// Point size of the panels' own font.
inline constexpr double PanelPoints = 9;

inline const QColor FrameCaptionColor{0, 0, 192};
inline const QColor QuestionColor{0, 0, 160};
inline const QColor TextColor{0, 0, 0};
inline const QColor SelectedBackColor{208, 224, 255};

/// The design font "ＭＳ Ｐゴシック" of `points` as the panels draw it.
QFont DesignFont(double points);

/// The system's button face: the panels' background and that of a picture
/// box that is not highlighted.
QColor ButtonFaceColor();

/// The name of element `index` of a control array: "SoilTypeOptionButton(4)".
QString ElementName(const QString &arrayName, int index);

/// Raises the error of a control array element that does not exist: a
/// stored value that would select element `index` of `arrayName`.
[[noreturn]] void RaiseNoSuchElement(const QString &arrayName, int index);

/// Fixed size (twips), the panel font and the button-face background.
void SetupPanel(QWidget *panel, int widthTwips, int heightTwips);

/// The tool tip of every "Point" button, from this library's fixed texts
/// (filled on first use).
QString PointToolTip();

/// A label sized to its text, in the 11.25-point font, at (left, top); moved
/// left as far as needed for the whole text to stay inside the parent.
QLabel *MakeLabel(QWidget *parent, const QString &name, const QString &text, int left, int top,
                  const QColor &color = TextColor);
/// A frame with its caption in dark blue, in the 11.25-point font.
QGroupBox *MakeFrame(QWidget *parent, const QString &name, const QString &caption, int left, int top,
                     int width, int height);
/// An option button in the 11.25-point font.
QRadioButton *MakeOption(QWidget *parent, const QString &name, const QString &text, int left, int top,
                         int width, int height);

} // namespace slopepick::look
