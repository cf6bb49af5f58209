#pragma once

#include <slopepick/WorkPanel.h>

#include <QString>

#include <vector>

namespace slopepick {

/// What an advisory panel says: its caption and size (it neither reads nor
/// writes the document) and its lines of advice, each with its top in twips.
struct AdvisoryDesign
{
    struct Line
    {
        int top = 0;
        QString text;
    };

    WorkPanel::Design panel;
    std::vector<Line> lines;
};

/// A panel that asks nothing: fixed black lines of advice inside a blue
/// rectangle around the whole panel. It keeps no document and writes
/// nothing, and its answer is always correct.
class AdvisoryPanel : public WorkPanel
{
    Q_OBJECT

public:
    AdvisoryPanel(QWidget *parent, const AdvisoryDesign &design);
    ~AdvisoryPanel() override;

protected:
    void GetGreenDataFields(terracore::GreenData &theGreenData) override;
    void paintEvent(QPaintEvent *event) override;
};

} // namespace slopepick
