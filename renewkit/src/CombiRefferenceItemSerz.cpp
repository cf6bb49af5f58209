#include <renewkit/CombiRefferenceItemSerz.h>

#include <renewkit/FilePut.h>
#include <renewkit/ProjectError.h>
#include <renewkit/SerializerMsg.h>
#include <renewkit/ZtFileIO.h>

#include "FileTag.h"

#include <automation/Error.h>

namespace renewkit {

void CombiRefferenceItemSerz::Serialize(const std::shared_ptr<CombiRefferenceItem> &obj, std::int16_t fileNumber,
                                        std::int32_t /*formatVer*/)
{
    if (!obj)
        automation::Raise(automation::errors::ObjectVariableNotSet);
    ZtFileIO &io = ZtFileIO::Instance();
    io.PutFileStr(fileNumber, CombiRefItemTag);
    PutFileInt(fileNumber, CombiDataFormatVer);
    PutFileLong(fileNumber, obj->PlantID());
    PutFileLong(fileNumber, obj->PlantClass());
    io.PutFileStr(fileNumber, obj->PlantName());
    PutFileCur(fileNumber, obj->TreeA());
    PutFileCur(fileNumber, obj->ShrubA());
    PutFileCur(fileNumber, obj->GrassA());
    PutFileCur(fileNumber, obj->B());
    PutFileCur(fileNumber, obj->E());
    PutFileCur(fileNumber, obj->F());
    PutFileCur(fileNumber, obj->G());
}

void CombiRefferenceItemSerz::Deserialize(const std::shared_ptr<CombiRefferenceItem> &obj, std::int16_t fileNumber,
                                          std::int32_t /*formatVer*/)
{
    if (!obj)
        automation::Raise(automation::errors::ObjectVariableNotSet);
    ZtFileIO &io = ZtFileIO::Instance();
    if (!detail::ReadFileTag(fileNumber, CombiRefItemTagBytes))
        RaiseProjectError(std::u16string(DataNameMismatchMsg));
    io.GetFileInt(fileNumber); // the format version: every version reads alike
    obj->SetPlantID(io.GetFileLong(fileNumber));
    obj->SetPlantClass(io.GetFileLong(fileNumber));
    obj->SetPlantName(io.GetFileStr(fileNumber));
    obj->SetTreeA(io.GetFileCur(fileNumber));
    obj->SetShrubA(io.GetFileCur(fileNumber));
    obj->SetGrassA(io.GetFileCur(fileNumber));
    obj->SetB(io.GetFileCur(fileNumber));
    obj->SetE(io.GetFileCur(fileNumber));
    obj->SetF(io.GetFileCur(fileNumber));
    obj->SetG(io.GetFileCur(fileNumber));
}

} // namespace renewkit
