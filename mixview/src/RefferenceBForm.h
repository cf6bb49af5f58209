#pragma once

#include <mixview/ReferencePanel.h>

#include <memory>

namespace mixview {

/// Reference panel of factor B, the correction for the thickness of the
/// sprayed base material: B = germination depth ÷ spray thickness in words
/// and with the design's numbers, the B of the selected plant's
/// seeding-rate row, and the germination depths of every plant.
class RefferenceBForm : public ReferencePanel
{
    Q_OBJECT

public:
    explicit RefferenceBForm(QWidget *parent = nullptr);
    ~RefferenceBForm() override;

protected:
    void Redraw() override;

private:
    class Private;
    std::unique_ptr<Private> const d;
};

} // namespace mixview
