/*
 * Copies a VARIANT into an owning one, and wraps objects and dates; an object's reference is
 * handed over, not added.
 */
#include "platform/com/variant.h"

#include <comdef.h>

namespace tarnel {

Variant::Variant(const VARIANT& value) : Variant() {
    if (value.vt == VT_BSTR) {
        *this = Variant(Bstr::Copy(value.bstrVal));
    } else if (const HRESULT result = VariantCopy(this, const_cast<VARIANT*>(&value)); FAILED(result)) {
        // The delegated constructor has completed, so the destructor runs after this throw;
        // VT_EMPTY keeps it from clearing a failed copy.
        vt = VT_EMPTY;
        throw _com_error(result);
    }
}

Variant Variant::FromUnknown(ComPtr<IUnknown> object) noexcept {
    Variant value = Zeroed(VT_UNKNOWN);
    value.punkVal = object.Detach();
    return value;
}

Variant Variant::FromDispatch(ComPtr<IDispatch> object) noexcept {
    Variant value = Zeroed(VT_DISPATCH);
    value.pdispVal = object.Detach();
    return value;
}

Variant Variant::FromDate(DATE date) noexcept {
    Variant value = Zeroed(VT_DATE);
    value.date = date;
    return value;
}

}  // namespace tarnel
