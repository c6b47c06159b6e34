// Reading, comparing and converting VARIANTs. A function that returns a failure leaves its out argument as it was,
// unless it says otherwise. Exhausted memory is thrown.
#pragma once

#include <cstdint>

#include <string>
#include <string_view>

#include "platform/com/variant.h"
#include "uvel_util/xplatlib/lyformat_x.h"

namespace tarnel::VariantUtil {

/// What the localized text of a date shows. The neutral text always has both parts.
enum class DateTimeKind { kAutomatic, kDateAndTime, kDateOnly, kTimeOnly };

/// Names the entries of the string table that show true and false. Called once, at start-up.
void SetBooleanStringIds(UINT trueId, UINT falseId) noexcept;

/// The integers of 8, 16 and 32 bits (but not VT_INT and VT_UINT), the reals and VT_DECIMAL.
constexpr bool IsNumericType(VARTYPE type) noexcept {
    switch (type) {
    case VT_I1:
    case VT_I2:
    case VT_I4:
    case VT_UI1:
    case VT_UI2:
    case VT_UI4:
    case VT_R4:
    case VT_R8:
    case VT_DECIMAL: return true;
    default: return false;
    }
}

/// The plain form of a value that may be passed by reference; VT_EMPTY for a reference that cannot be followed.
/// It borrows its string, array or object from the source, and is never to be cleared.
VARIANT DereferenceVariant(const VARIANT& value) noexcept;

/// False when the value is no object, or one without the interface. A null object gives true and null.
template <class Interface>
bool QueryInterfaceFromVariant(const VARIANT& value, ComPtr<Interface>& object) noexcept {
    const VARIANT plain = DereferenceVariant(value);
    if (!IsObject(plain)) return false;
    object = QueryAs<Interface>(plain.punkVal);
    return object || !plain.punkVal;
}

/// Equality. Numeric types of different kinds compare as doubles, other types only with their own; two decimals are
/// equal only bit for bit (1.0 and 1 differ), and a null string differs from an empty one. The library's objects
/// compare by Equals, others by identity. Raises E_FAIL for objects that are nested too deeply.
bool CompareVariants(const VARIANT& first, const VARIANT& second);

/// A hash of the value that CompareVariants agrees with: values that it finds equal have the same hash. Numbers hash
/// as the doubles that they compare as, and every object alike.
std::uint64_t HashOfVariant(const VARIANT& value) noexcept;

/// Convert a numeric type, a boolean, a neutral text, VT_EMPTY or VT_NULL (both 0). Any other type gives
/// DISP_E_TYPEMISMATCH, a null string E_POINTER, a text that does not convert E_FAIL and a value out of range
/// DISP_E_OVERFLOW. GetLong cuts off a fraction, and keeps the 32 bits of a VT_UI4.
HRESULT GetLong(const VARIANT& value, long& result);
HRESULT GetDouble(const VARIANT& value, double& result);
HRESULT GetBool(const VARIANT& value, VARIANT_BOOL& result);

/// The text of a plain value. VT_EMPTY gives E_INVALIDARG; the other types that have no text (VT_NULL, objects, arrays,
/// references) give an empty one.
HRESULT FormatVariant(const VARIANT& value, std::wstring& text, LCID locale = kNeutralLocale,
                      DateTimeKind kind = DateTimeKind::kAutomatic);

/// The same as a BSTR, which is null after a failure and for a null string.
HRESULT FormatFieldValue(const VARIANT& value, Bstr& text, LCID locale = kNeutralLocale,
                         DateTimeKind kind = DateTimeKind::kAutomatic);

/// DISP_E_TYPEMISMATCH for an invalid date. The date 0.0 has neither part for kAutomatic to show: E_INVALIDARG.
HRESULT FormatDateTime(LCID locale, DATE date, DateTimeKind kind, std::wstring& text);

/// Every text of a decimal is made after this check, since OLE Automation's conversions fault on a scale above 28 and
/// read any sign but 0 as negative: E_INVALIDARG is raised for such a decimal.
void RequireValidDecimal(const DECIMAL& value);

/// E_INVALIDARG for a decimal that RequireValidDecimal refuses.
HRESULT DecimalToText(LCID locale, DECIMAL decimal, std::wstring& text);

/// The digits of a neutral text exactly, a decimal with the scale and the sign that its text shows, or with fewer
/// places where it shows more than the decimal can hold (NeutralString::ToNumber); what our own reader does not take,
/// and any text in another locale, as OLE Automation's conversion reads it. A number that needs more than 28 places
/// gives DISP_E_OVERFLOW, as a text too large for a decimal does: no decimal has them. A failure leaves `value` as it
/// was.
HRESULT ParseDecimal(std::wstring_view text, LCID locale, DECIMAL& value);
HRESULT ParseCurrency(std::wstring_view text, LCID locale, CY& value);

/// Reads a text as a numeric type, VT_BOOL, VT_DATE, VT_BSTR or VT_EMPTY, failing as LyFormat's parsers do. Any other
/// type gives DISP_E_TYPEMISMATCH.
HRESULT StringToFieldValue(VARTYPE type, const wchar_t* text, Variant& value, LCID locale = kNeutralLocale);

}  // namespace tarnel::VariantUtil
