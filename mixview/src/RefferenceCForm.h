#pragma once

#include <mixview/ReferencePanel.h>

#include <memory>

namespace mixview {

/// Reference panel of factor C, the correction for the site conditions:
/// the fixed table of the four harsh conditions with the alternative that
/// applies to the design marked, the design's site values and
/// C = c1 × c2 × c3 × c4 with its numbers. C does not depend on the plant.
class RefferenceCForm : public ReferencePanel
{
    Q_OBJECT

public:
    explicit RefferenceCForm(QWidget *parent = nullptr);
    ~RefferenceCForm() override;

protected:
    void Redraw() override;

private:
    class Private;
    std::unique_ptr<Private> const d;
};

} // namespace mixview
