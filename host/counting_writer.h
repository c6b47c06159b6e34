#pragma once

#include "platform/com/object.h"
#include "tarnel_persistence.h"

namespace tarnel::host {

/// A writer that follows every object and renders nothing: the library's share of a streaming save is all that is left
/// to time, and a refusal of what the library gives it is the library's own.
class CountingWriter : public com::ObjectRoot, public IZtXmlWriter {
    using Attributes = IZtXmlAttributeList;

public:
    using InterfaceMap = com::Interfaces<IZtXmlWriter>;

    size_t Elements() const noexcept { return elements_; }

    STDMETHODIMP WriteObject(LPCWSTR, IZtXmlSerialize* value, void* context, Attributes*) override {
        Count();
        return value ? value->WriteContents(this, context) : S_OK;
    }

    STDMETHODIMP StartElement(LPCWSTR, void*, Attributes*) override { return Count(); }
    STDMETHODIMP EndElement(LPCWSTR, void*) override { return S_OK; }
    STDMETHODIMP WriteString(LPCWSTR, BSTR, void*, Attributes*) override { return Count(); }
    STDMETHODIMP WriteLong(LPCWSTR, long, void*, Attributes*) override { return Count(); }
    STDMETHODIMP WriteULong(LPCWSTR, unsigned long, void*, Attributes*) override { return Count(); }
    STDMETHODIMP WriteDouble(LPCWSTR, double, void*, Attributes*) override { return Count(); }
    STDMETHODIMP WriteBool(LPCWSTR, VARIANT_BOOL, void*, Attributes*) override { return Count(); }
    STDMETHODIMP WriteVariant(LPCWSTR, const VARIANT*, void*, Attributes*) override { return Count(); }
    STDMETHODIMP WriteEncryptedString(LPCWSTR, BSTR, void*, Attributes*) override { return Count(); }

    STDMETHODIMP Reserved1() override { return E_NOTIMPL; }
    STDMETHODIMP Reserved2() override { return E_NOTIMPL; }
    STDMETHODIMP Reserved3() override { return E_NOTIMPL; }
    STDMETHODIMP Reserved4() override { return E_NOTIMPL; }
    STDMETHODIMP Reserved5() override { return E_NOTIMPL; }
    STDMETHODIMP Reserved6() override { return E_NOTIMPL; }

private:
    HRESULT Count() noexcept {
        ++elements_;
        return S_OK;
    }

    size_t elements_ = 0;
};

}  // namespace tarnel::host
