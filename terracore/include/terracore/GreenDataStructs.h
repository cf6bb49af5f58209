#pragma once

#include <terracore/TerracoreExport.h>

#include <cstdint>
#include <string>

namespace terracore {

// Small value records published for the host; nothing in the library reads them.

/// A file shown to the user: its display name and its path.
struct FileInfo
{
    std::u16string AName;
    std::u16string Path;
};

/// A pair of colours, each an automation colour reference 0x00BBGGRR.
struct ColorSet
{
    std::uint32_t ForeColor = 0;
    std::uint32_t BackColor = 0;
};

/// Position of a judgement line: item number, sub-number, line.
struct JudgeType
{
    std::int16_t No = 0;
    std::int16_t SubNo = 0;
    std::int16_t LineNo = 0;
};

/// A vegetation work method (a VegetationWorkID value) with its thickness range.
struct WorkItem
{
    std::int16_t No = 0;
    std::int16_t MinThickness = 0;
    std::int16_t MaxThickness = 0;
};

/// Carrier of the records above for clients that create it by
/// "Terracore.GreenDataStructs"; it has no members of its own.
class TERRACORE_EXPORT GreenDataStructs
{
};

} // namespace terracore
