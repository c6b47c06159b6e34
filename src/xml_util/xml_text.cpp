/*
 * Checks a text one UTF-16 unit at a time and accepts surrogates only as whole pairs.
 */
#include "xml_util/xml_text.h"

#include "uvel_util/xplatlib/ly_error_x.h"

namespace tarnel::_xml_util {
namespace {

constexpr bool IsXmlCharacter(wchar_t c) {
    if (c < L' ') return c == L'\t' || c == L'\n' || c == L'\r';
    // Refuses 0xD800 to 0xDFFF even within a valid pair, so the caller looks for a pair before it
    // raises.
    return c < 0xD800 || (c >= 0xE000 && c <= 0xFFFD);
}

}  // namespace

void RequireXmlText(std::wstring_view text) {
    for (size_t i = 0; i < text.size(); ++i) {
        if (IsXmlCharacter(text[i])) continue;
        const bool startsPair = i + 1 < text.size() && IS_SURROGATE_PAIR(text[i], text[i + 1]);
        if (!startsPair) {
            LyError::ThrowError(E_INVALIDARG, L"The text holds a character that XML cannot represent.");
        }
        // Skips the low half, which would be refused by itself.
        ++i;
    }
}

}  // namespace tarnel::_xml_util
