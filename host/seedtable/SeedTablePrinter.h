#pragma once

#include <automation/Currency.h>

#include <QString>

#include <optional>
#include <ostream>

namespace host {

struct SeedTable;

/// A figure as the table shows it: "-" when not given, otherwise plain
/// decimal text, or formatted with `pattern` ("0.00").
QString FigureText(automation::Currency value, const char16_t *pattern = nullptr);

/// A figure typed by the user ("0.9", "１．２"); nullopt when not a number.
std::optional<automation::Currency> ParseFigure(const QString &text);

/// Prints the seeding-rate table as text: the work outline, one line per
/// plant with A to G (a factor set by hand marked with "*"), the seed per m²
/// with and without B, per m³ of sprayed material, per quantity basis of the
/// work method and to order for the site area, and the totals.
void PrintSeedTable(const SeedTable &table, std::ostream &out);

} // namespace host
