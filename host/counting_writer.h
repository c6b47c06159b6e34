#pragma once

#include "host/writer_base.h"

namespace tarnel::host {

/// A writer that follows every object and renders nothing: the library's share of a streaming save is all that is left
/// to time, and a refusal of what the library gives it is the library's own.
class CountingWriter : public WriterBase {
    using Attributes = IZtXmlAttributeList;

public:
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

private:
    HRESULT Count() noexcept {
        ++elements_;
        return S_OK;
    }

    size_t elements_ = 0;
};

}  // namespace tarnel::host
