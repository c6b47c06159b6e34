/*
 * Keeps the list of creatable classes and finds a class's factory by class id or by name.
 * Factories are permanent entries and not counted objects, so references and server locks go to
 * the module's lock count, while creation is passed to the function in the class definition.
 * SetObjectMap has to run first: until then the list is empty and both searches give null.
 */
#include "platform/com/class_factory.h"

#include <algorithm>

namespace tarnel::com {
namespace {

// A view and not a copy, so the array behind it must outlive every search and every factory
// pointer handed out.
std::span<ClassFactory> objectMap;

template <class Key, class Projection>
ClassFactory* FindBy(const Key& key, Projection projection) noexcept {
    // The projection picks what is compared, and the comparison is exact: a name that differs only
    // in case is not found.
    const auto found = std::ranges::find(objectMap, key, projection);
    return found == objectMap.end() ? nullptr : &*found;
}

}  // namespace

STDMETHODIMP ClassFactory::QueryInterface(REFIID iid, void** result) {
    if (!result) return E_POINTER;
    *result = nullptr;
    if (iid != IID_IUnknown && iid != IID_IClassFactory) return E_NOINTERFACE;
    *result = ComPtr<IClassFactory>(this).Detach();
    return S_OK;
}

STDMETHODIMP_(ULONG) ClassFactory::AddRef() {
    LockModule();
    // Only the module's count is real. The fixed 2 here and 1 in Release tell the caller that the
    // factory still exists, as a 0 would mean it was destroyed.
    return 2;
}

STDMETHODIMP_(ULONG) ClassFactory::Release() {
    UnlockModule();
    return 1;
}

STDMETHODIMP ClassFactory::CreateInstance(IUnknown* outer, REFIID iid, void** result) {
    if (!result) return E_POINTER;
    *result = nullptr;
    return definition_.createInstance(outer, iid, result);
}

STDMETHODIMP ClassFactory::LockServer(BOOL lock) {
    lock ? LockModule() : UnlockModule();
    return S_OK;
}

void SetObjectMap(std::span<ClassFactory> classes) noexcept {
    objectMap = classes;
}

ClassFactory* FindClass(REFCLSID clsid) noexcept {
    return FindBy(clsid, &ClassFactory::Clsid);
}

ClassFactory* FindClass(std::wstring_view name) noexcept {
    return FindBy(name, &ClassFactory::Name);
}

}  // namespace tarnel::com
