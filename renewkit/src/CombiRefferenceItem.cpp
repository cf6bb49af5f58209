/*
 * Copies an item's ten fields onto another existing item, or onto a fresh one for GetClone. A null
 * target is refused before anything is set. A new field must be added to Copy, or clones lack it.
 */
#include <renewkit/CombiRefferenceItem.h>

#include <automation/Error.h>

namespace renewkit {

std::shared_ptr<CombiRefferenceItem> CombiRefferenceItem::GetClone() const
{
    auto clone = std::make_shared<CombiRefferenceItem>();
    Copy(clone);
    return clone;
}

void CombiRefferenceItem::Copy(const std::shared_ptr<CombiRefferenceItem> &obj) const
{
    if (!obj)
        automation::Raise(automation::errors::ObjectVariableNotSet);
    obj->SetPlantID(m_plantID);
    obj->SetPlantClass(m_plantClass);
    obj->SetPlantName(m_plantName);
    obj->SetTreeA(m_treeA);
    obj->SetShrubA(m_shrubA);
    obj->SetGrassA(m_grassA);
    obj->SetB(m_b);
    obj->SetE(m_e);
    obj->SetF(m_f);
    obj->SetG(m_g);
}

} // namespace renewkit
