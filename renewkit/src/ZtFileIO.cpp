#include <renewkit/ZtFileIO.h>

#include <renewkit/Cp932.h>
#include <renewkit/FilePut.h>
#include <renewkit/FileTable.h>

#include <automation/Error.h>

#include <array>
#include <bit>
#include <type_traits>

namespace renewkit {
namespace {

/// Reads a little-endian integer of the width of T.
template<typename T>
T ReadLittle(std::int16_t fileNumber)
{
    std::array<unsigned char, sizeof(T)> bytes;
    FileTable::Instance().Get(fileNumber).Read(bytes.data(), bytes.size());
    std::make_unsigned_t<T> value = 0;
    for (std::size_t i = bytes.size(); i-- > 0;)
        value = static_cast<std::make_unsigned_t<T>>((value << 8) | bytes[i]);
    return static_cast<T>(value);
}

} // namespace

ZtFileIO &ZtFileIO::Instance()
{
    static ZtFileIO shared{SharedTag{}};
    return shared;
}

ZtFileIO::ZtFileIO()
{
    automation::Raise(automation::errors::SingleInstance, u"ZtFileIO", u"インスタンスを生成することは出来ません。");
}

std::int32_t ZtFileIO::GetFileLong(std::int16_t fileNumber)
{
    return ReadLittle<std::int32_t>(fileNumber);
}

std::int16_t ZtFileIO::GetFileInt(std::int16_t fileNumber)
{
    return ReadLittle<std::int16_t>(fileNumber);
}

automation::Currency ZtFileIO::GetFileCur(std::int16_t fileNumber)
{
    return automation::Currency::FromRaw(ReadLittle<std::int64_t>(fileNumber));
}

double ZtFileIO::GetFileDbl(std::int16_t fileNumber)
{
    return std::bit_cast<double>(ReadLittle<std::uint64_t>(fileNumber));
}

bool ZtFileIO::GetFileBool(std::int16_t fileNumber)
{
    return GetFileInt(fileNumber) != 0;
}

std::u16string ZtFileIO::GetFileStr(std::int16_t fileNumber)
{
    const std::int16_t length = GetFileInt(fileNumber);
    if (length < 0)
        automation::Raise(automation::errors::InvalidProcedureCall, u"ZtFileIO",
                          u"文字列の長さが負の値です。");
    std::string bytes(static_cast<std::size_t>(length), '\0');
    FileTable::Instance().Get(fileNumber).Read(bytes.data(), bytes.size());
    return FromCp932(bytes);
}

void ZtFileIO::PutFileStr(std::int16_t fileNumber, std::u16string_view str)
{
    BinaryFile &file = FileTable::Instance().Get(fileNumber);
    const std::string bytes = ToCp932(str); // refuses what the code page cannot hold
    if (bytes.size() > 32767)
        automation::Raise(automation::errors::Overflow);
    PutFileInt(fileNumber, static_cast<std::int16_t>(bytes.size()));
    file.Write(bytes.data(), bytes.size());
}

} // namespace renewkit
