// The texts of values, in both directions.
#include <cmath>
#include <optional>
#include <utility>

#include "platform/ombrel/date_time.h"
#include "platform/ombrel/diagnostics.h"
#include "platform/ombrel/number_text.h"
#include "uvel_util/xplatlib/ly_error_x.h"
#include "uvel_util/xplatlib/ly_resource_x.h"
#include "uvel_util/xplatlib/lybstr_x.h"
#include "uvel_util/xplatlib/variantutil_x.h"

namespace tarnel::VariantUtil {
namespace {

using namespace Ombrel201;

constexpr wchar_t kInvalidDecimal[] = L"A decimal has at most 28 places and a sign of 0 or 0x80.";

UINT sm_nIDS_TRUE = 0;
UINT sm_nIDS_FALSE = 0;

LCID ForAutomation(LCID locale) noexcept {
    return locale == kNeutralLocale ? kAutomationNeutralLocale : locale;
}

std::wstring IntegerText(std::integral auto value, LCID locale) {
    return locale == kNeutralLocale ? NeutralString::FromNumber(value) : SStringConvByLocale::ToString(value, locale);
}

std::wstring BooleanText(bool value, LCID locale) {
    if (locale == kNeutralLocale) return value ? L"1" : L"0";
    SAssert(sm_nIDS_TRUE != 0 && sm_nIDS_FALSE != 0, "sm_nIDS_TRUE != 0 && sm_nIDS_FALSE != 0");
    return LyError::LoadResourceText(locale, value ? sm_nIDS_TRUE : sm_nIDS_FALSE);
}

void TraceStringFormatted() noexcept {
    STrace(
        "TO ENHANCE: VariantUtil::FormatVariant - for better performance, we should avoid using this function if the "
        "field value is a VT_BSTR in the 1st place");
}

HRESULT CurrencyToText(LCID locale, CY amount, Bstr& text) {
    return VarBstrFromCy(amount, ForAutomation(locale), 0, text.Put());
}

HRESULT CurrencyToText(LCID locale, CY amount, std::wstring& text) {
    Bstr converted;
    const HRESULT result = CurrencyToText(locale, amount, converted);
    if (SUCCEEDED(result)) text = converted.View();
    return result;
}

template <class Integer, class Member>
HRESULT ParseSmallInteger(std::wstring_view text, LCID locale, Member& member) {
    long number = 0;
    if (const HRESULT result = LyFormat::ParseLong(text, locale, number); FAILED(result)) return result;
    member = static_cast<Member>(number);
    return std::in_range<Integer>(number) ? S_OK : DISP_E_OVERFLOW;
}

HRESULT ParseFloat(std::wstring_view text, LCID locale, float& value) {
    double number = 0;
    if (const HRESULT result = LyFormat::ParseDouble(text, locale, number); FAILED(result)) return result;
    value = static_cast<float>(number);
    return std::isinf(value) && !std::isinf(number) ? DISP_E_OVERFLOW : S_OK;
}

/// Neutrally our own reader first, which keeps every digit; it leaves to OLE Automation's conversion only the texts
/// that it gives E_FAIL.
template <class Number>
HRESULT ParseExactly(std::wstring_view text, LCID locale, Number& value,
                     HRESULT(STDAPICALLTYPE* convert)(OLECHAR*, LCID, ULONG, Number*)) {
    if (locale == kNeutralLocale) {
        if (const HRESULT result = NeutralString::ToNumber(text, value); result != E_FAIL) return result;
    }
    Number converted{};
    const HRESULT result = convert(std::wstring(text).data(), ForAutomation(locale), 0, &converted);
    if (SUCCEEDED(result)) value = converted;
    return result;
}

std::optional<bool> NeutralBooleanWord(const wchar_t* text) noexcept {
    static constexpr std::pair<const wchar_t*, bool> kWords[] = {
        {L"1", true}, {L"-1", true}, {L"true", true}, {L"yes", true}, {L"0", false}, {L"false", false}, {L"no", false},
    };
    for (const auto& [word, meaning] : kWords) {
        if (LyBstr::Compare(text, word, LyBstr::caseInsensitive)) return meaning;
    }
    return std::nullopt;
}

std::optional<bool> LocalizedBooleanWord(const wchar_t* text, LCID locale) {
    for (const bool meaning : {true, false}) {
        const std::wstring word = BooleanText(meaning, locale);
        if (!word.empty() && LyBstr::CompareNoCase(text, word) == 0) return meaning;
    }
    Variant converted(text);
    if (FAILED(VariantChangeTypeEx(&converted, &converted, locale, 0, VT_BOOL))) return std::nullopt;
    return converted.boolVal != VARIANT_FALSE;
}

HRESULT ParseBoolean(const wchar_t* text, LCID locale, VARIANT_BOOL& value) {
    if (const auto word = locale == kNeutralLocale ? NeutralBooleanWord(text) : LocalizedBooleanWord(text, locale)) {
        value = ToVariantBool(*word);
        return S_OK;
    }
    double number = 0;
    const HRESULT result = LyFormat::ParseDouble(text, locale, number);
    value = ToVariantBool(number != 0);
    return result;
}

/// Fills in the member of `value` that belongs to the type; a failure may leave anything there.
HRESULT ParseMember(VARTYPE type, const wchar_t* text, LCID locale, VARIANT& value) {
    switch (type) {
    case VT_EMPTY: return S_OK;
    case VT_I1: return ParseSmallInteger<signed char>(text, locale, value.cVal);
    case VT_UI1: return ParseSmallInteger<BYTE>(text, locale, value.bVal);
    case VT_I2: return ParseSmallInteger<SHORT>(text, locale, value.iVal);
    case VT_UI2: return ParseSmallInteger<USHORT>(text, locale, value.uiVal);
    case VT_I4: return LyFormat::ParseLong(text, locale, value.lVal);
    case VT_UI4: return LyFormat::ParseULong(text, locale, value.ulVal);
    case VT_R4: return ParseFloat(text, locale, value.fltVal);
    case VT_R8: return LyFormat::ParseDouble(text, locale, value.dblVal);
    case VT_DATE: return LyFormat::ParseDateTime(text, locale, value.date);
    case VT_DECIMAL: return ParseDecimal(text, locale, value.decVal);
    case VT_BOOL: return ParseBoolean(text, locale, value.boolVal);
    default: return DISP_E_TYPEMISMATCH;
    }
}

}  // namespace

void SetBooleanStringIds(UINT trueId, UINT falseId) noexcept {
    sm_nIDS_TRUE = trueId;
    sm_nIDS_FALSE = falseId;
}

HRESULT FormatVariant(const VARIANT& value, std::wstring& text, LCID locale, DateTimeKind kind) {
    switch (value.vt) {
    case VT_EMPTY: return E_INVALIDARG;
    case VT_I1: text = IntegerText(static_cast<signed char>(value.cVal), locale); break;
    case VT_UI1: text = IntegerText(value.bVal, locale); break;
    case VT_I2: text = IntegerText(value.iVal, locale); break;
    case VT_UI2: text = IntegerText(value.uiVal, locale); break;
    case VT_I4: text = IntegerText(value.lVal, locale); break;
    case VT_UI4: text = IntegerText(value.ulVal, locale); break;
    case VT_INT: text = IntegerText(value.intVal, locale); break;
    case VT_UINT: text = IntegerText(value.uintVal, locale); break;
    case VT_I8: text = IntegerText(value.llVal, locale); break;
    case VT_UI8: text = IntegerText(value.ullVal, locale); break;
    case VT_R4: text = ValueFormat::FormatDouble(locale, value.fltVal); break;
    case VT_R8: text = ValueFormat::FormatDouble(locale, value.dblVal); break;
    case VT_BOOL: text = BooleanText(value.boolVal != VARIANT_FALSE, locale); break;
    case VT_CY: return CurrencyToText(locale, value.cyVal, text);
    case VT_DECIMAL: return DecimalToText(locale, value.decVal, text);
    case VT_DATE: return FormatDateTime(locale, value.date, kind, text);
    case VT_BSTR:
        TraceStringFormatted();
        text = TextOf(value.bstrVal);
        break;
    default: text.clear();
    }
    return S_OK;
}

HRESULT FormatFieldValue(const VARIANT& value, Bstr& text, LCID locale, DateTimeKind kind) {
    if (value.vt == VT_BSTR) {
        TraceStringFormatted();
        text = Bstr(value.bstrVal);
        return S_OK;
    }
    // OLE Automation makes this text as a BSTR already.
    if (value.vt == VT_CY) return CurrencyToText(locale, value.cyVal, text);
    std::wstring formatted;
    const HRESULT result = FormatVariant(value, formatted, locale, kind);
    text = SUCCEEDED(result) ? Bstr(formatted) : Bstr();
    return result;
}

HRESULT FormatDateTime(LCID locale, DATE date, DateTimeKind kind, std::wstring& text) {
    const std::optional<SDateTime> value = SDateTime::FromDate(date);
    if (!value) return DISP_E_TYPEMISMATCH;
    if (locale == kNeutralLocale) {
        text = value->Format();
        return S_OK;
    }

    // Automatically, a day shows its time only when that has a whole second, and a time of day alone is shown even
    // under a second: only midnight of the zero date has nothing to show.
    const bool automatic = kind == DateTimeKind::kAutomatic;
    if (automatic && !value->HasDate() && value->IsMidnight()) return E_INVALIDARG;
    const bool showDate = automatic ? value->HasDate() : kind != DateTimeKind::kTimeOnly;
    const bool showTime = automatic ? !showDate || value->HasTime() : kind != DateTimeKind::kDateOnly;
    if (showDate && showTime) {
        text = SLocale::FormatDateTime(locale, *value);
    } else {
        text = showDate ? SLocale::FormatDate(locale, *value) : SLocale::FormatTime(locale, *value);
    }
    return S_OK;
}

void RequireValidDecimal(const DECIMAL& value) {
    if (!IsValidDecimal(value)) LyError::ThrowError(E_INVALIDARG, kInvalidDecimal);
}

HRESULT DecimalToText(LCID locale, DECIMAL decimal, std::wstring& text) {
    if (!IsValidDecimal(decimal)) return E_INVALIDARG;
    Bstr converted;
    const HRESULT result = VarBstrFromDec(&decimal, ForAutomation(locale), 0, converted.Put());
    if (SUCCEEDED(result)) text = converted.View();
    return result;
}

HRESULT ParseDecimal(std::wstring_view text, LCID locale, DECIMAL& value) {
    DECIMAL read{};
    const HRESULT result = ParseExactly(text, locale, read, &VarDecFromStr);
    if (FAILED(result)) return result;
    // Wine's conversion keeps the places of "0E-29", which is the same number as 0.
    if (!ToLargestScale(read)) return DISP_E_OVERFLOW;
    value = read;
    return S_OK;
}

HRESULT ParseCurrency(std::wstring_view text, LCID locale, CY& value) {
    return ParseExactly(text, locale, value, &VarCyFromStr);
}

HRESULT StringToFieldValue(VARTYPE type, const wchar_t* text, Variant& value, LCID locale) {
    if (type == VT_BSTR) {
        STrace(
            "TO ENHANCE: VariantUtil::StringToFieldValue - for better performance, we should avoid using this function "
            "if the field value is a VT_BSTR ");
        value = Variant(text);
        return S_OK;
    }

    VARIANT parsed{};
    if (const HRESULT result = ParseMember(type, text ? text : L"", locale, parsed); FAILED(result)) return result;
    parsed.vt = type;  // Last, because a decimal overlaps it.
    *value.Put() = parsed;
    return S_OK;
}

}  // namespace tarnel::VariantUtil
