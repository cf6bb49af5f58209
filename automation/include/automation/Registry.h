#pragma once

#include <automation/AutomationExport.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <vector>

namespace automation {

/// An object made by programmatic identifier, with its dynamic type.
struct CreatedObject
{
    std::shared_ptr<void> object;
    std::type_index type = typeid(void);

    /// The object as T, or nullptr when it is of another class.
    template <class T> std::shared_ptr<T> As() const
    {
        return type == std::type_index(typeid(T)) ? std::static_pointer_cast<T>(object) : nullptr;
    }
};

using ObjectFactory = std::function<CreatedObject()>;

/// Registers a creatable class under its programmatic identifier
/// ("Terracore.GreenData"). A second registration of an identifier replaces the first.
AUTOMATION_EXPORT void RegisterClass(std::u16string progId, ObjectFactory factory);
/// Removes a registration; unknown identifiers are ignored.
AUTOMATION_EXPORT void UnregisterClass(std::u16string_view progId);
/// The identifiers registered so far, sorted.
AUTOMATION_EXPORT std::vector<std::u16string> RegisteredClasses();

/// Creates an object by programmatic identifier; an unknown identifier raises
/// "cannot create object" (run-time error 429).
AUTOMATION_EXPORT CreatedObject CreateObject(std::u16string_view progId);

/// Creates an object and checks its class: type mismatch when it is another one.
template <class T> std::shared_ptr<T> CreateObjectAs(std::u16string_view progId);

/// One class a library makes creatable: its class name (the identifier
/// without the library's name) and its factory.
struct CreatableClass
{
    std::u16string className;
    ObjectFactory factory;
};

/// Class T, made by its default constructor.
template <class T> CreatableClass Creatable(std::u16string className)
{
    return {std::move(className), [] { return CreatedObject{std::make_shared<T>(), typeid(T)}; }};
}

/// A library's classes, creatable as library + "." + class name while the
/// library is loaded. Held as a static object of the library, it registers
/// them when the library is loaded and withdraws them when it is unloaded
/// (or the program ends), so that no factory of an unloaded library stays
/// behind in the registry.
class AUTOMATION_EXPORT ClassRegistration
{
public:
    ClassRegistration(std::u16string_view library, std::vector<CreatableClass> classes);
    ~ClassRegistration();
    ClassRegistration(const ClassRegistration &) = delete;
    ClassRegistration &operator=(const ClassRegistration &) = delete;

private:
    std::vector<std::u16string> m_progIds;
};

[[noreturn]] AUTOMATION_EXPORT void RaiseTypeMismatchForCreate(std::u16string_view progId);

template <class T> std::shared_ptr<T> CreateObjectAs(std::u16string_view progId)
{
    auto created = CreateObject(progId);
    auto object = created.As<T>();
    if (!object)
        RaiseTypeMismatchForCreate(progId);
    return object;
}

} // namespace automation
