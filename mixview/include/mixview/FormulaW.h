#pragma once

#include <mixview/MixviewExport.h>

#include <QWidget>

namespace mixview {

/// A static picture of the seeding-rate formula W = A ÷ (B × C × D × E × F × G)
/// under the title "播種量計算式".
class MIXVIEW_EXPORT FormulaW : public QWidget
{
    Q_OBJECT

public:
    explicit FormulaW(QWidget *parent = nullptr);
    ~FormulaW() override;
};

} // namespace mixview
