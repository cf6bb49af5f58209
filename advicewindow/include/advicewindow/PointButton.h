#pragma once

// Built into each control library that opens advice, as a copy of hidden
// symbols of its own (green_link_hidden_copy(<target> advicewindow)).

#include <QString>

#include <cstdint>
#include <functional>

class QWidget;

namespace controls {
class FlatButton;
}

namespace advicewindow {

/// The orange "Point" button that opens one-point advice, 525 × 255 twips
/// with its top-left corner at (left, top) in twips: "Point" in the 9-point
/// design font, white on orange, a lighter orange under the mouse. A click
/// opens advice `advice()` (asked at each click) with ShowAdvice. The
/// button has no tool tip: the panel gives it one when it has its texts.
controls::FlatButton *MakePointButton(QWidget *parent, const QString &name, int left, int top,
                                      std::function<std::int16_t()> advice);

/// Opens advice `number` in a new modal advice window over `owner`'s
/// window and releases the window once it has been closed. A click comes
/// from the event loop, which an error must not cross: an advice that
/// cannot be created opens nothing, with a warning.
void ShowAdvice(QWidget *owner, std::int16_t number);

} // namespace advicewindow
