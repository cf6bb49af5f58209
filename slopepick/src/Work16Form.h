#pragma once

#include <slopepick/WorkPanel.h>

#include <memory>

namespace slopepick {

/// Shows whether woody plants come in by natural succession from grassland
/// (草地からの自然遷移) or by sowing (播種工), from GreenData.IsNaturalSuccession.
/// Writes nothing.
class Work16Form : public WorkPanel
{
    Q_OBJECT

public:
    explicit Work16Form(QWidget *parent = nullptr);
    ~Work16Form() override;

protected:
    void GetGreenDataFields(terracore::GreenData &theGreenData) override;

private:
    class Private;
    std::unique_ptr<Private> const d;
};

} // namespace slopepick
