#pragma once

#include <ostream>

namespace terracore {
class GreenData;
}

namespace host {

/// Prints the seeding-rate table of a design as text: the factors of every
/// row, its seed quantities per m² (with and without B) and per m³ of sprayed
/// material, and the table totals. Unset values show as "-".
void PrintSeedTable(const terracore::GreenData &design, std::ostream &out);

} // namespace host
