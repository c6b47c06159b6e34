#pragma once

#include <ole2.h>

namespace tarnel::com {

/// The type library in this module's own resources, loaded on first use.
namespace TypeLibrary {

HRESULT GetTypeInfo(REFIID dual, UINT index, ITypeInfo** result) noexcept;
HRESULT GetIDsOfNames(REFIID dual, LPOLESTR* names, UINT count, DISPID* ids) noexcept;
HRESULT Invoke(REFIID dual, void* object, DISPID id, WORD flags, DISPPARAMS* arguments, VARIANT* result,
               EXCEPINFO* exception, UINT* badArgument) noexcept;
HRESULT Register() noexcept;
HRESULT Unregister() noexcept;
void Unload() noexcept;

}  // namespace TypeLibrary

/// IDispatch for a dual interface, from its description in the type library.
template <class Dual>
class IDispatchImpl : public Dual {
public:
    STDMETHODIMP GetTypeInfoCount(UINT* count) override {
        if (!count) return E_POINTER;
        *count = 1;
        return S_OK;
    }

    STDMETHODIMP GetTypeInfo(UINT index, LCID, ITypeInfo** result) override {
        return TypeLibrary::GetTypeInfo(__uuidof(Dual), index, result);
    }

    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids) override {
        return TypeLibrary::GetIDsOfNames(__uuidof(Dual), names, count, ids);
    }

    STDMETHODIMP Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* arguments, VARIANT* result,
                        EXCEPINFO* exception, UINT* badArgument) override {
        return TypeLibrary::Invoke(__uuidof(Dual), static_cast<Dual*>(this), id, flags, arguments, result, exception,
                                   badArgument);
    }
};

/// Declares that the methods of `Interface` leave an error object on the thread when they fail.
template <class Interface>
class ISupportErrorInfoImpl : public ISupportErrorInfo {
public:
    STDMETHODIMP InterfaceSupportsErrorInfo(REFIID iid) override { return iid == __uuidof(Interface) ? S_OK : S_FALSE; }
};

}  // namespace tarnel::com
