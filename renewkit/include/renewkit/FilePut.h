#pragma once

#include <renewkit/FileTable.h>

#include <automation/Currency.h>

#include <cstdint>

namespace renewkit {

/// Writers of the numeric fields at the current position of an open file of
/// the file table, little-endian, in the widths the readers of ZtFileIO take.
inline void PutFileInt(std::int16_t fileNumber, std::int16_t value)
{
    FileTable::Instance().Get(fileNumber).WriteLittle(value);
}

inline void PutFileLong(std::int16_t fileNumber, std::int32_t value)
{
    FileTable::Instance().Get(fileNumber).WriteLittle(value);
}

inline void PutFileCur(std::int16_t fileNumber, automation::Currency value)
{
    FileTable::Instance().Get(fileNumber).WriteLittle(value.Raw());
}

} // namespace renewkit
