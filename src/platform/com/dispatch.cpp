/*
 * Answers IDispatch calls and registers the type library, both from the library in the module's
 * own file. Each call asks for the description of one dual interface, which comes from a library
 * that is loaded once and then shared. The helpers throw on failure, and the public functions turn
 * that into result codes through Guard or HandOut.
 */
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

void RaiseIfFailed(HRESULT result) {
    if (FAILED(result)) throw _com_error(result);
}

// Read from the module's own file, so that late binding describes this very build, whatever is registered.
ComPtr<ITypeLib> Library() {
    // The lock covers both the test and the load, so two threads that arrive together do not load
    // the library twice. The copy returned below holds a reference of its own and can be used
    // after the lock is gone.
    const std::lock_guard lock(libraryLock);
    if (!loadedLibrary) RaiseIfFailed(LoadTypeLibEx(ModulePath().c_str(), REGKIND_NONE, loadedLibrary.Put()));
    return loadedLibrary;
}

ComPtr<ITypeInfo> Describe(REFIID dual) {
    ComPtr<ITypeInfo> description;
    RaiseIfFailed(Library()->GetTypeInfoOfGuid(dual, description.Put()));
    return description;
}

TLIBATTR AttributesOf(ITypeLib& library) {
    TLIBATTR* borrowed = nullptr;
    RaiseIfFailed(library.GetLibAttr(&borrowed));
    // The structure belongs to the library and is invalid once released, so its values are copied
    // out first.
    const TLIBATTR attributes = *borrowed;
    library.ReleaseTLibAttr(borrowed);
    return attributes;
}

}  // namespace

HRESULT GetTypeInfo(REFIID dual, UINT index, ITypeInfo** result) noexcept {
    return HandOut(result, [&] {
        // GetTypeInfoCount reports one description, so 0 is the only index that exists.
        if (index != 0) throw _com_error(DISP_E_BADINDEX);
        return Describe(dual);
    });
}

HRESULT GetIDsOfNames(REFIID dual, LPOLESTR* names, UINT count, DISPID* ids) noexcept {
    if (!names || !ids) return E_POINTER;
    // The description's own result code goes back unchanged, so a script still sees
    // DISP_E_UNKNOWNNAME for a name that does not exist.
    return Guard([&] { return Describe(dual)->GetIDsOfNames(names, count, ids); });
}

HRESULT Invoke(REFIID dual, void* object, DISPID id, WORD flags, DISPPARAMS* arguments, VARIANT* result,
               EXCEPINFO* exception, UINT* badArgument) noexcept {
    if (!arguments) return E_POINTER;
    // Object properties have only a put, which stores the reference; a script's Set means the same.
    if (flags & DISPATCH_PROPERTYPUTREF) flags = DISPATCH_PROPERTYPUT;
    return Guard([&] { return Describe(dual)->Invoke(object, id, flags, arguments, result, exception, badArgument); });
}

HRESULT Register() noexcept {
    return Guard([] { return RegisterTypeLib(Library().Get(), ModulePath().data(), nullptr); });
}

HRESULT Unregister() noexcept {
    return Guard([] {
        // The id, version, locale and platform are read from the library itself, so the entry
        // removed matches the one that Register wrote for it.
        const TLIBATTR own = AttributesOf(*Library());
        return UnRegisterTypeLib(own.guid, own.wMajorVerNum, own.wMinorVerNum, own.lcid, own.syskind);
    });
}

void Unload() noexcept {
    // This gives up only the shared reference. A later call would find null and load the library
    // again.
    loadedLibrary = nullptr;
}

}  // namespace tarnel::com::TypeLibrary
