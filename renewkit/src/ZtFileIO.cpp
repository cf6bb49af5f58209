#include <renewkit/ZtFileIO.h>

#include "FileTag.h"

#include <renewkit/Cp932.h>
#include <renewkit/FilePut.h>
#include <renewkit/FileTable.h>

#include <automation/Error.h>

#include <algorithm>
#include <array>
#include <bit>
#include <type_traits>

namespace renewkit {
namespace {

/// The bytes of a text field: its 16-bit length, then that many bytes.
std::string_view ReadTextBytes(std::int16_t fileNumber, std::string &scratch)
{
    const auto length = FileTable::Instance().Get(fileNumber).ReadLittle<std::int16_t>();
    if (length < 0)
        automation::Raise(automation::errors::InvalidProcedureCall, u"ZtFileIO",
                          u"文字列の長さが負の値です。");
    return FileTable::Instance().Get(fileNumber).ReadView(static_cast<std::size_t>(length), scratch);
}

} // namespace

bool detail::ReadFileTagSlow(std::int16_t fileNumber, std::string_view asciiTag)
{
    std::string scratch;
    const std::string_view bytes = ReadTextBytes(fileNumber, scratch);
    // The code page holds ASCII as it stands, and only ASCII bytes decode to
    // ASCII text: bytes that differ, decodable or not, are another data name.
    return bytes == asciiTag;
}

constinit ZtFileIO ZtFileIO::s_shared{SharedTag{}};

ZtFileIO::ZtFileIO()
{
    automation::Raise(automation::errors::SingleInstance, u"ZtFileIO",
                      u"インスタンスを生成することは出来ません。");
}

std::u16string ZtFileIO::GetFileStr(std::int16_t fileNumber)
{
    std::string scratch;
    return FromCp932(ReadTextBytes(fileNumber, scratch));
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
