#include "objectmodels/tarnel/fields/value_format.h"

#include <cmath>
#include <optional>
#include <string>

#include "platform/ombrel/date_time.h"
#include "uvel_util/xplatlib/ly_error_x.h"
#include "uvel_util/xplatlib/lybstr_x.h"
#include "uvel_util/xplatlib/token_iterator.h"
#include "uvel_util/xplatlib/variantutil_x.h"

namespace tarnel::ValueFormat {
namespace {

std::wstring Arguments(WORD first, WORD second, WORD third) {
    return std::to_wstring(first) + L", " + std::to_wstring(second) + L", " + std::to_wstring(third);
}

Bstr DateLiteral(DATE date) {
    using Ombrel201::SDateTime;
    const std::optional<SDateTime> value = SDateTime::FromDate(date, SDateTime::Precision::kNearestSecond);
    if (!value) LyError::ThrowError(E_INVALIDARG);

    const SYSTEMTIME& fields = value->Fields();
    const std::wstring day = Arguments(fields.wYear, fields.wMonth, fields.wDay);
    const std::wstring time = Arguments(fields.wHour, fields.wMinute, fields.wSecond);
    if (!value->HasTime()) return LyBstr::Concat(L"Date(", day, L")");
    if (!value->HasDate()) return LyBstr::Concat(L"Time(", time, L")");
    return LyBstr::Concat(L"DateTime(", day, L", ", time, L")");
}

/// Formulas have one kind of real number, which currency and decimals are written as.
Bstr RealLiteral(const VARIANT& value) {
    if (value.vt == VT_DECIMAL) VariantUtil::RequireValidDecimal(value.decVal);
    Variant real;
    Check(VariantChangeType(real.Put(), const_cast<VARIANT*>(&value), 0, VT_R8));
    return Bstr(FormatDouble(kNeutralLocale, real.dblVal));
}

/// A real that is not a number. Its neutral text in formulas and for people is that of negative infinity, as it is
/// neither smaller nor greater than the infinities; files write it "NaN", so that it loads back.
bool IsNaN(const VARIANT& value) noexcept {
    return (value.vt == VT_R8 && std::isnan(value.dblVal)) || (value.vt == VT_R4 && std::isnan(value.fltVal));
}

}  // namespace

Bstr VariantFormulaText(const VARIANT& value) {
    switch (value.vt) {
    case VT_BSTR: return Bstr(TokenIterator::Quote(TextOf(value.bstrVal)));
    case VT_BOOL: return Bstr(value.boolVal ? L"true" : L"false");
    case VT_DATE: return DateLiteral(value.date);
    case VT_CY:
    case VT_DECIMAL: return RealLiteral(value);
    default: return VariantDisplayText(kNeutralLocale, value);
    }
}

Bstr VariantDisplayText(LCID locale, const VARIANT& value) {
    if (value.vt == VT_EMPTY) return Bstr(L"");
    // The general formatter would do, but complains of every string that it is given.
    if (value.vt == VT_BSTR) return Bstr(value.bstrVal);
    if (locale == kNeutralLocale && IsNaN(value)) return Bstr(L"-INF");

    Bstr text;
    if (const HRESULT result = VariantUtil::FormatFieldValue(value, text, locale); FAILED(result)) {
        LyError::ThrowCode(result);
    }
    return text;
}

}  // namespace tarnel::ValueFormat
