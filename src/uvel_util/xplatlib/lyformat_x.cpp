#include "uvel_util/xplatlib/lyformat_x.h"

#include <utility>

#include "platform/ombrel/date_time.h"
#include "platform/ombrel/number_text.h"

namespace tarnel {
namespace {

using namespace Ombrel201;

/// Whatever the conversion's reason for refusing, overflow included, callers are told E_FAIL.
template <class Number>
HRESULT ParseNumber(std::wstring_view text, LCID locale, Number& value) {
    const HRESULT result = locale == kNeutralLocale ? NeutralString::ToNumber(text, value)
                                                    : SStringConvByLocale::FromString(text, locale, value);
    return FAILED(result) ? E_FAIL : S_OK;
}

template <class Integer>
HRESULT ParseInteger(std::wstring_view text, LCID locale, Integer& value) {
    long long wide = 0;
    if (FAILED(ParseNumber(text, locale, wide)) || !std::in_range<Integer>(wide)) return E_FAIL;
    value = static_cast<Integer>(wide);
    return S_OK;
}

}  // namespace

HRESULT LyFormat::ParseLong(std::wstring_view text, LCID locale, long& value) {
    return ParseInteger(text, locale, value);
}

HRESULT LyFormat::ParseULong(std::wstring_view text, LCID locale, unsigned long& value) {
    return ParseInteger(text, locale, value);
}

HRESULT LyFormat::ParseDouble(std::wstring_view text, LCID locale, double& value) {
    return ParseNumber(text, locale, value);
}

HRESULT LyFormat::ParseDateTime(std::wstring_view text, LCID locale, DATE& value) {
    if (locale != kNeutralLocale) return E_NOTIMPL;
    const std::optional<SDateTime> parsed = SDateTime::Parse(text);
    if (!parsed) return E_FAIL;
    value = parsed->ToDate();
    return S_OK;
}

std::wstring ValueFormat::FormatDouble(LCID locale, double value) {
    return locale == kNeutralLocale ? NeutralString::FromNumber(value) : SStringConvByLocale::ToString(value, locale);
}

}  // namespace tarnel
