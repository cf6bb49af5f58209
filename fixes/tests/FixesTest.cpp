#include <fixes/Fixes.h>

#include <testsupport/AutomationTesting.h>

#include <QByteArray>
#include <QCryptographicHash>
#include <QStringList>

#include <gtest/gtest.h>

#include <cstddef>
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

// Every entry of every text table, in order: the SHA-256 of the entries in
// UTF-8, each followed by a line feed. The digests were taken from the
// texts as the screens and the report print them, so a changed, missing or
// swapped character anywhere fails here; the cases above name single entries.
template <std::size_t N> QStringList Entries(const fixes::Table<QString, N> &table)
{
    return QStringList(table.Entries().begin(), table.Entries().end());
}

QStringList Entries(const fixes::Table2<QString, 3, 3> &table)
{
    QStringList entries;
    for (std::int32_t row = 0; row < table.RowCount(); ++row)
        for (std::int32_t col = 0; col < table.ColCount(); ++col)
            entries << table(row, col);
    return entries;
}

struct DigestCase
{
    const char *name;
    std::function<QStringList()> read;
    qsizetype count;
    const char *sha256;
};

void PrintTo(const DigestCase &c, std::ostream *os)
{
    *os << c.name;
}

const DigestCase kDigestCases[] = {
    {"TargetTypeName", [] { return Entries(fixes::TargetTypeName); }, 4,
     "540829dc886d0eb47285995cbf001c7405e95fb85e22003bcf178f47fc73dd1d"},
    {"TargetTypeKey", [] { return Entries(fixes::TargetTypeKey); }, 4,
     "94aaea4bbde52793801f419c49ee32cbb317ab6b0d28288ba53af127036f7c3e"},
    {"SoilTypeName", [] { return Entries(fixes::SoilTypeName); }, 7,
     "f8ec1da290bdd6c72dc6d3943fb1f263649cb3f66310f58208c1c366fa33683f"},
    {"KirimoriClassName", [] { return Entries(fixes::KirimoriClassName); }, 3,
     "2363ea78acfe83b77eeec972572118f88644d24f850ff1ab39325dc0dcc8e721"},
    {"DirectionName", [] { return Entries(fixes::DirectionName); }, 5,
     "79f8c3418c943e419452950a21d81c589c4a5b889be0d6b24d85a96a1b00e40a"},
    {"MaterialClassName", [] { return Entries(fixes::MaterialClassName); }, 5,
     "3b32026e78572e8ff5da660592de8c76e3a57936e6b8744ea61de2712ad07e5b"},
    {"UsedTypeName", [] { return Entries(fixes::UsedTypeName); }, 4,
     "c8d21ff0f5ab9917b89fbca791d2357fdf8052a215958f98c3edc180291fedd3"},
    {"GrowthAreaName", [] { return Entries(fixes::GrowthAreaName); }, 8,
     "0213232d9a2cf70fa74c42a1fb1f8321abf16e31ab74e2a05fef903f49385d44"},
    {"SymbolText", [] { return Entries(fixes::SymbolText); }, 5,
     "5d00a46d1615b54ac2e774f236ee8411f70eef9d37b1e0136f29ef8953720640"},
    {"UnitName", [] { return Entries(fixes::UnitName); }, 4,
     "dcca55ea21398a33a1d28b51df5f1f420303973bb9459e357b7067b2bfce7bc1"},
    {"SignTypeName", [] { return Entries(fixes::SignTypeName); }, 5,
     "72334bcf7c0f210cffc4d2d3807b4fa7666f30dc2fb37195818b15210269c669"},
    {"GrassTypeName", [] { return Entries(fixes::GrassTypeName); }, 4,
     "3e8e86bf1844410dd0d170ccdd3ab936f5af2fde26c3ad28b92b2a8bbb7c070a"},
    {"PlantClassName", [] { return Entries(fixes::PlantClassName); }, 3,
     "2e7f706aa3be8bcbe3ed316b18c448ae2fbf11c0053b918433ea3113b3be742b"},
    {"PlantClassShortName", [] { return Entries(fixes::PlantClassShortName); }, 3,
     "787922feb46b534c45450aa1075b5a9b6f1e204e759509a821ca746c314bd8bf"},
    {"WorkName", [] { return Entries(fixes::WorkName); }, 10,
     "0e22cbacd075d971d50065cb355a0490e4b52c29c89d7ba2eebc13e95a3e5def"},
    {"WorkMixUnitCaret", [] { return Entries(fixes::WorkMixUnitCaret); }, 10,
     "5b6113b79be0ad8886d9d3285c1030ca5a745a075afc923cd34771b45d563281"},
    {"WorkMixUnit", [] { return Entries(fixes::WorkMixUnit); }, 10,
     "b542034bda53dcaf92bf37d1158c0797703a49f394e483c16c68018931ccb1d3"},
    {"BookTitle", [] { return Entries(fixes::BookTitle); }, 5,
     "a188a6153561f68b8479efb2e6dffb8cb9d8da503a28bf647fb1137e843599fa"},
    {"BookPublisher", [] { return Entries(fixes::BookPublisher); }, 5,
     "391a648b4d8aaa346b403ddfb2d5734b8fca4420b4a7a3d3c84bb67cbfcec845"},
    {"BookIssued", [] { return Entries(fixes::BookIssued); }, 5,
     "74ce59cb51a626b83faa0372d8fa0608edfb0a12df339cb96c768bbe88c75fd2"},
    {"BookColorName", [] { return Entries(fixes::BookColorName); }, 5,
     "6a4988708fa6fec8cc273e31cf78ed5044a0667754d0cae72e919e88d89d1d2c"},
    {"BookColorKey", [] { return Entries(fixes::BookColorKey); }, 5,
     "f5ada29517c6b3edc3d9b2f11d58c9233cf66e1f26ecce9811c2d873b2bce2b2"},
    {"BookFullTitle", [] { return Entries(fixes::BookFullTitle); }, 5,
     "2e05604ec728b6ad6f378e25134201537a632dccc0b27d97df9bd2094e1aff1b"},
    {"BookFullPublisher", [] { return Entries(fixes::BookFullPublisher); }, 5,
     "a1c0dbb65fcd1c9557eaab30ed4e3a7148467dddd75c7d3ee5eac9862169f201"},
    {"BookShortIssued", [] { return Entries(fixes::BookShortIssued); }, 5,
     "1b08b226728bd1ae0e01152ae92d6d647370d73c786f746d9e854abf614747fb"},
    {"ManageTypeName", [] { return Entries(fixes::ManageTypeName); }, 11,
     "268131bb9e42bffa56600cd5faccf3337f457595ef69ccadab0bc4989639b2aa"},
    {"SubprefectureName", [] { return Entries(fixes::SubprefectureName); }, 14,
     "72cb13f4382613758bf51d3e250c2c3a57e5500946613d7f5025b98588197afb"},
    {"PlantTableName", [] { return Entries(fixes::PlantTableName); }, 2,
     "a6ebea1b7b95d45d1eedb654afdcf4a38b8b5311aa4bf8670681e3b9b11c3fc1"},
    {"ButtonToolTip", [] { return Entries(fixes::ButtonToolTip); }, 5,
     "e6d2111b34fcf5d477afac12eebf2442af475069b1380c569ba9c6a9ad7b094d"},
    {"HelpDocFile", [] { return Entries(fixes::HelpDocFile); }, 34,
     "2d6c0619e62b0fd10d8d1a3b068be2f041bd1521eb4d74b67507acbc6307a40e"},
    {"ForestTypeText", [] { return Entries(fixes::AdviceTexts.ForestTypeText); }, 3,
     "35d92344218c0aea9935bff80fd6e2a5d64c5247d716d6a6800674c0ed8e5890"},
    {"SuccessionNote", [] { return QStringList{fixes::AdviceTexts.SuccessionNote}; }, 1,
     "0bd6f2e894efe49eed89b79a88deed954e02f0bccebcd847d4a7e5b932540c94"},
    {"SuccessionLabel", [] { return QStringList{fixes::AdviceTexts.SuccessionLabel}; }, 1,
     "e7d65ac3800ab794db77543a98229b3370e2211d85217e7ba3595b65cd1f0f50"},
    {"PioneerName", [] { return Entries(fixes::AdviceTexts.PioneerName); }, 2,
     "0ea2155c87393ea9d1c6a07fef9f6fb1a6bb761d0e26bf5821bf56c7dca9534f"},
    {"HerbMixNote", [] { return QStringList{fixes::AdviceTexts.HerbMixNote}; }, 1,
     "d5ee74f4341d442730125a3f8e4c544ff744a85c2ad508004d12afc6c88dfd29"},
    {"ThicknessNote", [] { return QStringList{fixes::AdviceTexts.ThicknessNote}; }, 1,
     "79eb62c64399b7dab7b2fd228716961b9faa0a78ee1db4c255e0a8d2c9fad0d3"},
    {"ThicknessWording", [] { return Entries(fixes::AdviceTexts.ThicknessWording); }, 4,
     "c27c04e53caa7c7344972acfe4130fbcb79bbefeceb64f3d867802dbe496e78c"},
    {"MainCountRange", [] { return Entries(fixes::AdviceTexts.MainCountRange); }, 3,
     "6383501f6678ed53e331739b3a05906cfbf91874a3fb133a21b7ce6ff9fe7be7"},
    {"SupplementCountRange", [] { return Entries(fixes::AdviceTexts.SupplementCountRange); }, 3,
     "85c680fd2a41295604fcb819177c6ffc40dbdd2c23b3f4d0f161aa3c4a00e6fa"},
    {"ThicknessTableNote", [] { return Entries(fixes::AdviceTexts.ThicknessTableNote); }, 2,
     "f0d39aa4fc8c75c618ceb46bb771ef0baed9b8c35d65193aa15ca4da974485f4"},
    {"QuantityBasis", [] { return Entries(fixes::AdviceTexts.QuantityBasis); }, 2,
     "6e8efa9cdc05727b21a926f02767e47b3248a1ce0063ff7f63cca93baedbccb5"},
    {"LowFillLabel", [] { return QStringList{fixes::AdviceTexts.LowFillLabel}; }, 1,
     "ddeef96978a1eb4fe51affa80573824e75ab76fafcb69dd0075bb967b574a1ba"},
    {"SoilTampingText", [] { return Entries(fixes::AdviceTexts.SoilTampingText); }, 3,
     "7b000f79145e9d805412e83ee6bcc8160986fa27c79bc0b63ecaec79751b3138"},
    {"ErosionText", [] { return Entries(fixes::AdviceTexts.ErosionText); }, 3,
     "c9c6cc90bb8dd140828ced30bde7486e374058da8b0eaea09cb973c26d245811"},
    {"FertilityText", [] { return Entries(fixes::AdviceTexts.FertilityText); }, 3,
     "827e2bab4765c9813c98bdfcb1298b4a7d4607a3823a0b51635f68f16f9520cf"},
    {"WeatherTypeName", [] { return Entries(fixes::AdviceTexts.WeatherTypeName); }, 5,
     "5d6a06fcc09b23094b2afe9001a8ff6e1c582545132982cd83ec553d034b2407"},
    {"TargetCommunityText", [] { return Entries(fixes::AdviceTexts.TargetCommunityText); }, 9,
     "92042dfbbd3ca7cb9b115ed2d88d35ce2b464cfa547701b7ec6c41a4ffeb9f8f"},
    {"IntroducibleNote", [] { return Entries(fixes::AdviceTexts.IntroducibleNote); }, 3,
     "2b48762fac124a437b3645f0d835f7ad10e23949171c1c0638cca4f25be33be4"},
    {"SeasonNote", [] { return Entries(fixes::AdviceTexts.SeasonNote); }, 5,
     "5a05bfaf7cc29d6e4470627833d28ef0d5f99e9b18c9a9e27181eb7028826a18"},
    {"ExpectedCountNote", [] { return Entries(fixes::AdviceTexts.ExpectedCountNote); }, 3,
     "13a5e8dbb3d11cdc5ac9e7d21cef6e0ab12c2954c058142980e8fde2f20b9905"},
    {"ThicknessCorrectionNote", [] { return Entries(fixes::AdviceTexts.ThicknessCorrectionNote); }, 2,
     "29a8c3a5158e4b8a187e80e1da9dad5c48dcb5fa57af1e3b19d49fce1505c1ed"},
    {"SeasonTableNote", [] { return Entries(fixes::AdviceTexts.SeasonTableNote); }, 2,
     "a9bdf4aef547ecebc169a2d9c4db1d4d635378052067916d814b2a66636b949e"},
};

class FixesDigestTest : public ::testing::TestWithParam<DigestCase>
{
protected:
    void SetUp() override { fixes::InitFixes(); }
};

TEST_P(FixesDigestTest, EveryEntryIsAsWritten)
{
    const QStringList entries = GetParam().read();
    ASSERT_EQ(entries.size(), GetParam().count);
    QByteArray bytes;
    for (const QString &entry : entries)
        bytes += entry.toUtf8() + '\n';
    EXPECT_EQ(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex().toStdString(),
              std::string(GetParam().sha256));
}

INSTANTIATE_TEST_SUITE_P(Tables, FixesDigestTest, ::testing::ValuesIn(kDigestCases),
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
    const R expected[] = {
        {1, 1, 1, -999, -999, 0, -999, -999},
        {2, 2, 2, -999, -999, 0, -999, -999},
        {3, 3, 3, -999, -999, 0, -999, -999},
        {1, 2, 1, 2, -999, 1, 3, -999},
        {2, 3, 2, 3, -999, 1, 3, -999},
        {1, 3, 1, 2, 3, 1, 2, 3},
        {3, 5, 3, 4, 5, 1, 2, 3},
        {4, 6, 4, 5, 6, 1, 2, 3},
        {5, 7, 5, 6, 7, 1, 2, 3},
        {7, 10, 7, 9, 10, 1, 2, 3},
        {6, 10, 6, 9, 10, 1, 2, 3},
        {10, 20, 1, -999, -999, 0, -999, -999},
    };
    ASSERT_EQ(t.Size(), 12);
    for (std::int32_t i = 0; i < t.Size(); ++i)
        EXPECT_EQ(t(i), expected[i]) << "record " << i;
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
