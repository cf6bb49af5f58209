#pragma once

#include <mixview/ReferencePanel.h>

#include <memory>

namespace mixview {

/// Reference panel of factor D, the correction for sowing outside the
/// suitable season: the design's works month beside the sowing months of
/// every plant, the guideline ranges and the month-by-month correction
/// table for herbaceous and woody plants, and two "Point" buttons that open
/// one-point advice 12 and 13.
class RefferenceDForm : public ReferencePanel
{
    Q_OBJECT

public:
    explicit RefferenceDForm(QWidget *parent = nullptr);
    ~RefferenceDForm() override;

protected:
    void Redraw() override;

private:
    class Private;
    std::unique_ptr<Private> const d;
};

} // namespace mixview
