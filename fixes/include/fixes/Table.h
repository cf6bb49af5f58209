#pragma once

#include <automation/Error.h>

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <utility>

namespace fixes {

namespace detail {
[[noreturn]] inline void RaiseOutOfRange()
{
    automation::Raise(automation::errors::SubscriptOutOfRange, u"Fixes");
}

template <class I>
concept Index = std::integral<I> || std::is_enum_v<I>;

template <Index I> constexpr std::int64_t ToIndex(I index)
{
    return static_cast<std::int64_t>(index);
}
} // namespace detail

/// A fixed-size table of N entries indexed from 0 (by a number or by an
/// enumeration value). An index outside the table raises "subscript out of
/// range" and changes nothing. Entries start as T{} (the empty text, 0).
template <class T, std::size_t N> class Table
{
public:
    static constexpr std::int32_t Size() { return static_cast<std::int32_t>(N); }

    template <detail::Index I> const T &operator()(I index) const
    {
        return m_entries[Checked(detail::ToIndex(index))];
    }

    /// Overwrites one entry.
    template <detail::Index I> void Set(I index, T value)
    {
        m_entries[Checked(detail::ToIndex(index))] = std::move(value);
    }

    /// Every entry back to T{}.
    void Clear() { m_entries.fill(T{}); }

    const std::array<T, N> &Entries() const { return m_entries; }

private:
    static std::size_t Checked(std::int64_t index)
    {
        if (index < 0 || index >= static_cast<std::int64_t>(N))
            detail::RaiseOutOfRange();
        return static_cast<std::size_t>(index);
    }

    std::array<T, N> m_entries{};
};

/// A fixed-size table of Rows × Cols entries indexed (row, col) from 0.
template <class T, std::size_t Rows, std::size_t Cols> class Table2
{
public:
    static constexpr std::int32_t RowCount() { return static_cast<std::int32_t>(Rows); }
    static constexpr std::int32_t ColCount() { return static_cast<std::int32_t>(Cols); }

    template <detail::Index R, detail::Index C> const T &operator()(R row, C col) const
    {
        return m_entries[Checked(detail::ToIndex(row), detail::ToIndex(col))];
    }

    template <detail::Index R, detail::Index C> void Set(R row, C col, T value)
    {
        m_entries[Checked(detail::ToIndex(row), detail::ToIndex(col))] = std::move(value);
    }

    void Clear() { m_entries.fill(T{}); }

private:
    static std::size_t Checked(std::int64_t row, std::int64_t col)
    {
        if (row < 0 || row >= static_cast<std::int64_t>(Rows) || col < 0 ||
            col >= static_cast<std::int64_t>(Cols))
            detail::RaiseOutOfRange();
        return static_cast<std::size_t>(row) * Cols + static_cast<std::size_t>(col);
    }

    std::array<T, Rows * Cols> m_entries{};
};

} // namespace fixes
