#pragma once

#include <automation/Error.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// Helpers shared by the classes of the library: raising with the class name as
// source, object checks, cloning, and the behaviour common to every list.
namespace terracore::detail {

/// Raises the run-time error `number` (with its platform text) from `source`.
[[noreturn]] void RaiseFrom(std::int32_t number, std::u16string_view source);

/// The object itself; "object variable not set" from `source` when there is none.
using automation::Require;

/// A new object of the class, with its initial values, into which `original` is copied.
template <class T> std::shared_ptr<T> MakeClone(const T &original)
{
    auto clone = std::make_shared<T>();
    original.Copy(clone);
    return clone;
}

/// The clone of a held object; "object variable not set" when none is held.
template <class T> std::shared_ptr<T> CloneOf(const std::shared_ptr<T> &object, std::u16string_view source)
{
    return Require(object, source).GetClone();
}

/// Integer lists copy their values as they are.
inline std::int16_t CloneOf(std::int16_t value, std::u16string_view)
{
    return value;
}

/// Runs an arithmetic step of an operation of `source`: an error of the run
/// time reaches the caller as an error of that operation.
template <class Step> auto Calculating(std::u16string_view source, Step &&step) -> decltype(step())
{
    try {
        return step();
    } catch (const automation::Error &error) {
        throw automation::Error(error.Number(), std::u16string(source), error.Description());
    }
}

/// A list's element count as the 16-bit number the interface reports; overflow past 32 767.
std::int16_t CountOf(std::size_t size, std::u16string_view source);

/// The zero-based slot of the 1-based `index`; "subscript out of range" outside 1 to `size`.
std::size_t SlotOf(std::int16_t index, std::size_t size, std::u16string_view source);

template <class T> const T &At(const std::vector<T> &items, std::int16_t index, std::u16string_view source)
{
    return items[SlotOf(index, items.size(), source)];
}

/// Appends clones of the elements of `from` to `to`, which is not emptied. The
/// count is taken once before the first append, so copying a list into itself
/// doubles it. A failing clone stops the copy; what was appended stays.
template <class List> void AppendClones(const List &from, List &to, std::u16string_view source)
{
    const std::int32_t count = from.Count();
    for (std::int32_t index = 1; index <= count; ++index)
        to.Add(CloneOf(from.Item(static_cast<std::int16_t>(index)), source));
}

} // namespace terracore::detail
