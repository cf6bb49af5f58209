#pragma once

#include <cstdint>
#include <string_view>

namespace renewkit {

/// Texts shared by the serializers of the combination reference data file.
inline constexpr std::u16string_view CombiRefListTag = u"<CombiRefList>";
inline constexpr std::u16string_view CombiRefItemTag = u"<CombiRefItem>";
/// The same tags in the code page, as the file holds them.
inline constexpr char CombiRefListTagBytes[] = "<CombiRefList>";
inline constexpr char CombiRefItemTagBytes[] = "<CombiRefItem>";
/// Raised when a record does not begin with the tag expected there.
inline constexpr std::u16string_view DataNameMismatchMsg = u"データネームが一致しません。";
/// The only format version the updater writes.
inline constexpr std::int16_t CombiDataFormatVer = 10;

} // namespace renewkit
