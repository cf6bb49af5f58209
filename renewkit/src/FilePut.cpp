/*
 * Writes integers to a numbered file as fixed-width little-endian bytes, whatever the host's byte
 * order.
 */
#include <renewkit/FilePut.h>

#include <renewkit/FileTable.h>

#include <array>
#include <type_traits>

namespace renewkit {
namespace {

template<typename T>
void WriteLittle(std::int16_t fileNumber, T value)
{
    // Unsigned, so that the shifts bring in zeros and a negative value keeps its two's complement
    // bits: a 16-bit -2 is written as FE FF.
    auto bits = static_cast<std::make_unsigned_t<T>>(value);
    std::array<unsigned char, sizeof(T)> bytes;
    for (auto &byte : bytes) {
        byte = static_cast<unsigned char>(bits & 0xFF);
        bits = static_cast<std::make_unsigned_t<T>>(bits >> 8);
    }
    FileTable::Instance().Get(fileNumber).Write(bytes.data(), bytes.size());
}

} // namespace

void PutFileInt(std::int16_t fileNumber, std::int16_t value)
{
    WriteLittle(fileNumber, value);
}

void PutFileLong(std::int16_t fileNumber, std::int32_t value)
{
    WriteLittle(fileNumber, value);
}

void PutFileCur(std::int16_t fileNumber, automation::Currency value)
{
    WriteLittle(fileNumber, value.Raw());
}

} // namespace renewkit
