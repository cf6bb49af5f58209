#pragma once

#include "choice/TwoOptionPanel.h"

namespace slopepick {

/// Asks whether covering soil can be tamped on the face (土羽土を打てるか)
/// and answers VegetationWorkInfo.CanSoilTamping: "Ｙｅｓ" on the left,
/// "Ｎｏ" on the right.
class Work12Form : public choice::TwoOptionPanel
{
    Q_OBJECT

public:
    explicit Work12Form(QWidget *parent = nullptr);
    ~Work12Form() override;
};

} // namespace slopepick
