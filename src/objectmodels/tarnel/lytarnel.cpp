// The module: its object map, its start-up and its four entry points.

#include <olectl.h>

#include "platform/com/class_factory.h"
#include "platform/com/dispatch.h"
#include "platform/com/registrar.h"
#include "platform/ombrel/res_manager.h"
#include "resources/resource_ids.h"
#include "resources/string_ids.h"
#include "tarnel.h"
#include "uvel_util/xplatlib/variantutil_x.h"

namespace tarnel {

// Each is defined at the end of its class's source file.
#define TARNEL_CLASS(name) extern const com::ClassDefinition k##name##Class;
#include "objectmodels/tarnel/object_map.inc"
#undef TARNEL_CLASS

namespace {

// Expands the same list as the declarations above, so that a class is added in one place. With
// constinit the compiler rejects an entry that needs run-time initialization, so the map does not
// depend on the order in which source files are initialized.
constinit com::ClassFactory objectMap[] = {
#define TARNEL_CLASS(name) {CLSID_##name, L"" #name, k##name##Class},
#include "objectmodels/tarnel/object_map.inc"
#undef TARNEL_CLASS
};

// Runs the shared script with the values of one class. An entry named FormulaSyntax gives the help
// string "FormulaSyntax Class".
void UpdateRegistry(const com::ClassFactory& entry, bool registering) {
    com::RunRegistrarScript(IDR_CLASS_SCRIPT, registering,
                            {
                                {L"ClassUUID", com::GuidText(entry.Clsid())},
                                {L"HelpString", std::wstring(entry.Name()) + L" Class"},
                                // The product's version. The type library's own is 1.0.
                                {L"TypeLibVersion", L"10.2"},
                                {L"TypeLibUUID", com::GuidText(LIBID_BrimvaleReportsTarnelLib)},
                            });
    // Null for a class that has no registry step of its own.
    if (const auto updateOwnRegistry = entry.Definition().updateOwnRegistry) updateOwnRegistry(registering);
}

// Guard turns an exception into a result code, as none may leave a noexcept function. A failure
// ends the loop and skips the type library, but classes already handled stay changed.
HRESULT UpdateServerRegistry(bool registering) noexcept {
    return Guard([&] {
        for (const com::ClassFactory& entry : objectMap) {
            UpdateRegistry(entry, registering);
        }
        return registering ? com::TypeLibrary::Register() : com::TypeLibrary::Unregister();
    });
}

void Attach(HINSTANCE instance) noexcept {
    Ombrel201::SResManager::Initialize(instance);
    VariantUtil::SetBooleanStringIds(IDS_TRUE, IDS_FALSE);
    com::SetObjectMap(objectMap);
    // DllMain does nothing for threads, so their notifications can be switched off.
    DisableThreadLibraryCalls(instance);
}

void Detach() noexcept {
    com::TypeLibrary::Unload();
    Ombrel201::SResManager::Terminate();
}

}  // namespace
}  // namespace tarnel

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID) {
    if (reason == DLL_PROCESS_ATTACH) tarnel::Attach(instance);
    if (reason == DLL_PROCESS_DETACH) tarnel::Detach();
    return TRUE;
}

STDAPI DllGetClassObject(REFCLSID clsid, REFIID iid, void** result) {
    // Must come before the next line, which writes through the pointer.
    if (!result) return E_POINTER;
    *result = nullptr;
    tarnel::com::ClassFactory* factory = tarnel::com::FindClass(clsid);
    // The factory is an element of the static map, and QueryInterface decides whether it offers
    // the requested interface.
    return factory ? factory->QueryInterface(iid, result) : CLASS_E_CLASSNOTAVAILABLE;
}

STDAPI DllCanUnloadNow() {
    return tarnel::com::IsModuleLocked() ? S_FALSE : S_OK;
}

STDAPI DllRegisterServer() {
    return tarnel::UpdateServerRegistry(true);
}

STDAPI DllUnregisterServer() {
    return tarnel::UpdateServerRegistry(false);
}
