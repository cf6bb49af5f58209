#pragma once

#include <mixview/ReferencePanel.h>

#include <memory>

namespace mixview {

/// Reference panel of factor A, the expected number of plants per m²: the
/// totals per composition group that the design's book recommends for its
/// greening target, and the expected numbers of every plant of the design
/// for cold and warm regions.
class RefferenceAForm : public ReferencePanel
{
    Q_OBJECT

public:
    explicit RefferenceAForm(QWidget *parent = nullptr);
    ~RefferenceAForm() override;

protected:
    void Redraw() override;

private:
    class Private;
    std::unique_ptr<Private> const d;
};

} // namespace mixview
