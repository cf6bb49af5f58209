/*
 * Clones a material record and copies it field by field through the destination's setters.
 */
#include <terracore/MaterialInfo.h>

#include "Support.h"

namespace terracore {

namespace {

constexpr std::u16string_view Source = u"MaterialInfo";

} // namespace

std::shared_ptr<MaterialInfo> MaterialInfo::GetClone() const
{
    return detail::MakeClone(*this);
}

// A field added to the class needs a line here as well, or copies would leave the destination's
// old value.
void MaterialInfo::Copy(const std::shared_ptr<MaterialInfo> &obj) const
{
    auto &to = detail::Require(obj, Source);
    to.SetClass(m_class);
    to.SetMaterialName(m_materialName);
    to.SetQuantity(m_quantity);
    to.SetUnit(m_unit);
    to.SetNote(m_note);
}

} // namespace terracore
