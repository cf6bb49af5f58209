#pragma once

#include <fixes/Fixes.h>

#include <cstddef>
#include <initializer_list>

namespace fixes::fill {

/// Writes texts into the first entries of a table, in order.
template <std::size_t N> void Texts(Table<QString, N> &table, std::initializer_list<const char16_t *> texts)
{
    std::int32_t i = 0;
    for (const char16_t *text : texts)
        table.Set(i++, QString::fromUtf16(text));
}

/// Writes values into the first entries of a table, in order.
template <class T, std::size_t N> void Values(Table<T, N> &table, std::initializer_list<T> values)
{
    std::int32_t i = 0;
    for (const T &value : values)
        table.Set(i++, value);
}

FIXES_LOCAL void ManageTypes();
FIXES_LOCAL void Books();
FIXES_LOCAL void SiteEnumerations();
FIXES_LOCAL void PlantEnumerations();
FIXES_LOCAL void PlantClasses();
FIXES_LOCAL void VegetationWorks();
FIXES_LOCAL void AdviceTexts();
FIXES_LOCAL void TailEnumerations();
FIXES_LOCAL void HelpDocuments();
FIXES_LOCAL void PlantTables();
FIXES_LOCAL void ButtonToolTips();

} // namespace fixes::fill
