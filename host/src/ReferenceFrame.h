#pragma once

#include <QWidget>

#include <cstdint>
#include <memory>

namespace host {

struct HostDesign;

/// The panel frame of the window: the formula picture and the seven
/// reference panels A to G, one tab each, for the selected plant.
class ReferenceFrame : public QWidget
{
    Q_OBJECT

public:
    /// Creates the panels; the host's MixviewIniter must exist already.
    explicit ReferenceFrame(QWidget *parent = nullptr);
    ~ReferenceFrame() override;

    /// Fills every panel for plant `index` (1-based) with DispRefference.
    /// Throws the first panel's automation::Error after filling the others.
    void Show(std::int16_t index, const HostDesign &host);
    /// Brings the tab of the panel of `letter` ("A" to "G") to the front.
    void ShowPanel(const QString &letter);

private:
    class Private;
    std::unique_ptr<Private> const d;
};

} // namespace host
