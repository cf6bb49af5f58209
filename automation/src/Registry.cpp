/*
 * Keeps one table from class name to factory and creates objects through it. A ClassRegistration
 * adds the classes of one library when it is constructed and removes those names when it is
 * destroyed; between the two, CreateObject looks a name up and calls the factory it finds. Names
 * are compared exactly, letter case included.
 */
#include <automation/Error.h>
#include <automation/Registry.h>

#include <map>

namespace automation {

namespace {

// Filled while the component libraries load; function-local so that the
// order of the libraries' static initialisers does not matter.
std::map<std::u16string, ObjectFactory, std::less<>> &RegisteredFactories()
{
    static std::map<std::u16string, ObjectFactory, std::less<>> classes;
    return classes;
}

} // namespace

void RegisterClass(std::u16string progId, ObjectFactory factory)
{
    // A name that is already present gets the new factory in place of the old one.
    RegisteredFactories()[std::move(progId)] = std::move(factory);
}

void UnregisterClass(std::u16string_view progId)
{
    auto &classes = RegisteredFactories();
    if (auto it = classes.find(progId); it != classes.end())
        classes.erase(it);
}

std::vector<std::u16string> RegisteredClasses()
{
    std::vector<std::u16string> ids;
    for (const auto &entry : RegisteredFactories())
        ids.push_back(entry.first);
    return ids;
}

CreatedObject CreateObject(std::u16string_view progId)
{
    const auto &classes = RegisteredFactories();
    const auto it = classes.find(progId);
    if (it == classes.end())
        Raise(errors::CannotCreateObject, std::u16string(progId));
    return it->second();
}

ClassRegistration::ClassRegistration(std::u16string_view library, std::vector<CreatableClass> classes)
{
    for (CreatableClass &c : classes) {
        auto progId = std::u16string(library).append(u".").append(c.className);
        // RegisterClass receives a copy of the name, because the original is still needed for
        // m_progIds, from which the destructor unregisters.
        RegisterClass(progId, std::move(c.factory));
        m_progIds.push_back(std::move(progId));
    }
}

ClassRegistration::~ClassRegistration()
{
    for (const auto &progId : m_progIds)
        UnregisterClass(progId);
}

void RaiseTypeMismatchForCreate(std::u16string_view progId)
{
    Raise(errors::TypeMismatch, std::u16string(progId));
}

} // namespace automation
