// Numbers as text. A parser gives E_FAIL for a text that is no number and DISP_E_OVERFLOW for one that is out of
// range, and then leaves `value` as it was.
#pragma once

#include <windows.h>
#include <wtypes.h>

#include <charconv>
#include <concepts>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

namespace tarnel::Ombrel201 {

/// No decimal has more places than that, though Wine's conversion of a text can give more.
inline constexpr BYTE kLargestDecimalScale = 28;

/// What OLE Automation takes for a decimal: at most 28 places, and a sign of 0 or DECIMAL_NEG. Its conversions fault
/// on a larger scale, and read any sign but 0 as negative, so every text of a decimal is made only after this check.
bool IsValidDecimal(const DECIMAL& value) noexcept;

/// Drops the trailing zeros of a decimal beyond 28 places, which is the same number. False, and `value` as it was, when
/// the number needs more places.
bool ToLargestScale(DECIMAL& value) noexcept;

/// The form that is written into files, and is the same everywhere.
namespace NeutralString {

std::wstring FromNumber(std::integral auto value) {
    char digits[24];
    return {digits, std::to_chars(digits, std::end(digits), value).ptr};
}

/// At most that many significant digits and no trailing zeros: "2.5", "3", "1.5E+20"; or "INF", "-INF" or "NaN".
/// With 17 digits every double reads back as itself.
std::wstring FromNumber(double value, int significantDigits = 15);

/// A decimal's digits with as many after the point as its scale, and "-" for a negative, zero included: "1.50",
/// "-0", "0.000". None for a decimal that OLE Automation would refuse (a scale above 28, or stray bits in the sign).
std::optional<std::wstring> FromNumber(const DECIMAL& value);

/// Read what FromNumber writes, and allow a plus sign and surrounding white space.
HRESULT ToNumber(std::wstring_view text, long long& value);
HRESULT ToNumber(std::wstring_view text, double& value);

/// Only digits with an optional point, so that the decimal keeps the scale and the sign that the text shows: "1.50" has
/// scale 2, "-0" is a negative zero. Where the places are more than 28, or the digits more than 96 bits hold, trailing
/// zeros are dropped until the number fits, and no more: "0.1" followed by 39 zeros is 0.1 at scale 28. A number that
/// still needs more than 28 places gives DISP_E_OVERFLOW. Any other text, and one whose digits the 96 bits of a decimal
/// could hold only rounded, gives E_FAIL: OLE Automation's conversion reads those.
HRESULT ToNumber(std::wstring_view text, DECIMAL& value);

/// Only digits with an optional point and at most four places, exactly: an amount beyond the eight bytes of a currency
/// gives DISP_E_OVERFLOW. Any other text gives E_FAIL: OLE Automation's conversion reads those.
HRESULT ToNumber(std::wstring_view text, CY& value);

}  // namespace NeutralString

/// The form that is shown to people.
namespace SStringConvByLocale {

/// Gives a number's neutral text the locale's minus sign and decimal separator. Digits are not grouped, as OLE
/// Automation does not group currency and decimals. A locale that Windows does not know changes nothing.
std::wstring Localize(std::wstring neutral, LCID locale);

std::wstring ToString(auto value, LCID locale) {
    return Localize(NeutralString::FromNumber(value), locale);
}

HRESULT FromString(std::wstring_view text, LCID locale, long long& value);
HRESULT FromString(std::wstring_view text, LCID locale, double& value);

}  // namespace SStringConvByLocale
}  // namespace tarnel::Ombrel201
