// The texts of values in XML, which do not depend on the user's locale. A failing conversion is raised.
#pragma once

#include <string_view>

#include "platform/com/variant.h"

namespace tarnel::_xml_util {

/// The "VariantType" of a type, and the type that such a name is loaded as. E_UNEXPECTED when there is none.
const Bstr& VarTypeToVariantTypeName(VARTYPE type);
VARTYPE VariantTypeNameToVarType(std::wstring_view name);

/// The type of an element that has no "VariantType", from its "xsi:type": a date, or else VT_NULL.
VARTYPE UntypedVarType(std::wstring_view xsiType) noexcept;

/// Null for VT_EMPTY and VT_NULL.
Bstr ValueToText(const VARIANT& value);

/// A value of exactly that type. An empty text is zero.
Variant TextToValue(std::wstring_view text, VARTYPE type);

/// The value of a VARIANT's element, which may be of another type than the element names: an integer that needs it is
/// VT_UI4, and a missing object or date is VT_EMPTY.
Variant TextToVariant(std::wstring_view text, VARTYPE type);

/// Only "true", in any case, is true.
bool TextToBool(std::wstring_view text) noexcept;

}  // namespace tarnel::_xml_util
