#pragma once

#include <slopepick/WorkPanel.h>

#include <initializer_list>
#include <utility>

namespace slopepick {

/// A panel that asks nothing: fixed black lines of advice inside a blue
/// rectangle around the whole panel. It keeps no document and writes
/// nothing, and its answer is always correct.
class AdvisoryPanel : public WorkPanel
{
    Q_OBJECT

public:
    ~AdvisoryPanel() override;

protected:
    /// One line of the advice: its top in twips and its text.
    using Line = std::pair<int, QString>;

    AdvisoryPanel(QWidget *parent, const QString &caption, int widthTwips, int heightTwips,
                  std::initializer_list<Line> lines);

    void GetGreenDataFields(terracore::GreenData &theGreenData) override;
    void paintEvent(QPaintEvent *event) override;
};

} // namespace slopepick
