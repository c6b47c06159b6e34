#include "xml_util/value_text.h"

#include <algorithm>
#include <cmath>

#include "platform/ombrel/date_time.h"
#include "platform/ombrel/number_text.h"
#include "uvel_util/xplatlib/ly_error_x.h"
#include "uvel_util/xplatlib/lybstr_x.h"
#include "uvel_util/xplatlib/lyformat_x.h"
#include "uvel_util/xplatlib/variantutil_x.h"
#include "xml_util/xml_names.h"

namespace tarnel::_xml_util {
namespace {

using Ombrel201::SDateTime;

struct VariantTypeName {
    VARTYPE type;
    Bstr name;
};

/// Several types share a name, which loads as the first of them.
const VariantTypeName kVariantTypeNames[] = {
    {VT_BSTR, Bstr(L"String")},   {VT_I4, Bstr(L"Integer")},      {VT_BOOL, Bstr(L"Boolean")},
    {VT_R8, Bstr(L"Double")},     {VT_CY, Bstr(L"Currency")},     {VT_DECIMAL, Bstr(L"Decimal")},
    {VT_DATE, Bstr(L"DateTime")}, {VT_UNKNOWN, Bstr(L"Object")},  {VT_EMPTY, Bstr(L"Nothing")},
    {VT_NULL, Bstr(L"Null")},     {VT_I1, Bstr(L"Integer")},      {VT_I2, Bstr(L"Integer")},
    {VT_UI1, Bstr(L"Integer")},   {VT_UI2, Bstr(L"Integer")},     {VT_UI4, Bstr(L"Integer")},
    {VT_R4, Bstr(L"Double")},     {VT_DISPATCH, Bstr(L"Object")},
};

bool IsWord(std::wstring_view text, const Bstr& word) noexcept {
    return LyBstr::CompareNoCase(text, word.View()) == 0;
}

/// A failed conversion, with the system's text for its code.
void Raise(HRESULT result) {
    if (FAILED(result)) LyError::ThrowError(result);
}

Variant Convert(const VARIANT& value, VARTYPE type) {
    Variant converted;
    Raise(VariantChangeTypeEx(&converted, const_cast<VARIANT*>(&value), kAutomationNeutralLocale, 0, type));
    return converted;
}

// A document's date keeps the fields of the system's own conversion, to the nearest second: stored files have them.
Bstr DateToText(DATE date) {
    const auto fields = SDateTime::FromDate(date, SDateTime::Precision::kNearestSecond);
    if (!fields) LyError::ThrowError(E_FAIL, L"The date is out of range.");
    return Bstr(fields->Format(SDateTime::Year::kUnpadded));
}

Variant TextToDate(std::wstring_view text) {
    const auto fields = SDateTime::Parse(text);
    if (!fields) LyError::ThrowError(E_FAIL, L"The text is no date.");
    return Variant::FromDate(fields->ToDate());
}

bool ReadsBackAs(const Bstr& text, double real) noexcept {
    double read = 0;
    return SUCCEEDED(LyFormat::ParseDouble(text.View(), kNeutralLocale, read)) && read == real;
}

// The text of OLE Automation's conversion of a double, which is printf's "%.15G", made as that is but many times
// quicker. OLE has no text for the infinities and NaN, and its 15 digits do not bring every double back: such a double
// gets the fewest digits that do, in the same form. A VT_R4 comes back as a VT_R8, so it is written as the double that
// it stands for: OLE's 7 digits of a single would often read back as another number.
Bstr RealToText(double real) {
    using Ombrel201::NeutralString::FromNumber;
    Bstr text(FromNumber(real));
    for (int digits = 16; std::isfinite(real) && !ReadsBackAs(text, real) && digits <= 17; ++digits) {
        text = Bstr(FromNumber(real, digits));
    }
    return text;
}

}  // namespace

const Bstr& VarTypeToVariantTypeName(VARTYPE type) {
    const auto* found = std::ranges::find(kVariantTypeNames, type, &VariantTypeName::type);
    if (found == std::end(kVariantTypeNames))
        LyError::ThrowError(E_UNEXPECTED, L"A value of this type has no XML form.");
    return found->name;
}

VARTYPE VariantTypeNameToVarType(std::wstring_view name) {
    for (const VariantTypeName& entry : kVariantTypeNames) {
        if (IsWord(name, entry.name)) return entry.type;
    }
    LyError::ThrowError(E_UNEXPECTED, L"The document names an unknown VariantType.");
}

VARTYPE UntypedVarType(std::wstring_view xsiType) noexcept {
    return IsWord(xsiType, kDateTimeType) ? VT_DATE : VT_NULL;
}

Bstr ValueToText(const VARIANT& value) {
    switch (value.vt) {
    case VT_EMPTY:
    case VT_NULL: return {};
    case VT_BSTR: return Bstr::Copy(value.bstrVal);
    case VT_I4: return Bstr(Ombrel201::NeutralString::FromNumber(value.lVal));
    case VT_R4: return RealToText(value.fltVal);
    case VT_R8: return RealToText(value.dblVal);
    case VT_DATE: return DateToText(value.date);
    case VT_DECIMAL:
        VariantUtil::RequireValidDecimal(value.decVal);
        // OLE's text drops the trailing zeros and the sign of zero, which the decimal's bits keep.
        return Bstr(*Ombrel201::NeutralString::FromNumber(value.decVal));
    default: return TakeText(Convert(value, VT_BSTR));
    }
}

Variant TextToValue(std::wstring_view text, VARTYPE type) {
    if (type == VT_BSTR) return Variant(Bstr(text));
    Variant value = Variant::Zeroed(type);
    if (text.empty() || type == VT_EMPTY || type == VT_NULL) return value;
    if (type == VT_DATE) return TextToDate(text);
    // Our own parsers are far quicker than OLE Automation's, know "INF", "-INF" and "NaN", and give a decimal the
    // scale and sign of its text. OLE's reading of a currency goes through a double under Wine, which loses digits.
    if (type == VT_I4 && SUCCEEDED(LyFormat::ParseLong(text, kNeutralLocale, value.lVal))) return value;
    if (type == VT_R8 && SUCCEEDED(LyFormat::ParseDouble(text, kNeutralLocale, value.dblVal))) return value;
    if (type == VT_DECIMAL) {
        Raise(VariantUtil::ParseDecimal(text, kNeutralLocale, value.decVal));
        value.vt = VT_DECIMAL;  // Again, as the decimal overlaps it.
        return value;
    }
    if (type == VT_CY) {
        Raise(VariantUtil::ParseCurrency(text, kNeutralLocale, value.cyVal));
        return value;
    }
    return Convert(Variant(Bstr(text)), type);
}

Variant TextToVariant(std::wstring_view text, VARTYPE type) {
    if (type == VT_UNKNOWN || (type == VT_DATE && text.empty())) return {};
    unsigned long wide = 0;
    const bool needsUnsigned =
        type == VT_I4 && SUCCEEDED(LyFormat::ParseULong(text, kNeutralLocale, wide)) && wide > LONG_MAX;
    return TextToValue(text, needsUnsigned ? VARTYPE{VT_UI4} : type);
}

bool TextToBool(std::wstring_view text) noexcept {
    return IsWord(text, kTrue);
}

}  // namespace tarnel::_xml_util
