#include <renewkit/CombiRefferenceList.h>

#include <automation/Error.h>

namespace renewkit {

void CombiRefferenceList::Add(std::shared_ptr<CombiRefferenceItem> Item)
{
    if (!Item)
        automation::Raise(automation::errors::ObjectVariableNotSet);
    ObjectList::Add(Item);
}

} // namespace renewkit
