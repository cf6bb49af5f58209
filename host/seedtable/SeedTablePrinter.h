#pragma once

#include <automation/Currency.h>

#include <QString>

#include <optional>
#include <ostream>

namespace host {

struct SeedTable;

/// A figure as the table shows it: "-" when not given, otherwise plain
/// decimal text, or formatted with `pattern` ("0.00"). A factor (A to G), a
/// thickness or an area is shown as plain text, to the four decimals it is
/// used with; a seed quantity with QuantityText.
QString FigureText(automation::Currency value, const char16_t *pattern = nullptr);

/// A seed quantity (g or kg, per m², per m³, per quantity basis or to order)
/// as every view of the table shows it: two decimals, "-" when not given.
QString QuantityText(automation::Currency value);

/// A figure typed by the user ("0.9", "１．２"); nullopt when not a number.
std::optional<automation::Currency> ParseFigure(const QString &text);

/// Prints the seeding-rate table as text: the design summary, one line per
/// plant with A to G (a factor set by hand marked with "*"), the seed per m²
/// with and without B, per m³ of sprayed material, per quantity basis of the
/// work method and to order for the site area, and the totals.
void PrintSeedTable(const SeedTable &table, std::ostream &out);

/// `text` safe for a terminal: control characters (those of escape
/// sequences among them) are written as \x1b or \u009b.
QString TerminalText(const QString &text);

} // namespace host
