#include <renewkit/CombiRefferenceItemSerz.h>

#include <renewkit/FilePut.h>
#include <renewkit/FileTable.h>
#include <renewkit/ProjectError.h>
#include <renewkit/SerializerMsg.h>
#include <renewkit/ZtFileIO.h>

#include "FileTag.h"

#include <renewkit/Cp932.h>

#include <cstring>
#include <type_traits>

#include <automation/Error.h>

namespace renewkit {
namespace {

constexpr std::size_t FactorBytes = 7 * sizeof(std::int64_t);
constexpr std::size_t HeadBytes = sizeof(std::int16_t) + 2 * sizeof(std::int32_t);
/// The tag field, the version, PlantID, PlantClass and the name's length.
constexpr std::size_t HeadFieldBytes = 2 + (sizeof CombiRefItemTagBytes - 1) + HeadBytes + 2;

/// Stores `value` little-endian at `at`; the position after it.
template <typename T> char *StoreLittle(char *at, T value)
{
    auto bits = static_cast<std::make_unsigned_t<T>>(value);
    for (std::size_t i = 0; i < sizeof(T); ++i) {
        at[i] = static_cast<char>(bits & 0xFF);
        bits = static_cast<std::make_unsigned_t<T>>(bits >> 8);
    }
    return at + sizeof(T);
}

automation::Currency CurrencyAt(const char *bytes, std::size_t index)
{
    return automation::Currency::FromRaw(LittleEndianAt<std::int64_t>(bytes + index * sizeof(std::int64_t)));
}

/// The version (ignored), PlantID and PlantClass in one step, on the same
/// terms as ReadFactorsAtOnce.
bool ReadHeadAtOnce(CombiRefferenceItem &item, std::int16_t fileNumber)
{
    BinaryFile &file = FileTable::Instance().Get(fileNumber);
    const char *bytes = file.Peek(HeadBytes);
    if (!bytes)
        return false;
    item.SetPlantID(LittleEndianAt<std::int32_t>(bytes + 2));
    item.SetPlantClass(LittleEndianAt<std::int32_t>(bytes + 6));
    file.Skip(HeadBytes);
    return true;
}

/// The seven factors in one step when the file's buffer holds all their
/// bytes: nothing can fail part way then, so the result is that of reading
/// them one by one. False (and nothing read) otherwise.
bool ReadFactorsAtOnce(CombiRefferenceItem &item, std::int16_t fileNumber)
{
    BinaryFile &file = FileTable::Instance().Get(fileNumber);
    const char *bytes = file.Peek(FactorBytes);
    if (!bytes)
        return false;
    item.SetTreeA(CurrencyAt(bytes, 0));
    item.SetShrubA(CurrencyAt(bytes, 1));
    item.SetGrassA(CurrencyAt(bytes, 2));
    item.SetB(CurrencyAt(bytes, 3));
    item.SetE(CurrencyAt(bytes, 4));
    item.SetF(CurrencyAt(bytes, 5));
    item.SetG(CurrencyAt(bytes, 6));
    file.Skip(FactorBytes);
    return true;
}

} // namespace

void CombiRefferenceItemSerz::Serialize(const std::shared_ptr<CombiRefferenceItem> &obj,
                                        std::int16_t fileNumber, std::int32_t /*formatVer*/)
{
    if (!obj)
        automation::Raise(automation::errors::ObjectVariableNotSet);
    BinaryFile &file = FileTable::Instance().Get(fileNumber);
    // The record in three writes rather than twelve: the fields before the
    // name, the name, the seven factors. The bytes are those of writing the
    // fields one by one; a name the code page cannot hold fails before any
    // byte of the record is written.
    const std::string name = ToCp932(obj->PlantName());
    if (name.size() > 32767)
        automation::Raise(automation::errors::Overflow);
    char head[HeadFieldBytes];
    char *at = StoreLittle(head, static_cast<std::int16_t>(sizeof CombiRefItemTagBytes - 1));
    std::memcpy(at, CombiRefItemTagBytes, sizeof CombiRefItemTagBytes - 1);
    at += sizeof CombiRefItemTagBytes - 1;
    at = StoreLittle(at, CombiDataFormatVer);
    at = StoreLittle(at, obj->PlantID());
    at = StoreLittle(at, obj->PlantClass());
    StoreLittle(at, static_cast<std::int16_t>(name.size()));
    file.Write(head, sizeof head);
    file.Write(name.data(), name.size());
    char factors[FactorBytes];
    at = factors;
    for (const automation::Currency value :
         {obj->TreeA(), obj->ShrubA(), obj->GrassA(), obj->B(), obj->E(), obj->F(), obj->G()})
        at = StoreLittle(at, value.Raw());
    file.Write(factors, sizeof factors);
}

void CombiRefferenceItemSerz::Deserialize(const std::shared_ptr<CombiRefferenceItem> &obj,
                                          std::int16_t fileNumber, std::int32_t /*formatVer*/)
{
    if (!obj)
        automation::Raise(automation::errors::ObjectVariableNotSet);
    DeserializeInto(*obj, fileNumber);
}

void CombiRefferenceItemSerz::DeserializeInto(CombiRefferenceItem &item, std::int16_t fileNumber)
{
    ZtFileIO &io = ZtFileIO::Instance();
    if (!detail::ReadFileTag(fileNumber, CombiRefItemTagBytes))
        RaiseProjectError(std::u16string(DataNameMismatchMsg));
    if (!ReadHeadAtOnce(item, fileNumber)) {
        io.GetFileInt(fileNumber); // the format version: every version reads alike
        item.SetPlantID(io.GetFileLong(fileNumber));
        item.SetPlantClass(io.GetFileLong(fileNumber));
    }
    item.SetPlantName(io.GetFileStr(fileNumber));
    if (!ReadFactorsAtOnce(item, fileNumber)) {
        item.SetTreeA(io.GetFileCur(fileNumber));
        item.SetShrubA(io.GetFileCur(fileNumber));
        item.SetGrassA(io.GetFileCur(fileNumber));
        item.SetB(io.GetFileCur(fileNumber));
        item.SetE(io.GetFileCur(fileNumber));
        item.SetF(io.GetFileCur(fileNumber));
        item.SetG(io.GetFileCur(fileNumber));
    }
}

} // namespace renewkit
