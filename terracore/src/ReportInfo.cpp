/*
 * Copies a report's settings into another object and keeps access to its fixed chapter array
 * inside bounds. GetClone fills a fresh object through Copy, and Copy reads and writes chapters
 * through the same range-checked pair that callers use.
 */
#include <terracore/ReportInfo.h>

#include "Support.h"

namespace terracore {

namespace {

constexpr std::u16string_view Source = u"ReportInfo";

/// The array slot of a chapter index; subscript out of range outside 0 to 11.
std::size_t ChapterSlot(std::int16_t index)
{
    if (index < 0 || index >= ReportInfo::ChapterCount)
        detail::RaiseFrom(automation::errors::SubscriptOutOfRange, Source);
    return static_cast<std::size_t>(index);
}

} // namespace

void ReportInfo::Copy(const std::shared_ptr<ReportInfo> &obj) const
{
    auto &to = detail::Require(obj, Source);
    for (std::int16_t index = 0; index < ChapterCount; ++index)
        to.SetChapter(index, Chapter(index));
    to.SetOutPutType(m_outPutType);
    to.SetVegetationManagement(m_vegetationManagement);
    // Hands over the held pointer, not a clone, so both reports share one list afterwards.
    to.SetSelectedPlants(m_selectedPlants);
}

std::shared_ptr<ReportInfo> ReportInfo::GetClone() const
{
    return detail::MakeClone(*this);
}

std::int16_t ReportInfo::Chapter(std::int16_t index) const
{
    return m_chapters[ChapterSlot(index)];
}

void ReportInfo::SetChapter(std::int16_t index, std::int16_t value)
{
    m_chapters[ChapterSlot(index)] = value;
}

} // namespace terracore
