#include "platform/com/dispatch.h"

#include <comdef.h>

#include <mutex>

#include "platform/com/boundary.h"
#include "platform/com/com_ptr.h"
#include "platform/com/module_path.h"

namespace tarnel::com::TypeLibrary {
namespace {

std::mutex libraryLock;
ComPtr<ITypeLib> loadedLibrary;

// Read from the module's own file, so that late binding describes this very build, whatever is registered.
ComPtr<ITypeInfo> Describe(REFIID dual) {
    const std::lock_guard lock(libraryLock);
    HRESULT result = loadedLibrary ? S_OK : LoadTypeLibEx(ModulePath().c_str(), REGKIND_NONE, loadedLibrary.Put());
    ComPtr<ITypeInfo> description;
    if (SUCCEEDED(result)) result = loadedLibrary->GetTypeInfoOfGuid(dual, description.Put());
    if (FAILED(result)) throw _com_error(result);
    return description;
}

}  // namespace

HRESULT GetTypeInfo(REFIID dual, UINT index, ITypeInfo** result) noexcept {
    return HandOut(result, [&] {
        if (index != 0) throw _com_error(DISP_E_BADINDEX);
        return Describe(dual);
    });
}

HRESULT GetIDsOfNames(REFIID dual, LPOLESTR* names, UINT count, DISPID* ids) noexcept {
    if (!names || !ids) return E_POINTER;
    return Guard([&] { return Describe(dual)->GetIDsOfNames(names, count, ids); });
}

HRESULT Invoke(REFIID dual, void* object, DISPID id, WORD flags, DISPPARAMS* arguments, VARIANT* result,
               EXCEPINFO* exception, UINT* badArgument) noexcept {
    if (!arguments) return E_POINTER;
    // Object properties have only a put, which stores the reference; a script's Set means the same.
    if (flags & DISPATCH_PROPERTYPUTREF) flags = DISPATCH_PROPERTYPUT;
    return Guard([&] { return Describe(dual)->Invoke(object, id, flags, arguments, result, exception, badArgument); });
}

void Unload() noexcept {
    loadedLibrary = nullptr;
}

}  // namespace tarnel::com::TypeLibrary
