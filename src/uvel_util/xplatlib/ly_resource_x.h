// Texts from the module's string table; resources/string_ids.h names their identifiers.
#pragma once

#include <string>

#include "platform/com/bstr.h"

namespace tarnel::LyError {

/// Empty when there is no such text.
std::wstring LoadResourceText(LCID locale, UINT id);

/// Null when there is no such text.
Bstr LoadResourceString(LCID locale, UINT id);

/// The same in the locale that is in force on the thread, for an object under construction, which has no caller to ask.
Bstr LoadResourceString(UINT id);

}  // namespace tarnel::LyError
