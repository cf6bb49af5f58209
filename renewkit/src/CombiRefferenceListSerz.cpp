#include <renewkit/CombiRefferenceListSerz.h>

#include <renewkit/CombiRefferenceItemSerz.h>
#include <renewkit/FilePut.h>
#include <renewkit/ProjectError.h>
#include <renewkit/SerializerMsg.h>
#include <renewkit/ZtFileIO.h>

#include "FileTag.h"

#include <automation/Error.h>

namespace renewkit {

void CombiRefferenceListSerz::Serialize(const std::shared_ptr<CombiRefferenceList> &obj,
                                        std::int16_t fileNumber, std::int32_t formatVer)
{
    if (!obj)
        automation::Raise(automation::errors::ObjectVariableNotSet);
    ZtFileIO::Instance().PutFileStr(fileNumber, CombiRefListTag);
    PutFileInt(fileNumber, CombiDataFormatVer);
    PutFileInt(fileNumber, obj->Count()); // overflow beyond 32 767 items
    CombiRefferenceItemSerz itemSerz;
    const std::int16_t count = obj->Count();
    for (int i = 1; i <= count; ++i) // wider than the count: 32 767 items end the loop
        itemSerz.Serialize(obj->Item(static_cast<std::int16_t>(i)), fileNumber, formatVer);
}

void CombiRefferenceListSerz::Deserialize(const std::shared_ptr<CombiRefferenceList> &obj,
                                          std::int16_t fileNumber, std::int32_t /*formatVer*/)
{
    if (!obj)
        automation::Raise(automation::errors::ObjectVariableNotSet);
    ZtFileIO &io = ZtFileIO::Instance();
    if (!detail::ReadFileTag(fileNumber, CombiRefListTagBytes))
        RaiseProjectError(std::u16string(DataNameMismatchMsg));
    io.GetFileInt(fileNumber); // the format version: every version reads alike
    CombiRefferenceItemSerz itemSerz;
    const std::int16_t count = io.GetFileInt(fileNumber);
    obj->PrepareNew(count); // thousands of items at the price of one
    for (int i = 1; i <= count; ++i) {
        // Read into the item just appended, also when the list held items before.
        itemSerz.DeserializeInto(obj->AddNewToFill(), fileNumber);
    }
}

} // namespace renewkit
