#pragma once

// The parts of the design document the panels read and write, and the
// source every error of the library names.

#include <string_view>

namespace terracore {
class GreenData;
class SiteCondition;
class VegetationWorkInfo;
} // namespace terracore

namespace slopepick {

/// The source of the errors the library raises.
inline constexpr std::u16string_view ErrorSource = u"Slopepick";

namespace document {

/// The document's site conditions and work information; "object variable
/// not set" when the document lacks them.
terracore::SiteCondition &SiteOf(const terracore::GreenData &theGreenData);
terracore::VegetationWorkInfo &WorkInfoOf(const terracore::GreenData &theGreenData);

} // namespace document

} // namespace slopepick
