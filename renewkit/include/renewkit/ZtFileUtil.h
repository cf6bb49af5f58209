#pragma once

#include <cstdint>
#include <string>

namespace renewkit {

/// Path helpers of the updater. The separator ("EnMark") is "/".
/// There is one shared instance; constructing any other is refused.
class ZtFileUtil
{
public:
    /// Attribute bits of DirEx's mask.
    static constexpr std::int32_t AttrNormal = 0;
    static constexpr std::int32_t AttrReadOnly = 1;
    static constexpr std::int32_t AttrHidden = 2;
    static constexpr std::int32_t AttrSystem = 4;
    static constexpr std::int32_t AttrVolume = 8;
    static constexpr std::int32_t AttrDirectory = 16;
    static constexpr std::int32_t AttrArchive = 32;

    /// The shared instance, created on first use.
    static ZtFileUtil &Instance();

    /// Always refused: error 0x800403E8, source "ZtFileUtil". Use Instance().
    ZtFileUtil();
    ZtFileUtil(const ZtFileUtil &) = delete;
    ZtFileUtil &operator=(const ZtFileUtil &) = delete;

    /// The name of the first entry (in name order) that matches `PathName`,
    /// whose last part may hold the wildcards "*" and "?", and that the mask
    /// admits: directories only with AttrDirectory, hidden entries (names
    /// beginning with ".") only with AttrHidden. Empty when nothing matches,
    /// when `PathName` is blank and on any error: it never fails.
    std::u16string DirEx(const std::u16string &PathName, std::int32_t Attributes);
    std::u16string AddLastEnMark(const std::u16string &fileName);
    std::u16string ExtractLastEnMark(const std::u16string &fileName);
    std::u16string GetDir(const std::u16string &fullPath);
    std::u16string GetFileName(const std::u16string &fullPath);
    std::u16string ExtractExt(const std::u16string &fileName);
    std::u16string GetFileExt(const std::u16string &fileName);

private:
    struct SharedTag
    {
    };
    explicit ZtFileUtil(SharedTag) noexcept {}
};

} // namespace renewkit
