// Numbers and dates to and from text, in a locale or in the neutral form.
#pragma once

#include <ole2.h>

#include <string>
#include <string_view>

namespace tarnel {

/// As a locale, asks for the text that is written into files and is the same everywhere.
inline constexpr LCID kNeutralLocale = 0;

/// What stands in for the neutral locale in OLE Automation's conversions, which would take 0 for the user's.
inline constexpr LCID kAutomationNeutralLocale = 2057;

/// The parsers give E_FAIL for a text that they refuse, a number out of range included, and then leave `value` as it
/// was.
namespace LyFormat {

HRESULT ParseLong(std::wstring_view text, LCID locale, long& value);
HRESULT ParseULong(std::wstring_view text, LCID locale, unsigned long& value);
HRESULT ParseDouble(std::wstring_view text, LCID locale, double& value);

/// Only the neutral form can be read: any other locale gives E_NOTIMPL.
HRESULT ParseDateTime(std::wstring_view text, LCID locale, DATE& value);

}  // namespace LyFormat

namespace ValueFormat {

/// At most 15 significant digits and no trailing zeros, or "INF", "-INF" or "NaN".
std::wstring FormatDouble(LCID locale, double value);

}  // namespace ValueFormat
}  // namespace tarnel
