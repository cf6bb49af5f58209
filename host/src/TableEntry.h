#pragma once

#include "HostDesign.h"

#include <automation/Currency.h>

#include <QString>

#include <optional>

namespace host {

/// Why a figure typed into the seeding-rate table cannot be used, in words
/// for the user; nothing when it can. An empty cell (no value) always can:
/// it clears A, or gives a factor back to its derivation. The ranges are
/// those the design file's reader accepts, so that what the table takes
/// can be saved and read back.
std::optional<QString> ExpectedCountProblem(const std::optional<automation::Currency> &value);
/// The same for factor `factor`, which must also be above zero.
std::optional<QString> FactorProblem(Factor factor, const std::optional<automation::Currency> &value);

} // namespace host
