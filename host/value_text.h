// The texts of values, as both paths have them. Failures throw _com_error.
#pragma once

#include <string_view>

#include "platform/com/variant.h"

namespace tarnel::host {

/// The "xsi:type" that marks a date, which has no "VariantType".
inline constexpr wchar_t kDateType[] = L"dateTime";

bool EqualIgnoringCase(std::wstring_view a, std::wstring_view b) noexcept;

/// The "VariantType" of a type, and the type that such a name is loaded as. E_UNEXPECTED when there is none.
const wchar_t* VariantTypeName(VARTYPE type);
VARTYPE VariantTypeNamed(std::wstring_view name);

Bstr ValueToText(const VARIANT& value);

/// A value of exactly that type. An empty text is zero.
Variant TextToValue(std::wstring_view text, VARTYPE type);

/// The value of a VARIANT's element, which may be of another type than the element names: an integer that needs it is
/// VT_UI4, and a missing object or date is VT_EMPTY.
Variant TextToVariant(std::wstring_view text, VARTYPE type);

}  // namespace tarnel::host
