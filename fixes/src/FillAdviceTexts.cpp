/*
 * Fills fixes::AdviceTexts, the sentences and small number tables of the design report.
 * AdviceTexts() at the end hands the one shared structure to a helper per subject, and each helper
 * writes its own members, so the order of the calls does not matter. The position of an entry in a
 * list is its table index, so entries must not be reordered.
 */
#include "FixesFill.h"

namespace fixes::fill {

namespace {

void CommunityTexts(AdviceTextsInfo &a)
{
    // The first index is the line and the second the target type minus 1: lines[0][2] is the first
    // line for target type 3.
    const char16_t *lines[3][3] = {
        {u"高木性樹木が主体の群落", u"低木性樹木が主体の群落", u"草本植物が主体の群落"},
        {u"特定の環境や機能を有する群落", u"自然環境に近い群落､維持管理の軽減", u"草本が主体の群落"},
        {u"特定の環境保全機能を有する群落", u"自然景観に近い群落､多様性に富む群落", u"草本が主体の群落"},
    };
    for (std::int32_t line = 0; line < 3; ++line)
        for (std::int32_t target = 0; target < 3; ++target)
            a.TargetCommunityText.Set(line, target, QString::fromUtf16(lines[line][target]));
    Texts(a.ForestTypeText,
          {u"オオシラビソ・エゾマツ林に代表される常緑針葉樹林", u"ブナ・ミズナラ林に代表される落葉広葉樹林",
           u"シイ・カシ林やアカマツ・コナラ林に代表される常緑広葉樹林"});
}

void SuccessionTexts(AdviceTextsInfo &a)
{
    // Adjacent literals join into one string, so the breaks in the source add no line break or
    // space to the sentence.
    a.SuccessionNote =
        QString::fromUtf16(u"なお、当地域周辺では種子の供給源となる既存の群落があり､自然の遷移にまかせても木"
                           u"本群落の成立が見込まれ､"
                           u"かつ時間的に十分な余裕があることから草地からの自然遷移が可能である。"
                           u"よって、使用種子については草本種から選定する。");
    a.SuccessionLabel = QString::fromUtf16(u"草地からの自然遷移");
    // Entry 0 is the wording for plants that are not pioneers, so a flag of 0 or 1 can serve as
    // index.
    Texts(a.PioneerName, {u"先駆性植物以外", u"先駆性植物"});
    a.HerbMixNote = QString::fromUtf16(
        u"また、高木・低木林型といった木本群落を造成する場合は、表面浸食防止、表層土の形成、多様性・近自然性"
        u"の維持などのために、草本植物を混成させることが好ましい。");
}

void IntroducibleTexts(AdviceTextsInfo &a)
{
    // Three entries, for trees, shrubs and herbaceous plants in this order; each entry is several
    // joined literals, and only the commas between them separate entries.
    Texts(a.IntroducibleNote,
          {u"現在､播種工により確実に導入できる高木類には､ヤシャブシ､ヤマハンノキ､シラカンバ､ダケカンバ､ヤブツ"
           u"バキ､"
           u"シラカシ､ウバメガシなどが導入可能である｡これら高木類を主構成種として組み合わせて用いるのが好まし"
           u"い｡",
           u"現在､播種工により確実に導入できる低木類には､ヤマハギ､イタチハギ､コマツナギなどのマメ科植物が多く"
           u"ネズミモチ､シャリンバイ､チャノキ､サザンカ､アキグミなども導入可能である｡"
           u"これら低木類を主構成種として組み合わせて用いるのが好ましい｡",
           u"現在､播種工により確実に導入できる草本類には､厳しい環境下でも比較的生育が容易な外来草本類や"
           u"ススキ､ヨモギ､メドハギといった在来草本類などが導入可能である｡"
           u"これら草本類を主構成種および補全種として組み合わせて用いるのが好ましい｡"});
}

void SeasonAndCountTexts(AdviceTextsInfo &a)
{
    // Two placeholders stand side by side here: the second number sign closes the first one and
    // the third opens the next, so the signs must be read in pairs.
    a.ThicknessNote = QString::fromUtf16(u"なお、吹付厚については、#吹付厚要素##吹付厚#とする。");
    // Indexed by kind code: a sole candidate (0) and the lowest one (1) get no wording, the middle
    // and the highest do.
    Texts(a.ThicknessWording, {u"", u"", u"平均的な値である", u"最大値である"});
    Texts(a.SeasonNote,
          {u"木本類､草本類共に播種適期である",
           u"木本類は播種不適期でありリスクを伴うが､種子量を補正することを前提とし､",
           u"木本類､草本類共に播種不適期でありリスクを伴うが､種子量を補正することを前提とし､",
           u"草本類の播種適期である", u"播種不適期でありリスクを伴うが､種子量を補正することを前提とし､"});
    Texts(a.ExpectedCountNote,
          {u"木本群落を成立させる場合には、主構成種の発生期待本数の合計総数を#主構成種発生期待本数#本/m2、"
           u"補完する木本種の合計を#補全種発生期待本数#本/m2、草本種の合計を100～200本/m2程度を目安として"
           u"決定する。",
           u"草本群落を成立させる場合には、主構成種の合計を1,000～2,000本/m2,補全種の合計を200～500本/m2程度"
           u"にする。",
           u"草本群落を成立させる場合には、主構成種および補全種の合計を1000～3000本/m2程度にする。"});
    // Ranges are kept as display text with a full-width tilde, not as numbers to calculate with.
    Texts(a.MainCountRange, {u"50～100", u"100～200", u"20～50"});
    Texts(a.SupplementCountRange, {u"50～100", u"100～200", u"10～50"});
}

void CorrectionTexts(AdviceTextsInfo &a)
{
    Texts(
        a.ThicknessCorrectionNote,
        {u"植物の発芽・成立は､植生基材吹付工法の違い､つまり吹付基材の質の違いによって発芽してくる深さなどが"
         u"大きく異なることが知られている。また、吹付ける厚さなどによっても発芽・成立は大きく左右されるので､"
         u"使用する工法､基材､厚さにより補正する。",
         u"種子散布工や植生マット､植生シート､植生筋工､植生土のう工などの2次製品の播種量計算では､"
         u"吹付厚に対する補正はしないものとする｡"});
    // Entry 1 is empty on purpose of the pairing: correction note 1 above says that no thickness
    // correction is made, so there is no table to refer to.
    Texts(a.ThicknessTableNote,
          {u"使用植物の発芽深を表 #章8#-4 を参考に定め、補正率については、発芽深を吹付厚で除して算出する。"
           u"表 #章8#-1 に吹付厚に対する補正率を示す。",
           u""});
    Texts(a.SeasonTableNote,
          {u"表 #章8#-4 を参考に播種適期かどうかを判断するが、止む得ず不適期に施工する場合は、"
           u"草本植物の補正率を0.9～0.7に、木本類の補正率を0.7～0.5とする。",
           u"表 #章8#-4 を参考に播種適期かどうかを判断するが、"
           u"止む得ず不適期に施工する場合は、下記に示した補正率の目安を基に、施工時期の補正をする。"});
    Texts(a.QuantityBasis, {u"（100m2当り）", u"（1m3当り）"});
}

void OrderAndSiteTexts(AdviceTextsInfo &a)
{
    // Row r lists r + 1 first, then the other two numbers in ascending order.
    const std::int32_t order[3][3] = {{1, 2, 3}, {2, 1, 3}, {3, 1, 2}};
    // Row 1, for example, is stored as 2, 1, 3.
    for (std::int32_t row = 0; row < 3; ++row)
        for (std::int32_t pos = 0; pos < 3; ++pos)
            a.OrderTable.Set(row, pos, order[row][pos]);
    a.LowFillLabel = QString::fromUtf16(u"低い盛土面");
    // In this and the next three tables entry 0 is empty, so the value 0 shows no text and the
    // wordings start at 1.
    Texts(a.SoilTampingText, {u"", u"土羽土を打てる", u"土羽土を打てない"});
    Texts(a.ErosionText, {u"", u"浸食を受けやすい", u"浸食を受けにくい"});
    Texts(a.FertilityText, {u"", u"肥料分有り", u"肥料分無し"});
    Texts(a.WeatherTypeName, {u"", u"新鮮", u"亀裂面風化", u"弱風化", u"強風化"});
}

void ThicknessChoices(AdviceTextsInfo &a)
{
    // Marks an absent candidate, both in its value and in its kind code.
    constexpr std::int32_t no = -999;
    // The columns are Min, Max, three values and three kinds. {4, 6, 4, 5, 6, 1, 2, 3} is the
    // range 4 to 6 with candidates 4 (lowest), 5 (middle) and 6 (highest). With two candidates the
    // kinds are 1 and 3, with no middle. All fields have the same type, so a changed field order
    // in the struct would still compile and shift the meaning.
    Values<ThicknessChoiceInfo>(a.ThicknessChoice, {
                                                       {1, 1, 1, no, no, 0, no, no},
                                                       {2, 2, 2, no, no, 0, no, no},
                                                       {3, 3, 3, no, no, 0, no, no},
                                                       {1, 2, 1, 2, no, 1, 3, no},
                                                       {2, 3, 2, 3, no, 1, 3, no},
                                                       {1, 3, 1, 2, 3, 1, 2, 3},
                                                       {3, 5, 3, 4, 5, 1, 2, 3},
                                                       {4, 6, 4, 5, 6, 1, 2, 3},
                                                       {5, 7, 5, 6, 7, 1, 2, 3},
                                                       {7, 10, 7, 9, 10, 1, 2, 3},
                                                       {6, 10, 6, 9, 10, 1, 2, 3},
                                                       {10, 20, 1, no, no, 0, no, no},
                                                   });
}

} // namespace

void AdviceTexts()
{
    // The qualified name is needed: inside fixes::fill, plain AdviceTexts means this function, not
    // the table structure.
    AdviceTextsInfo &a = fixes::AdviceTexts;
    CommunityTexts(a);
    SuccessionTexts(a);
    IntroducibleTexts(a);
    SeasonAndCountTexts(a);
    CorrectionTexts(a);
    OrderAndSiteTexts(a);
    ThicknessChoices(a);
}

} // namespace fixes::fill
