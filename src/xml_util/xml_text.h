// What XML can carry of a text.
#pragma once

#include <string_view>

namespace tarnel::_xml_util {

/// Raises E_INVALIDARG unless XML 1.0 can hold every character of the text: no NUL, no other control character but
/// tab, LF and CR, no half of a surrogate pair, no U+FFFE or U+FFFF. Both paths check every text on its way out, so
/// that no save, whoever's host writes it, keeps part of a text and reports success.
void RequireXmlText(std::wstring_view text);

}  // namespace tarnel::_xml_util
