#pragma once

#include <mixview/MixviewExport.h>
#include <mixview/ReferencePanel.h>

#include <memory>

namespace mixview {

/// Reference panel of factor G, the purity: the seed purity (%) of every
/// plant of the design, with the selected plant highlighted.
class MIXVIEW_EXPORT RefferenceGForm : public ReferencePanel
{
    Q_OBJECT

public:
    explicit RefferenceGForm(QWidget *parent = nullptr);
    ~RefferenceGForm() override;

protected:
    void Redraw() override;

private:
    class MIXVIEW_NO_EXPORT Private;
    std::unique_ptr<Private> const d;
};

} // namespace mixview
