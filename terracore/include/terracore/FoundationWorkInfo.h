#pragma once

#include <terracore/GreenDataConsts.h>
#include <terracore/IntegerList.h>
#include <terracore/TerracoreExport.h>

#include <memory>

namespace terracore {

/// The greening foundation works: the selected works and reasons, and the
/// additional ones. The lists are held by reference.
class TERRACORE_EXPORT FoundationWorkInfo
{
public:
    FoundationWorkInfo() = default;
    ~FoundationWorkInfo();
    FoundationWorkInfo(const FoundationWorkInfo &) = delete;
    FoundationWorkInfo &operator=(const FoundationWorkInfo &) = delete;

    /// A new object with clones of this object's lists.
    std::shared_ptr<FoundationWorkInfo> GetClone() const;
    /// Replaces each list of `obj` with a clone of this object's list (the old
    /// list is dropped first), then writes SelectionType and HasAdditionalItems.
    /// Object variable not set when one of this object's lists is missing; the
    /// lists before it have been replaced by then.
    void Copy(const std::shared_ptr<FoundationWorkInfo> &obj) const;

    std::shared_ptr<IntegerList> AdditionalSelectionElements() const { return m_additionalSelectionElements; }
    void SetAdditionalSelectionElements(std::shared_ptr<IntegerList> value)
    {
        m_additionalSelectionElements = std::move(value);
    }
    std::shared_ptr<IntegerList> AdditionalFoundationWorks() const { return m_additionalFoundationWorks; }
    void SetAdditionalFoundationWorks(std::shared_ptr<IntegerList> value)
    {
        m_additionalFoundationWorks = std::move(value);
    }
    bool HasAdditionalItems() const { return m_hasAdditionalItems; }
    void SetHasAdditionalItems(bool value) { m_hasAdditionalItems = value; }
    /// Starts at ReasonToWorks.
    FoundationWorksSelectionType SelectionType() const { return m_selectionType; }
    void SetSelectionType(FoundationWorksSelectionType value) { m_selectionType = value; }
    /// Selected elements (reasons).
    std::shared_ptr<IntegerList> SelectionElements() const { return m_selectionElements; }
    void SetSelectionElements(std::shared_ptr<IntegerList> value) { m_selectionElements = std::move(value); }
    /// Selected foundation works.
    std::shared_ptr<IntegerList> FoundationWorks() const { return m_foundationWorks; }
    void SetFoundationWorks(std::shared_ptr<IntegerList> value) { m_foundationWorks = std::move(value); }

private:
    // Declared in the order the lists are created.
    std::shared_ptr<IntegerList> m_foundationWorks = std::make_shared<IntegerList>();
    std::shared_ptr<IntegerList> m_selectionElements = std::make_shared<IntegerList>();
    std::shared_ptr<IntegerList> m_additionalFoundationWorks = std::make_shared<IntegerList>();
    std::shared_ptr<IntegerList> m_additionalSelectionElements = std::make_shared<IntegerList>();
    bool m_hasAdditionalItems = false;
    FoundationWorksSelectionType m_selectionType = FoundationWorksSelectionType::ReasonToWorks;
};

} // namespace terracore
