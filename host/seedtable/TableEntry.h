#pragma once

#include "HostDesign.h"

#include <automation/Currency.h>

#include <QString>

#include <optional>

namespace host {

/// A figure typed into the seeding-rate table, checked against the range
/// that the design file accepts for its key, so that what the table takes a
/// save can write and the reader read back.
struct TableEntry
{
    enum class Verdict {
        Accepted,
        /// Taken, but unusual: the message says why (G 60, a percentage for
        /// a fraction).
        Unusual,
        /// Not a number, or outside the range the file accepts; nothing is
        /// taken.
        Refused,
    };
    Verdict verdict = Verdict::Accepted;
    /// The figure to use: empty for an emptied cell (back to the derived
    /// factor; A not given) and when refused.
    std::optional<automation::Currency> value;
    /// Why it was refused or what is unusual, naming the column and showing
    /// the text as it was typed.
    QString message;
};

/// Checks a text typed for A (the expected number of plants).
TableEntry CheckExpectedCount(const QString &text);
/// Checks a text typed for factor `factor` (B to G): a factor at or below
/// zero is refused, B, E or G above 1 is unusual.
TableEntry CheckFactor(Factor factor, const QString &text);

} // namespace host
