#include "host/value_text.h"

#include <cmath>

#include "platform/ombrel/date_time.h"
#include "uvel_util/xplatlib/ly_error_x.h"
#include "uvel_util/xplatlib/lybstr_x.h"
#include "uvel_util/xplatlib/lyformat_x.h"

namespace tarnel::host {
namespace {

struct NamedType {
    VARTYPE type;
    const wchar_t* name;
};

/// A name is loaded as the first type that has it.
constexpr NamedType kVariantTypes[] = {
    {VT_BSTR, L"String"},   {VT_I4, L"Integer"},     {VT_I1, L"Integer"},      {VT_I2, L"Integer"},
    {VT_UI1, L"Integer"},   {VT_UI2, L"Integer"},    {VT_UI4, L"Integer"},     {VT_BOOL, L"Boolean"},
    {VT_R8, L"Double"},     {VT_R4, L"Double"},      {VT_CY, L"Currency"},     {VT_DECIMAL, L"Decimal"},
    {VT_DATE, L"DateTime"}, {VT_UNKNOWN, L"Object"}, {VT_DISPATCH, L"Object"}, {VT_EMPTY, L"Nothing"},
    {VT_NULL, L"Null"},
};

HRESULT Convert(const VARIANT& value, VARTYPE type, Variant& result) noexcept {
    return VariantChangeTypeEx(result.Put(), const_cast<VARIANT*>(&value), kAutomationNeutralLocale, 0, type);
}

Bstr DateToText(DATE date) {
    const auto fields = Ombrel201::SDateTime::FromDate(date);
    if (!fields) LyError::ThrowError(E_FAIL, L"The date is out of range.");
    return Bstr(fields->Format(Ombrel201::SDateTime::Year::kUnpadded));
}

}  // namespace

bool EqualIgnoringCase(std::wstring_view a, std::wstring_view b) noexcept {
    return LyBstr::CompareNoCase(a, b) == 0;
}

const wchar_t* VariantTypeName(VARTYPE type) {
    for (const NamedType& entry : kVariantTypes) {
        if (entry.type == type) return entry.name;
    }
    LyError::ThrowError(E_UNEXPECTED, L"A value of this type cannot be saved.");
}

VARTYPE VariantTypeNamed(std::wstring_view name) {
    for (const NamedType& entry : kVariantTypes) {
        if (EqualIgnoringCase(entry.name, name)) return entry.type;
    }
    LyError::ThrowError(E_UNEXPECTED, L"The document names an unknown VariantType.");
}

Bstr ValueToText(const VARIANT& value) {
    if (value.vt == VT_EMPTY || value.vt == VT_NULL) return {};
    if (value.vt == VT_BSTR) return Bstr::Copy(value.bstrVal);
    if (value.vt == VT_DATE) return DateToText(value.date);
    if (value.vt == VT_R4 || value.vt == VT_R8) {
        const double real = value.vt == VT_R4 ? value.fltVal : value.dblVal;
        if (!std::isfinite(real)) return Bstr(ValueFormat::FormatDouble(kNeutralLocale, real));
    }
    Variant text;
    Check(Convert(value, VT_BSTR, text));
    return Bstr::Attach(text.Detach().bstrVal);
}

Variant TextToValue(std::wstring_view text, VARTYPE type) {
    if (type == VT_BSTR) return Variant(Bstr(text));
    Variant value = Variant::Zeroed(type);
    if (text.empty()) return value;
    if (type == VT_DATE) {
        Check(LyFormat::ParseDateTime(text, kNeutralLocale, value.date));
        return value;
    }
    // The library's own parsers are far quicker than OLE Automation's, and know "INF", "-INF" and "NaN".
    if (type == VT_I4 && SUCCEEDED(LyFormat::ParseLong(text, kNeutralLocale, value.lVal))) return value;
    if (type == VT_R8 && SUCCEEDED(LyFormat::ParseDouble(text, kNeutralLocale, value.dblVal))) return value;
    Check(Convert(Variant(Bstr(text)), type, value));
    return value;
}

Variant TextToVariant(std::wstring_view text, VARTYPE type) {
    if (type == VT_UNKNOWN || (type == VT_DATE && text.empty())) return {};
    unsigned long wide = 0;
    const bool needsUnsigned =
        type == VT_I4 && SUCCEEDED(LyFormat::ParseULong(text, kNeutralLocale, wide)) && wide > LONG_MAX;
    return TextToValue(text, needsUnsigned ? VARTYPE{VT_UI4} : type);
}

}  // namespace tarnel::host
