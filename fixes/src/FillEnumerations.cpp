/*
 * Fills the name, key and flag tables that belong to enumerations. A text's position in its list
 * is the enumeration value it stands for, and in most of these tables entry 0 is an empty text for
 * no choice.
 */
#include "FixesFill.h"

namespace fixes::fill {

void SiteEnumerations()
{
    Texts(TargetTypeName, {u"", u"高木林型", u"低木林型", u"草地型"});
    Texts(TargetTypeKey, {u"", u"Tree", u"Shrub", u"Grass"});
    Texts(SoilTypeName, {u"", u"砂質土", u"粘性土", u"礫質土", u"軟岩", u"硬岩", u"岩砕ズリ"});
    Texts(KirimoriClassName, {u"", u"切土のり面", u"盛土のり面"});
    Texts(DirectionName, {u"", u"東向き", u"西向き", u"南向き", u"北向き"});
}

void PlantEnumerations()
{
    Texts(MaterialClassName, {u"", u"基盤材", u"肥料", u"浸食防止剤", u"pH緩衝剤"});
    Texts(UsedTypeName, {u"", u"主構成種", u"補全種", u"草本類"});
    Texts(GrowthAreaName, {u"", u"亜寒帯", u"冷帯", u"冷温帯", u"温帯", u"暖温帯", u"暖帯", u"亜熱帯"});
    Texts(SymbolText, {u"", u"×", u"△", u"○", u"◎"});
}

void PlantClasses()
{
    // These tables have no empty entry: index 0 is already a class.
    Texts(PlantClassName, {u"木本類", u"在来草本類", u"外来草本類"});
    Texts(PlantClassShortName, {u"木本", u"在来", u"外来"});
    // Index and number differ: index 1 gives 3 and index 2 gives 2.
    Values<std::int32_t>(PlantClassNumber, {1, 3, 2});
}

void VegetationWorks()
{
    Texts(WorkName, {u"", u"種子散布工", u"客土吹付工", u"植生基材吹付工", u"張芝工", u"植生マット工",
                     u"植生シート工", u"筋芝工", u"植生筋工", u"植生土のう工"});
    Values<bool>(WorkUsesThickness, {false, false, true, true, false, false, false, false, false, false});
    Values<bool>(WorkHasMixUnit, {false, true, true, true, false, false, false, false, false, false});
    // Only entries 0 to 3 are given. Works 4 to 9 keep the empty text, in step with the false
    // flags in WorkHasMixUnit.
    Texts(WorkMixUnitCaret, {u"", u"（100m^2当り）", u"（100m^2当り）", u"（1.0m^3当り）"});
    Texts(WorkMixUnit, {u"", u"（100m2当り）", u"（100m2当り）", u"（1.0m3当り）"});
    Texts(UnitName, {u"", u"kg", u"L", u"m3"});
}

void TailEnumerations()
{
    Texts(SubprefectureName,
          {u"宗谷支庁", u"留萌支庁", u"上川支庁", u"網走支庁", u"空知支庁", u"石狩支庁", u"根室支庁",
           u"後志支庁", u"十勝支庁", u"釧路支庁", u"日高支庁", u"胆振支庁", u"檜山支庁", u"渡島支庁"});
    Texts(SignTypeName, {u"", u"未満", u"以内", u"以上", u"より大きい"});
    Texts(GrassTypeName, {u"", u"ノシバ", u"コウライシバ", u""});
}

} // namespace fixes::fill
