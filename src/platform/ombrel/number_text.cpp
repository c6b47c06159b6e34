#include "platform/ombrel/number_text.h"

#include <oleauto.h>

#include <algorithm>
#include <cmath>

namespace tarnel::Ombrel201 {
namespace {

/// What a decimal can hold: a mantissa of 96 bits and up to 28 places after the point.
using Mantissa = unsigned __int128;
constexpr Mantissa kMantissaLimit = Mantissa{1} << 96;

/// A currency counts ten-thousandths in 64 bits.
constexpr size_t kCurrencyPlaces = 4;
constexpr Mantissa kCurrencyLimit = Mantissa{1} << 63;

/// Rounded to 15 digits, anything larger would be out of range when it is read back.
constexpr double kLargestWrittenIn15Digits = 1.79769313486231e308;

bool IsSpace(wchar_t character) noexcept {
    return character == L' ' || (character >= L'\t' && character <= L'\r');
}

/// Strips what std::from_chars does not accept.
std::wstring_view BareNumber(std::wstring_view text) noexcept {
    while (!text.empty() && IsSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsSpace(text.back())) {
        text.remove_suffix(1);
    }
    if (text.starts_with(L'+') && !text.starts_with(L"+-")) text.remove_prefix(1);
    return text;
}

/// `buffer` has room for the text.
template <class Number>
HRESULT ParseThrough(char* buffer, std::wstring_view text, Number& value) {
    char* const end = std::transform(text.begin(), text.end(), buffer,
                                     [](wchar_t character) { return character < 0x80 ? char(character) : '?'; });
    Number parsed{};
    const auto [stop, error] = std::from_chars(buffer, end, parsed);
    if (stop != end || error == std::errc::invalid_argument) return E_FAIL;
    if (error == std::errc::result_out_of_range) return DISP_E_OVERFLOW;
    value = parsed;
    return S_OK;
}

/// Ten times `digits` for each of `zeros`, up to kMantissaLimit, which stands for any more.
Mantissa WithZeros(Mantissa digits, size_t zeros) noexcept {
    for (; zeros > 0 && digits != 0 && digits < kMantissaLimit; --zeros) {
        digits = std::min(digits * 10, kMantissaLimit);
    }
    return digits;
}

/// Digits with an optional point, and a "-" for a negative: the form of a decimal and of a currency. The zeros that end
/// the digits are counted apart, so that a decimal can drop those it has no room for.
struct PlainNumber {
    Mantissa significant = 0;  ///< The digits without the zeros that end them, at most kMantissaLimit.
    size_t zeros = 0;          ///< Those zeros, before the point as well as after it.
    size_t places = 0;
    bool negative = false;

    Mantissa Digits() const noexcept { return WithZeros(significant, zeros); }
};

/// Nothing for any other text.
std::optional<PlainNumber> ReadPlainNumber(std::wstring_view text) noexcept {
    text = BareNumber(text);
    PlainNumber number;
    number.negative = text.starts_with(L'-');
    if (number.negative) text.remove_prefix(1);
    const size_t point = text.find(L'.');
    const bool hasPoint = point != text.npos;
    if (text.size() == size_t{hasPoint}) return std::nullopt;  // No digits.

    number.places = hasPoint ? text.size() - point - 1 : 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (i == point) continue;
        if (text[i] < L'0' || text[i] > L'9') return std::nullopt;
        if (text[i] == L'0') {
            ++number.zeros;
            continue;
        }
        const Mantissa shifted = WithZeros(number.significant, number.zeros + 1);
        number.significant = std::min(shifted + static_cast<unsigned>(text[i] - L'0'), kMantissaLimit);
        number.zeros = 0;
    }
    return number;
}

Mantissa MantissaOf(const DECIMAL& value) noexcept {
    return Mantissa{value.Hi32} << 64 | value.Lo64;
}

void SetMantissa(DECIMAL& value, Mantissa digits) noexcept {
    value.Hi32 = static_cast<ULONG>(digits >> 64);
    value.Lo64 = static_cast<ULONGLONG>(digits);
}

/// A decimal's mantissa and scale.
struct ScaledDigits {
    Mantissa digits = 0;
    size_t scale = 0;
};

/// The number at the largest scale that the text's places, the 28 of a decimal and its 96 bits allow: trailing zeros
/// are dropped only where they do not fit. DISP_E_OVERFLOW for a number that needs more than 28 places, and E_FAIL for
/// one whose digits need more than 96 bits.
HRESULT FitDecimal(const PlainNumber& number, ScaledDigits& fitted) noexcept {
    const size_t droppable = std::min(number.zeros, number.places);
    ScaledDigits exact{WithZeros(number.significant, number.zeros - droppable), number.places - droppable};
    if (exact.scale > kLargestDecimalScale) return DISP_E_OVERFLOW;
    if (exact.digits >= kMantissaLimit) return E_FAIL;
    const size_t largest = std::min<size_t>(number.places, kLargestDecimalScale);
    for (; exact.scale < largest && exact.digits * 10 < kMantissaLimit; ++exact.scale) {
        exact.digits *= 10;
    }
    fitted = exact;
    return S_OK;
}

template <class Number>
HRESULT Parse(std::wstring_view text, Number& value) {
    text = BareNumber(text);
    char usual[32];
    if (text.size() <= std::size(usual)) return ParseThrough(usual, text, value);
    return ParseThrough(std::string(text.size(), '\0').data(), text, value);
}

void ReplaceWithSymbol(std::wstring& text, size_t position, LCID locale, LCTYPE symbol) {
    wchar_t replacement[8];
    if (GetLocaleInfoW(locale, symbol, replacement, std::size(replacement))) text.replace(position, 1, replacement);
}

}  // namespace

bool IsValidDecimal(const DECIMAL& value) noexcept {
    return value.scale <= kLargestDecimalScale && (value.sign & ~DECIMAL_NEG) == 0;
}

bool ToLargestScale(DECIMAL& value) noexcept {
    Mantissa digits = MantissaOf(value);
    BYTE scale = value.scale;
    for (; scale > kLargestDecimalScale && digits % 10 == 0; --scale) {
        digits /= 10;
    }
    if (scale > kLargestDecimalScale) return false;
    value.scale = scale;
    SetMantissa(value, digits);
    return true;
}

namespace NeutralString {

std::wstring FromNumber(double value, int significantDigits) {
    if (std::isnan(value)) return L"NaN";
    if (std::isinf(value)) return value > 0 ? L"INF" : L"-INF";
    if (value == 0) return L"0";

    char digits[32];
    if (significantDigits <= 15) value = std::clamp(value, -kLargestWrittenIn15Digits, kLargestWrittenIn15Digits);
    char* const end = std::to_chars(digits, std::end(digits), value, std::chars_format::general, significantDigits).ptr;
    std::replace(digits, end, 'e', 'E');
    return {digits, end};
}

std::optional<std::wstring> FromNumber(const DECIMAL& value) {
    if (!IsValidDecimal(value)) return std::nullopt;
    Mantissa mantissa = MantissaOf(value);
    std::wstring digits;
    do {
        digits.push_back(static_cast<wchar_t>(L'0' + static_cast<int>(mantissa % 10)));
        mantissa /= 10;
    } while (mantissa != 0 || digits.size() <= value.scale);
    if (value.scale > 0) digits.insert(value.scale, 1, L'.');
    if (value.sign & DECIMAL_NEG) digits.push_back(L'-');
    return std::wstring(digits.rbegin(), digits.rend());
}

HRESULT ToNumber(std::wstring_view text, long long& value) {
    return Parse(text, value);
}

HRESULT ToNumber(std::wstring_view text, double& value) {
    return Parse(text, value);
}

HRESULT ToNumber(std::wstring_view text, DECIMAL& value) {
    const auto number = ReadPlainNumber(text);
    if (!number) return E_FAIL;
    ScaledDigits exact;
    if (const HRESULT result = FitDecimal(*number, exact); FAILED(result)) return result;
    value = DECIMAL{};
    value.scale = static_cast<BYTE>(exact.scale);
    value.sign = number->negative ? DECIMAL_NEG : 0;
    SetMantissa(value, exact.digits);
    return S_OK;
}

HRESULT ToNumber(std::wstring_view text, CY& value) {
    const auto number = ReadPlainNumber(text);
    if (!number || number->places > kCurrencyPlaces) return E_FAIL;
    Mantissa units = number->Digits();
    for (size_t places = number->places; places < kCurrencyPlaces; ++places) {
        units *= 10;
    }
    // The smallest amount is one unit further from zero than the largest.
    if (units > kCurrencyLimit - (number->negative ? 0 : 1)) return DISP_E_OVERFLOW;
    const auto magnitude = static_cast<ULONGLONG>(units);
    value.int64 = static_cast<LONGLONG>(number->negative ? 0 - magnitude : magnitude);
    return S_OK;
}

}  // namespace NeutralString

namespace SStringConvByLocale {

std::wstring Localize(std::wstring neutral, LCID locale) {
    if (const size_t point = neutral.find(L'.'); point != neutral.npos) {
        ReplaceWithSymbol(neutral, point, locale, LOCALE_SDECIMAL);
    }
    if (neutral.starts_with(L'-')) ReplaceWithSymbol(neutral, 0, locale, LOCALE_SNEGATIVESIGN);
    return neutral;
}

HRESULT FromString(std::wstring_view text, LCID locale, long long& value) {
    double real = 0;
    if (const HRESULT result = FromString(text, locale, real); FAILED(result)) return result;
    return real == std::trunc(real) ? VarI8FromR8(real, &value) : E_FAIL;
}

HRESULT FromString(std::wstring_view text, LCID locale, double& value) {
    const HRESULT result = VarR8FromStr(std::wstring(text).data(), locale, 0, &value);
    return SUCCEEDED(result) || result == DISP_E_OVERFLOW ? result : E_FAIL;
}

}  // namespace SStringConvByLocale
}  // namespace tarnel::Ombrel201
