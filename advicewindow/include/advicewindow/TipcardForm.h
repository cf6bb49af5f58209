#pragma once

// Built into each control library that opens advice, as a copy of hidden
// symbols of its own (green_link_hidden_copy(<target> advicewindow)).

#include <QDialog>

#include <cstdint>
#include <memory>

namespace advicewindow {

/// Where the advice window puts the advice control and its close button
/// for an advice of a given size; every figure in twips.
struct TipcardLayout
{
    int controlLeft = 0;
    int controlTop = 0;
    int windowWidth = 0;
    int windowHeight = 0;
    int closeLeft = 0;
    int closeTop = 0;

    friend bool operator==(const TipcardLayout &, const TipcardLayout &) = default;
};

/// The layout of the advice window around a control of controlWidth ×
/// controlHeight twips: at least 4000 twips wide with the control centred,
/// otherwise 200 twips of margin on each side; 100 twips between the
/// advice, the close button and the bottom edge.
TipcardLayout TipcardLayoutFor(int controlWidth, int controlHeight);

/// The one-point advice window: a small modal tool window that embeds one
/// advice control, created by its number, and fits itself around it.
/// A window serves one advice: the caller makes a new one for each.
class TipcardForm : public QDialog
{
    Q_OBJECT

public:
    explicit TipcardForm(QWidget *parent = nullptr);
    ~TipcardForm() override;

    /// Builds the window around advice `index` and shows it modally;
    /// returns when the window has been closed. An advice that cannot be
    /// created raises the registry's error before anything is shown.
    void ShowTipcard(std::int16_t index);

    /// The building half of ShowTipcard: creates the advice control
    /// ("Tipcard" + index + "A") and lays the window out around it, without
    /// showing the window. Returns the advice control.
    QWidget *BuildTipcard(std::int16_t index);

    /// The layout of the last BuildTipcard, in twips.
    TipcardLayout Layout() const;

private:
    class Private;
    std::unique_ptr<Private> const d;
};

} // namespace advicewindow
