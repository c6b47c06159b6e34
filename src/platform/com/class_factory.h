// The object map: the creatable classes of the module, each with its factory.
#pragma once

#include <ole2.h>

#include <span>
#include <string_view>

#include "platform/com/object.h"

namespace tarnel::com {

/// All that the module needs to know of a class's implementation.
struct ClassDefinition {
    HRESULT (*createInstance)(IUnknown* outer, REFIID iid, void** result) noexcept;
    /// Writes or removes registry entries beyond those that every class has; null for most.
    void (*updateOwnRegistry)(bool registering);
};

/// A class with registry entries of its own has a static `UpdateOwnRegistry(bool registering)`.
template <class Class>
consteval ClassDefinition Define() {
    if constexpr (requires { &Class::UpdateOwnRegistry; }) {
        return {Instance<Class>::Create, Class::UpdateOwnRegistry};
    } else {
        return {Instance<Class>::Create, nullptr};
    }
}

/// One entry of the object map. It lives as long as the module, which each reference to it keeps loaded.
class ClassFactory final : public IClassFactory {
public:
    constexpr ClassFactory(const CLSID& clsid, std::wstring_view name, const ClassDefinition& definition) noexcept
        : clsid_(clsid), name_(name), definition_(definition) {}

    const CLSID& Clsid() const noexcept { return clsid_; }
    std::wstring_view Name() const noexcept { return name_; }
    const ClassDefinition& Definition() const noexcept { return definition_; }

    STDMETHODIMP QueryInterface(REFIID iid, void** result) override;
    STDMETHODIMP_(ULONG) AddRef() override;
    STDMETHODIMP_(ULONG) Release() override;
    STDMETHODIMP CreateInstance(IUnknown* outer, REFIID iid, void** result) override;
    STDMETHODIMP LockServer(BOOL lock) override;

private:
    const CLSID& clsid_;
    std::wstring_view name_;
    const ClassDefinition& definition_;
};

/// Called once, before any object exists.
void SetObjectMap(std::span<ClassFactory> classes) noexcept;

/// Null for a class that is not in the object map.
ClassFactory* FindClass(REFCLSID clsid) noexcept;
ClassFactory* FindClass(std::wstring_view name) noexcept;

}  // namespace tarnel::com
