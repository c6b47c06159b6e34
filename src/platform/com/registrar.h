// Writes and removes registry entries from registrar scripts.
//
//     script := 'HKCR' '{' key... '}'
//     key    := ['NoRemove' | 'ForceRemove'] text ['=' 's' text] ['{' (key | value)... '}']
//     value  := 'val' text '=' 's' text
//
// A text is a word or stands in single quotes. Within it %NAME% is replaced, after the script has been split into
// words, so a replacement may hold any character.
#pragma once

#include <ole2.h>

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tarnel::com {

struct Replacement {
    std::wstring_view name;
    std::wstring value;
};

/// Runs a REGISTRY resource of this module, with the module's path as the further replacement "MODULE".
void RunRegistrarScript(UINT resourceId, bool registering, std::vector<Replacement> replacements);

/// Registering writes the keys, a ForceRemove key from scratch. Unregistering removes a ForceRemove key with all below
/// it, a NoRemove key never, and any other once it has no subkeys; what is not there is no failure.
///
/// Throws _com_error: the registry's failure, or E_INVALIDARG for a malformed script, which changes nothing.
void RunRegistrarText(std::wstring_view script, bool registering, std::span<const Replacement> replacements);

/// The identifier in braces, as the registry spells it.
std::wstring GuidText(REFGUID guid);

}  // namespace tarnel::com
