// The text form of a group path: group numbers as in 0-2-5, or named segments as in /Country[USA]/Region[CA].
// A path that mixes the two, or has a negative number, does not read back; stored files have it so.
#pragma once

#include <string_view>
#include <vector>

#include "platform/com/variant.h"

namespace tarnel {

/// Null for an empty text. A segment that has no text form contributes none, but a decimal that has none
/// (VariantUtil::RequireValidDecimal) is raised E_INVALIDARG.
Bstr GroupPathToText(const std::vector<Variant>& segments);

/// Replaces the segments. False, leaving none, for a text with an empty segment or an unclosed bracket.
bool GroupPathFromText(std::vector<Variant>& segments, std::wstring_view text);

}  // namespace tarnel
