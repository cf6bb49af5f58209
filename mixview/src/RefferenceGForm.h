#pragma once

#include <mixview/ReferencePanel.h>

#include <memory>

namespace mixview {

/// Reference panel of factor G, the purity: the seed purity (%) of every
/// plant of the design, with the selected plant highlighted.
class RefferenceGForm : public ReferencePanel
{
    Q_OBJECT

public:
    explicit RefferenceGForm(QWidget *parent = nullptr);
    ~RefferenceGForm() override;

protected:
    void Redraw() override;

private:
    class Private;
    std::unique_ptr<Private> const d;
};

} // namespace mixview
