/*
 * Gathers a design's work information, choices and site area into caption, value and unit for the
 * head of a report. A value that is empty, unset or without a name becomes "-", and its unit stays
 * beside it.
 */
#include "ReportFacts.h"

#include "FixedNames.h"
#include "HostDesign.h"
#include "SeedTablePrinter.h"

#include <terracore/Terracore.h>

namespace host {

using automation::Currency;
using namespace Qt::StringLiterals;

namespace {

QString TextOrDash(const std::u16string &text)
{
    return text.empty() ? u"-"_s : QString::fromStdU16String(text);
}

QString WholeOrDash(std::int32_t value)
{
    // Zero counts as not given, as does any negative value such as −999.
    return value > 0 ? QString::number(value) : u"-"_s;
}

} // namespace

std::vector<ReportFact> DesignSummary(const HostDesign &host)
{
    // The name tables used below belong to the fixed texts, so these are initialised first.
    fixes::InitFixes();
    const auto &design = *host.design;
    const auto &work = *design.VegetationWorkInfo();
    const std::int16_t month = design.SeedingMonth();
    return {
        {u"工事名"_s, TextOrDash(design.WorkInfo()->WorkName()), {}},
        {u"施工場所"_s, TextOrDash(design.WorkInfo()->WorkPlace()), {}},
        {u"基準書"_s, FixedNameOrDash(fixes::BookTitle, design.BookType()), {}},
        {u"緑化目標"_s, FixedNameOrDash(fixes::TargetTypeName, design.TargetType()), {}},
        {u"工法"_s, FixedNameOrDash(fixes::WorkName, work.VegetationWorkID()), {}},
        {u"吹付厚"_s, WholeOrDash(work.MaterialThickness()), u"cm"_s},
        {u"施工時期"_s, month >= 1 && month <= 12 ? u"%1月"_s.arg(month) : u"-"_s, {}},
        {u"施工面積"_s, FigureText(host.siteArea.value_or(automation::UnsetCurrency)), u"m2"_s},
    };
}

} // namespace host
