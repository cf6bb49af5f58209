#pragma once

#include <renewkit/FileTable.h>

#include <automation/Currency.h>

#include <bit>

#include <cstdint>
#include <string>
#include <string_view>

namespace renewkit {

/// Field readers (and the text writer) over the open files of the file
/// table. Every reader reads at the file's current position and moves it on;
/// a file that ends inside the field raises input past end of file.
/// There is one shared instance; constructing any other is refused.
class ZtFileIO
{
public:
    /// The shared instance.
    static ZtFileIO &Instance() noexcept { return s_shared; }

    /// Always refused: error 0x800403E8, source "ZtFileIO". Use Instance().
    ZtFileIO();
    ZtFileIO(const ZtFileIO &) = delete;
    ZtFileIO &operator=(const ZtFileIO &) = delete;

    /// 4 bytes, little-endian signed.
    std::int32_t GetFileLong(std::int16_t fileNumber) { return File(fileNumber).ReadLittle<std::int32_t>(); }
    /// 2 bytes, little-endian signed.
    std::int16_t GetFileInt(std::int16_t fileNumber) { return File(fileNumber).ReadLittle<std::int16_t>(); }
    /// 8 bytes: the value × 10 000 as a signed 64-bit integer.
    automation::Currency GetFileCur(std::int16_t fileNumber)
    {
        return automation::Currency::FromRaw(File(fileNumber).ReadLittle<std::int64_t>());
    }
    /// 8 bytes of an IEEE 754 double.
    double GetFileDbl(std::int16_t fileNumber)
    {
        return std::bit_cast<double>(File(fileNumber).ReadLittle<std::uint64_t>());
    }
    /// 2 bytes; any value other than 0 is true.
    bool GetFileBool(std::int16_t fileNumber) { return GetFileInt(fileNumber) != 0; }
    /// A 16-bit byte length N, then N bytes in code page 932. A negative
    /// length is refused (invalid procedure call).
    std::u16string GetFileStr(std::int16_t fileNumber);
    /// Writes the code page 932 form of `str` behind its 16-bit byte length;
    /// overflow when that form is longer than 32 767 bytes.
    void PutFileStr(std::int16_t fileNumber, std::u16string_view str);

private:
    struct SharedTag
    {
    };
    constexpr explicit ZtFileIO(SharedTag) noexcept {}
    static BinaryFile &File(std::int16_t fileNumber) { return FileTable::Instance().Get(fileNumber); }

    static ZtFileIO s_shared;
};

} // namespace renewkit
