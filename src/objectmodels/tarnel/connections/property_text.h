// The text form of a property bag: Port="1433",Server Name="srv". It keeps keys and texts, but not types.
#pragma once

#include <string>
#include <string_view>

#include "objectmodels/tarnel/connections/property_map.h"

namespace tarnel {

/// What a value's text is for: the text form, or get_StringValue.
enum class ValueTextUse { kTextForm, kReading };

/// Null for an object or a null string. A boolean is 1 or 0 in the text form, and reads as "True" or "False"; an empty
/// value has no text form (E_INVALIDARG), and reads as null.
HRESULT PropertyValueText(const VARIANT& value, ValueTextUse use, Bstr& text);

/// An object or a null string has nothing after its "=". An empty value has no text form: E_INVALIDARG.
std::wstring PropertiesToText(const PropertyMap& properties);

/// Adds every pair of the text, as a string. No text is malformed: what makes no pair is passed over.
void AddPropertiesFromText(PropertyMap& properties, std::wstring_view text);

}  // namespace tarnel
