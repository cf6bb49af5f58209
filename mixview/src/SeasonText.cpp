/*
 * Turns a plant's two sowing periods into one text, using "-" from PeriodText as the sign that a
 * period is absent.
 */
#include "SeasonText.h"

#include <automation/Currency.h>

#include <terracore/PlantProperties.h>

using namespace Qt::StringLiterals;

namespace mixview::season {

namespace {
bool Given(std::int16_t month)
{
    return month != automation::UnsetValue;
}
} // namespace

QString PeriodText(std::int16_t begin, std::int16_t end)
{
    // The months are not put in order, so a period from 10 to 3 reads "10～3".
    if (Given(begin) && Given(end))
        return QString::number(begin) + u'～' + QString::number(end);
    if (Given(begin))
        return QString::number(begin);
    if (Given(end))
        return QString::number(end);
    return u"-"_s;
}

QString SeasonText(const terracore::PlantProperties &plant)
{
    const QString first = PeriodText(plant.SeedingSeasonBegin1(), plant.SeedingSeasonEnd1());
    const QString second = PeriodText(plant.SeedingSeasonBegin2(), plant.SeedingSeasonEnd2());
    // With both periods absent this returns the second text, which is then "-" too.
    if (first == u"-"_s)
        return second;
    if (second == u"-"_s)
        return first;
    return first + u", "_s + second;
}

} // namespace mixview::season
