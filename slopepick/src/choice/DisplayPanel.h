#pragma once

#include <slopepick/WorkPanel.h>

#include <QRect>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace slopepick::choice {

/// How a display panel looks and what it shows: a row of picture boxes, of
/// which the one that stands for the document's value is highlighted;
/// geometry in twips.
struct DisplayDesign
{
    struct Box
    {
        QString caption;
        QRect geometry;
    };

    /// The panel's own design; a display panel writes nothing.
    WorkPanel::Design panel;
    QString arrayName;
    std::vector<Box> boxes;
    /// The box that stands for the document's value; none for a value that
    /// no box stands for. Raises the document's errors (a missing part).
    std::function<std::optional<int>(const terracore::GreenData &)> shownBox;
};

/// A panel that only shows what an earlier step decided. Showing highlights
/// the box of the document's value and makes no other box plain; a value
/// whose box would lie beyond the boxes raises the error of a missing
/// control array element before anything changes. Writes nothing.
class DisplayPanel : public WorkPanel
{
    Q_OBJECT

public:
    DisplayPanel(QWidget *parent, DisplayDesign design);
    ~DisplayPanel() override;

protected:
    void CheckGreenData(const terracore::GreenData &theGreenData, std::int16_t subNo) const override;
    void GetGreenDataFields(terracore::GreenData &theGreenData) override;

private:
    class Private;
    std::unique_ptr<Private> const d;
};

} // namespace slopepick::choice
