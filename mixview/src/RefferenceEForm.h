#pragma once

#include <mixview/ReferencePanel.h>

#include <memory>

namespace mixview {

/// Reference panel of factor E, the germination rate: the range of
/// germination rates (%) of every plant of the design, as its source gives
/// them, with the selected plant highlighted.
class RefferenceEForm : public ReferencePanel
{
    Q_OBJECT

public:
    explicit RefferenceEForm(QWidget *parent = nullptr);
    ~RefferenceEForm() override;

protected:
    void Redraw() override;

private:
    class Private;
    std::unique_ptr<Private> const d;
};

} // namespace mixview
