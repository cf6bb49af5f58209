#pragma once

#include <automation/Error.h>

#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace automation {

/// The behaviour shared by the object lists of the components: an ordered,
/// 1-based list without keys that holds the elements themselves (the same
/// object may be held twice) and copies itself deeply through each element's
/// own GetClone. The count is a 16-bit number, so a list reports at most
/// 32 767 elements.
///
/// `Derived` is the list class itself, which names the source of its errors:
///
///     class MaterialInfoList : public automation::ObjectList<MaterialInfoList, MaterialInfo>
///     {
///     public:
///         static constexpr std::u16string_view ErrorSource = u"MaterialInfoList";
///     };
///
/// Copy appends through Derived::Add, so a list that checks what it is given
/// checks the clones too.
template <class Derived, class Element> class ObjectList
{
public:
    ObjectList() = default;
    ObjectList(const ObjectList &) = delete;
    ObjectList &operator=(const ObjectList &) = delete;

    /// A new list holding clones of this list's elements.
    std::shared_ptr<Derived> GetClone() const
    {
        auto clone = std::make_shared<Derived>();
        Copy(clone);
        return clone;
    }

    /// Appends clones of this list's elements to `obj`, which is not emptied
    /// first. The count is taken once before the first append, so
    /// `list.Copy(list)` doubles the list. A failing clone stops the copy;
    /// what was appended stays.
    void Copy(const std::shared_ptr<Derived> &obj) const
    {
        if (!obj)
            Fail(errors::ObjectVariableNotSet);
        const std::size_t count = static_cast<std::size_t>(Count());
        for (std::size_t slot = 0; slot < count; ++slot)
            obj->Add(CloneOf(m_items[slot]));
    }

    /// Appends a new element with its initial values and returns that very element.
    std::shared_ptr<Element> AddNew() { return m_items.emplace_back(std::make_shared<Element>()); }

    /// Appends the very element given (no copy).
    void Add(std::shared_ptr<Element> value) { m_items.push_back(std::move(value)); }

    /// Makes room for `count` more elements, so that appending them moves
    /// none of those already held (a reader that knows how many follow).
    void Reserve(std::size_t count) { m_items.reserve(m_items.size() + count); }

    /// Number of elements; overflow error past 32 767.
    std::int16_t Count() const
    {
        if (m_items.size() > static_cast<std::size_t>(std::numeric_limits<std::int16_t>::max()))
            Fail(errors::Overflow);
        return static_cast<std::int16_t>(m_items.size());
    }

    /// The element at 1-based `index` itself; subscript out of range outside 1 to Count.
    std::shared_ptr<Element> Item(std::int16_t index) const
    {
        if (index < 1 || static_cast<std::size_t>(index) > m_items.size())
            Fail(errors::SubscriptOutOfRange);
        return m_items[static_cast<std::size_t>(index) - 1];
    }

protected:
    ~ObjectList() = default;

    /// The elements, for a list that computes over them.
    const std::vector<std::shared_ptr<Element>> &Elements() const { return m_items; }

private:
    [[noreturn]] static void Fail(std::int32_t number)
    {
        Raise(number, std::u16string(Derived::ErrorSource));
    }

    static std::shared_ptr<Element> CloneOf(const std::shared_ptr<Element> &element)
    {
        if (!element)
            Fail(errors::ObjectVariableNotSet);
        return element->GetClone();
    }

    std::vector<std::shared_ptr<Element>> m_items;
};

} // namespace automation
