/*
 * Passes the document's two parts through Require, which raises under the library's error source,
 * so callers such as NumericPanel work with plain references.
 */
#include "Document.h"

#include <automation/Error.h>

#include <terracore/GreenData.h>

namespace slopepick::document {

terracore::SiteCondition &SiteOf(const terracore::GreenData &theGreenData)
{
    return automation::Require(theGreenData.SiteCondition(), ErrorSource);
}

terracore::VegetationWorkInfo &WorkInfoOf(const terracore::GreenData &theGreenData)
{
    return automation::Require(theGreenData.VegetationWorkInfo(), ErrorSource);
}

} // namespace slopepick::document
