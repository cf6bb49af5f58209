#pragma once

#include <mixview/ReferencePanel.h>

#include <memory>

namespace mixview {

/// Reference panel of factor F, the grains per gram: the figure of every
/// plant of the design in one decimal, padded to seven characters in a
/// fixed-pitch font so that the numbers line up.
class RefferenceFForm : public ReferencePanel
{
    Q_OBJECT

public:
    explicit RefferenceFForm(QWidget *parent = nullptr);
    ~RefferenceFForm() override;

protected:
    void Redraw() override;

private:
    class Private;
    std::unique_ptr<Private> const d;
};

} // namespace mixview
