#pragma once

#include <mixview/MixviewExport.h>
#include <mixview/ReferencePanel.h>

#include <memory>

namespace mixview {

/// Reference panel of factor A, the expected number of plants per m²: the
/// totals per composition group that the design's book recommends for its
/// greening target, and the expected numbers of every plant of the design
/// for cold and warm regions.
class MIXVIEW_EXPORT RefferenceAForm : public ReferencePanel
{
    Q_OBJECT

public:
    explicit RefferenceAForm(QWidget *parent = nullptr);
    ~RefferenceAForm() override;

protected:
    void Redraw() override;

private:
    class MIXVIEW_NO_EXPORT Private;
    std::unique_ptr<Private> const d;
};

} // namespace mixview
