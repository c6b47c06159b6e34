// The two texts of a plain value. Empty, Null, objects and arrays have an empty text; a failure is raised.
#pragma once

#include "platform/com/bstr.h"

namespace tarnel::ValueFormat {

/// A literal of the formula language: 2.5, "say ""hi""", true, Date(2004, 3, 5); "INF" for positive infinity, and
/// "-INF" for negative infinity and NaN alike. E_INVALIDARG for an invalid date.
Bstr VariantFormulaText(const VARIANT& value);

/// The text for people. A string is shown as it is, and a null string stays null. In the neutral locale a real has its
/// formula text.
Bstr VariantDisplayText(LCID locale, const VARIANT& value);

}  // namespace tarnel::ValueFormat
