#include <fixes/Fixes.h>

#include <testsupport/AutomationTesting.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

class FixesTest : public ::testing::Test
{
protected:
    void SetUp() override { fixes::InitFixes(); }
};

struct TextCase
{
    const char *name;
    std::function<QString()> read;
    const char16_t *expected;
};

void PrintTo(const TextCase &c, std::ostream *os)
{
    *os << c.name;
}

const TextCase kTextCases[] = {
    {"TargetTreeName", [] { return fixes::TargetTypeName(1); }, u"高木林型"},
    {"TargetGrassName", [] { return fixes::TargetTypeName(3); }, u"草地型"},
    {"TargetNoneName", [] { return fixes::TargetTypeName(0); }, u""},
    {"TargetShrubKey", [] { return fixes::TargetTypeKey(2); }, u"Shrub"},
    {"SoilHardRock", [] { return fixes::SoilTypeName(5); }, u"硬岩"},
    {"SoilRubble", [] { return fixes::SoilTypeName(6); }, u"岩砕ズリ"},
    {"FillSlope", [] { return fixes::KirimoriClassName(2); }, u"盛土のり面"},
    {"South", [] { return fixes::DirectionName(3); }, u"南向き"},
    {"PhBuffer", [] { return fixes::MaterialClassName(4); }, u"pH緩衝剤"},
    {"Supplement", [] { return fixes::UsedTypeName(2); }, u"補全種"},
    {"Subtropical", [] { return fixes::GrowthAreaName(7); }, u"亜熱帯"},
    {"SymbolDoubleCircle", [] { return fixes::SymbolText(4); }, u"◎"},
    {"UnitCubic", [] { return fixes::UnitName(3); }, u"m3"},
    {"SignGreater", [] { return fixes::SignTypeName(4); }, u"より大きい"},
    {"GrassNoNeedEmpty", [] { return fixes::GrassTypeName(3); }, u""},
    {"GrassKorai", [] { return fixes::GrassTypeName(2); }, u"コウライシバ"},
    {"PlantClassNative", [] { return fixes::PlantClassName(1); }, u"在来草本類"},
    {"PlantClassExoticShort", [] { return fixes::PlantClassShortName(2); }, u"外来"},
    {"WorkNone", [] { return fixes::WorkName(0); }, u""},
    {"WorkBaseSpray", [] { return fixes::WorkName(3); }, u"植生基材吹付工"},
    {"WorkSandbag", [] { return fixes::WorkName(9); }, u"植生土のう工"},
    {"MixUnitCaretVolume", [] { return fixes::WorkMixUnitCaret(3); }, u"（1.0m^3当り）"},
    {"MixUnitArea", [] { return fixes::WorkMixUnit(1); }, u"（100m2当り）"},
    {"MixUnitTurfEmpty", [] { return fixes::WorkMixUnit(4); }, u""},
    {"BookBrownIdeographicSpace", [] { return fixes::BookTitle(1); },
     u"道路土工\u3000のり面工・斜面安定工指針"},
    {"BookBrownFullDash", [] { return fixes::BookFullTitle(1); }, u"道路土工－のり面工・斜面安定工指針"},
    {"BookGrayFull", [] { return fixes::BookFullTitle(2); },
     u"新・斜面崩壊防止工事の設計と実例－急傾斜地崩壊防止工事技術指針－本編"},
    {"BookGrayPublisher", [] { return fixes::BookFullPublisher(2); },
     u"建設省河川局砂防部 監修，（社）全国治水砂防協会"},
    {"BookGreenIssued", [] { return fixes::BookIssued(3); }, u"平成10年10月(1998)"},
    {"BookGreenShortIssued", [] { return fixes::BookShortIssued(3); }, u"(H10.10)"},
    {"BookNoneTitle", [] { return fixes::BookTitle(0); }, u""},
    {"BookPeloraTitle", [] { return fixes::BookTitle(4); }, u"ペローラ種苗カタログ"},
    {"BookPeloraPublisher", [] { return fixes::BookPublisher(4); }, u""},
    {"BookPeloraIssued", [] { return fixes::BookIssued(4); }, u""},
    {"BookPeloraColorName", [] { return fixes::BookColorName(4); }, u""},
    {"BookPeloraColorKey", [] { return fixes::BookColorKey(4); }, u""},
    {"BookPeloraShortIssued", [] { return fixes::BookShortIssued(4); }, u""},
    {"BookPeloraFullTitle", [] { return fixes::BookFullTitle(4); }, u"緑化種苗ガイド"},
    {"BookPeloraFullPublisher", [] { return fixes::BookFullPublisher(4); }, u"ペローラ種苗株式会社"},
    {"ManageFirst", [] { return fixes::ManageTypeName(0); }, u"工事概要"},
    {"ManageTenth", [] { return fixes::ManageTypeName(9); }, u"緑化基礎工"},
    {"ManageEleventhEmpty", [] { return fixes::ManageTypeName(10); }, u""},
    {"SubprefectureFirst", [] { return fixes::SubprefectureName(0); }, u"宗谷支庁"},
    {"SubprefectureLast", [] { return fixes::SubprefectureName(13); }, u"渡島支庁"},
    {"PlantTableUser", [] { return fixes::PlantTableName(0); }, u"PlantInfoByUser"},
    {"PlantTableBooks", [] { return fixes::PlantTableName(1); }, u"PlantInfoInBooks"},
    {"ToolTipUpdate", [] { return fixes::ButtonToolTip(0); }, u"画面上の入力値を更新します。"},
    {"ToolTipPoint", [] { return fixes::ButtonToolTip(4); }, u"ワンポイントアドバイスを表示します。"},
    {"HelpFirst", [] { return fixes::HelpDocFile(0); }, u"00-01.doc"},
    {"Help26", [] { return fixes::HelpDocFile(26); }, u"08-03-03.doc"},
    {"Help27", [] { return fixes::HelpDocFile(27); }, u"09-01.doc"},
    {"Help32", [] { return fixes::HelpDocFile(32); }, u"13-01.doc"},
    {"Help33OutOfOrder", [] { return fixes::HelpDocFile(33); }, u"08-03-04.doc"},
    {"CommunityShrubLine1HalfWidthComma", [] { return fixes::AdviceTexts.TargetCommunityText(1, 1); },
     u"自然環境に近い群落､維持管理の軽減"},
    {"CommunityGrassLine2", [] { return fixes::AdviceTexts.TargetCommunityText(2, 2); }, u"草本が主体の群落"},
    {"CommunityTreeLine2", [] { return fixes::AdviceTexts.TargetCommunityText(2, 0); },
     u"特定の環境保全機能を有する群落"},
    {"ForestBeech", [] { return fixes::AdviceTexts.ForestTypeText(1); },
     u"ブナ・ミズナラ林に代表される落葉広葉樹林"},
    {"SuccessionNoteJoined", [] { return fixes::AdviceTexts.SuccessionNote; },
     u"なお、当地域周辺では種子の供給源となる既存の群落があり､自然の遷移にまかせても木本群落の成立が見込まれ､"
     u"かつ時間的に十分な余裕があることから草地からの自然遷移が可能である。よって、使用種子については草本種か"
     u"ら選定する。"},
    {"PioneerYes", [] { return fixes::AdviceTexts.PioneerName(1); }, u"先駆性植物"},
    {"ThicknessNotePlaceholders", [] { return fixes::AdviceTexts.ThicknessNote; },
     u"なお、吹付厚については、#吹付厚要素##吹付厚#とする。"},
    {"ThicknessWordingMax", [] { return fixes::AdviceTexts.ThicknessWording(3); }, u"最大値である"},
    {"ThicknessWordingSole", [] { return fixes::AdviceTexts.ThicknessWording(0); }, u""},
    {"SeasonOutOfSeason", [] { return fixes::AdviceTexts.SeasonNote(4); },
     u"播種不適期でありリスクを伴うが､種子量を補正することを前提とし､"},
    {"ExpectedCountGreen", [] { return fixes::AdviceTexts.ExpectedCountNote(2); },
     u"草本群落を成立させる場合には、主構成種および補全種の合計を1000～3000本/m2程度にする。"},
    {"ExpectedCountBrownGray", [] { return fixes::AdviceTexts.ExpectedCountNote(1); },
     u"草本群落を成立させる場合には、主構成種の合計を1,000～2,000本/m2,補全種の合計を200～500本/"
     u"m2程度にする。"},
    {"MainCountGreen", [] { return fixes::AdviceTexts.MainCountRange(2); }, u"20～50"},
    {"SupplementCountGreen", [] { return fixes::AdviceTexts.SupplementCountRange(2); }, u"10～50"},
    {"ThicknessCorrectionProducts", [] { return fixes::AdviceTexts.ThicknessCorrectionNote(1); },
     u"種子散布工や植生マット､植生シート､植生筋工､植生土のう工などの2次製品の播種量計算では､吹付厚に対する補"
     u"正はしないものとする｡"},
    {"ThicknessTableSecondEmpty", [] { return fixes::AdviceTexts.ThicknessTableNote(1); }, u""},
    {"SeasonTableFirst", [] { return fixes::AdviceTexts.SeasonTableNote(0); },
     u"表 #章8#-4 を参考に播種適期かどうかを判断するが、止む得ず不適期に施工する場合は、"
     u"草本植物の補正率を0.9～0.7に、木本類の補正率を0.7～0.5とする。"},
    {"QuantityPerVolume", [] { return fixes::AdviceTexts.QuantityBasis(1); }, u"（1m3当り）"},
    {"LowFill", [] { return fixes::AdviceTexts.LowFillLabel; }, u"低い盛土面"},
    {"SoilTampingNo", [] { return fixes::AdviceTexts.SoilTampingText(2); }, u"土羽土を打てない"},
    {"ErosionProne", [] { return fixes::AdviceTexts.ErosionText(1); }, u"浸食を受けやすい"},
    {"FertilityYes", [] { return fixes::AdviceTexts.FertilityText(1); }, u"肥料分有り"},
    {"WeatherStrong", [] { return fixes::AdviceTexts.WeatherTypeName(4); }, u"強風化"},
};

class FixesTextTest : public ::testing::TestWithParam<TextCase>
{
protected:
    void SetUp() override { fixes::InitFixes(); }
};

TEST_P(FixesTextTest, EntryHoldsExactlyTheText)
{
    EXPECT_EQ(GetParam().read().toStdU16String(), std::u16string(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(Entries, FixesTextTest, ::testing::ValuesIn(kTextCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(FixesTest, FlagIsSetAfterInit)
{
    EXPECT_TRUE(fixes::IsFixesInitialized());
}

TEST_F(FixesTest, PlantClassNumbersAreNotTheEnumerationValues)
{
    EXPECT_EQ(fixes::PlantClassNumber(0), 1);
    EXPECT_EQ(fixes::PlantClassNumber(1), 3);
    EXPECT_EQ(fixes::PlantClassNumber(2), 2);
}

TEST_F(FixesTest, WorkFlagsMarkSprayingAndMixUnitMethods)
{
    for (std::int32_t id = 0; id < fixes::WorkName.Size(); ++id) {
        EXPECT_EQ(fixes::WorkUsesThickness(id), id == 2 || id == 3) << id;
        EXPECT_EQ(fixes::WorkHasMixUnit(id), id >= 1 && id <= 3) << id;
        EXPECT_EQ(fixes::WorkMixUnit(id).isEmpty(), !fixes::WorkHasMixUnit(id)) << id;
    }
}

TEST_F(FixesTest, HelpDocumentsAreAllFilled)
{
    for (std::int32_t i = 0; i < fixes::HelpDocFile.Size(); ++i)
        EXPECT_TRUE(fixes::HelpDocFile(i).endsWith(u".doc")) << i;
}

TEST_F(FixesTest, OrderTableListsTheRowFirst)
{
    const std::int32_t expected[3][3] = {{1, 2, 3}, {2, 1, 3}, {3, 1, 2}};
    for (std::int32_t r = 0; r < 3; ++r)
        for (std::int32_t p = 0; p < 3; ++p)
            EXPECT_EQ(fixes::AdviceTexts.OrderTable(r, p), expected[r][p]) << r << "," << p;
}

TEST_F(FixesTest, ThicknessChoiceRecords)
{
    using R = fixes::ThicknessChoiceInfo;
    const auto &t = fixes::AdviceTexts.ThicknessChoice;
    EXPECT_EQ(t(0), (R{1, 1, 1, -999, -999, 0, -999, -999}));
    EXPECT_EQ(t(3), (R{1, 2, 1, 2, -999, 1, 3, -999}));
    EXPECT_EQ(t(5), (R{1, 3, 1, 2, 3, 1, 2, 3}));
    EXPECT_EQ(t(9), (R{7, 10, 7, 9, 10, 1, 2, 3}));
    EXPECT_EQ(t(10), (R{6, 10, 6, 9, 10, 1, 2, 3}));
    EXPECT_EQ(t(11), (R{10, 20, 1, -999, -999, 0, -999, -999}));
}

TEST_F(FixesTest, EnumerationValuesIndexTheTables)
{
    enum class Book : std::int32_t { Green = 3 };
    EXPECT_EQ(fixes::BookColorKey(Book::Green), u"Green");
}

struct RangeCase
{
    const char *name;
    std::function<void()> read;
};

void PrintTo(const RangeCase &c, std::ostream *os)
{
    *os << c.name;
}

const RangeCase kRangeCases[] = {
    {"UnsetWorkId", [] { (void)fixes::WorkName(-999); }},
    {"WorkPastEnd", [] { (void)fixes::WorkUsesThickness(10); }},
    {"GrowthAreaInputValue", [] { (void)fixes::GrowthAreaName(-1); }},
    {"BookPastEnd", [] { (void)fixes::BookTitle(5); }},
    {"ManagePastEnd", [] { (void)fixes::ManageTypeName(11); }},
    {"HelpPastEnd", [] { (void)fixes::HelpDocFile(34); }},
    {"CommunityLine", [] { (void)fixes::AdviceTexts.TargetCommunityText(3, 0); }},
    {"CommunityTarget", [] { (void)fixes::AdviceTexts.TargetCommunityText(0, -1); }},
    {"OrderPastEnd", [] { (void)fixes::AdviceTexts.OrderTable(0, 3); }},
    {"ThicknessChoicePastEnd", [] { (void)fixes::AdviceTexts.ThicknessChoice(12); }},
    {"SetPastEnd", [] { fixes::SignTypeName.Set(5, QString()); }},
    {"HugeIndex", [] { (void)fixes::SymbolText(std::int64_t{1} << 40); }},
};

class FixesRangeTest : public ::testing::TestWithParam<RangeCase>
{
protected:
    void SetUp() override { fixes::InitFixes(); }
};

TEST_P(FixesRangeTest, RaisesSubscriptOutOfRange)
{
    testsupport::ExpectError(GetParam().read, automation::errors::SubscriptOutOfRange);
}

INSTANTIATE_TEST_SUITE_P(Indexes, FixesRangeTest, ::testing::ValuesIn(kRangeCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(FixesTest, SecondInitKeepsAConsumersChange)
{
    const QString original = fixes::SignTypeName(1);
    fixes::SignTypeName.Set(1, u"changed"_qs);
    fixes::InitFixes();
    EXPECT_EQ(fixes::SignTypeName(1), u"changed"_qs);
    EXPECT_TRUE(fixes::IsFixesInitialized());
    fixes::SignTypeName.Set(1, original);
    EXPECT_EQ(fixes::SignTypeName(1), u"未満"_qs);
}

} // namespace
