/*
 * Holds the parts of a COM object that need no knowledge of its class: the module's lock count,
 * the reference count, interface lookup and the free-threaded marshaler. The inner unknown owns
 * the count and destroys the object when it reaches zero, and the object's destructor then gives
 * back its module lock.
 */
#include "platform/com/object.h"

namespace tarnel::com {
namespace {

std::atomic<long> moduleLocks = 0;

}  // namespace

void LockModule() noexcept {
    ++moduleLocks;
}

void UnlockModule() noexcept {
    --moduleLocks;
}

bool IsModuleLocked() noexcept {
    return moduleLocks != 0;
}

ObjectRoot::~ObjectRoot() {
    if (IUnknown* marshaler = marshaler_.load()) marshaler->Release();
    // The lock goes last, so the module still counts as in use while the marshaler is being
    // released.
    UnlockModule();
}

// Few objects ever leave their apartment, so the marshaler is aggregated when it is first asked for. COM may ask on
// any thread, whatever the callers serialise.
HRESULT ObjectRoot::QueryMarshaler(void** result) noexcept {
    if (!marshaler_.load()) {
        ComPtr<IUnknown> created;
        if (const HRESULT code = CoCreateFreeThreadedMarshaler(GetControllingUnknown(), created.Put()); FAILED(code)) {
            return code;
        }
        IUnknown* none = nullptr;
        // Two threads may both have created a marshaler. The first to store its own detaches it,
        // which leaves the reference with the object; the other's exchange fails and its ComPtr
        // releases the spare.
        if (marshaler_.compare_exchange_strong(none, created.Get())) (void)created.Detach();
    }
    return marshaler_.load()->QueryInterface(IID_IMarshal, result);
}

STDMETHODIMP ObjectRoot::InnerUnknown::QueryInterface(REFIID iid, void** result) {
    if (!result) return E_POINTER;
    IUnknown* found = iid == IID_IUnknown ? this : object_.FindInterface(iid);
    *result = found;
    // The marshaler is no interface of the object itself, so it is asked only after the lookup
    // fails, and only for free-threaded objects.
    if (!found) return iid == IID_IMarshal && object_.IsFreeThreaded() ? object_.QueryMarshaler(result) : E_NOINTERFACE;
    // The reference is taken through the pointer handed out, because the caller will release
    // through that one.
    found->AddRef();
    return S_OK;
}

STDMETHODIMP_(ULONG) ObjectRoot::InnerUnknown::AddRef() {
    return references_.fetch_add(1, std::memory_order_relaxed) + 1;
}

STDMETHODIMP_(ULONG) ObjectRoot::InnerUnknown::Release() {
    // fetch_sub gives the old count, so 1 means that this was the last reference. The ordering
    // makes other threads' earlier writes visible before the delete, and the local is returned
    // because the object may be gone by then.
    const ULONG remaining = references_.fetch_sub(1, std::memory_order_acq_rel) - 1;
    if (remaining == 0) delete &object_;
    return remaining;
}

}  // namespace tarnel::com
