#pragma once

#include <ole2.h>

#include <concepts>
#include <utility>

#include "platform/com/bstr.h"
#include "platform/com/com_ptr.h"

namespace tarnel {

constexpr VARIANT_BOOL ToVariantBool(bool value) noexcept {
    return value ? VARIANT_TRUE : VARIANT_FALSE;
}

/// Whether the value is an interface pointer (possibly null), which `punkVal` then reaches for both types.
constexpr bool IsObject(const VARIANT& value) noexcept {
    return value.vt == VT_UNKNOWN || value.vt == VT_DISPATCH;
}

/// A VT_BSTR that only points at `text`: for passing as an in argument, never to be cleared.
inline VARIANT BorrowAsVariant(BSTR text) noexcept {
    VARIANT borrowed{};
    borrowed.vt = VT_BSTR;
    borrowed.bstrVal = text;
    return borrowed;
}

/// Owns a VARIANT, and is no larger than one. A failing copy throws.
class Variant : public VARIANT {
public:
    Variant() noexcept : VARIANT{} {}

    explicit Variant(long value) noexcept : Variant(Zeroed(VT_I4)) { lVal = value; }
    explicit Variant(double value) noexcept : Variant(Zeroed(VT_R8)) { dblVal = value; }
    explicit Variant(std::same_as<bool> auto value) noexcept : Variant(Zeroed(VT_BOOL)) {
        boolVal = ToVariantBool(value);
    }
    explicit Variant(Bstr text) noexcept : Variant(Zeroed(VT_BSTR)) { bstrVal = text.Detach(); }
    explicit Variant(const wchar_t* text) : Variant(Bstr(text)) {}

    /// A copy. Unlike VariantCopy on some systems, it leaves a null BSTR null.
    explicit Variant(const VARIANT& value);

    Variant(const Variant& other) : Variant(static_cast<const VARIANT&>(other)) {}
    Variant(Variant&& other) noexcept : VARIANT(other.Detach()) {}

    ~Variant() {
        if (vt != VT_EMPTY) VariantClear(this);
    }

    Variant& operator=(Variant other) noexcept {
        std::swap<VARIANT>(*this, other);
        return *this;
    }

    /// The zero or null value of a type, for the caller to fill in.
    static Variant Zeroed(VARTYPE type) noexcept {
        Variant value;
        value.vt = type;
        return value;
    }

    static Variant FromUnknown(ComPtr<IUnknown> object) noexcept;
    static Variant FromDispatch(ComPtr<IDispatch> object) noexcept;
    static Variant FromDate(DATE date) noexcept;

    /// Takes over a value that the caller owned.
    static Variant Attach(VARIANT value) noexcept {
        Variant owner;
        std::swap<VARIANT>(owner, value);
        return owner;
    }

    /// Gives the value away. Assign it to an out argument, which may be uninitialised and so is never cleared.
    [[nodiscard]] VARIANT Detach() noexcept { return std::exchange<VARIANT>(*this, VARIANT{}); }

    /// Clears the value and offers it as an out argument.
    VARIANT* Put() noexcept {
        *this = Variant();
        return this;
    }
};

static_assert(sizeof(Variant) == sizeof(VARIANT));

/// The string of a VT_BSTR; null for any other type.
inline Bstr TakeText(Variant value) noexcept {
    return value.vt == VT_BSTR ? Bstr::Attach(value.Detach().bstrVal) : Bstr();
}

}  // namespace tarnel
