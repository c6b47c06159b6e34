// Base64 with the standard alphabet of RFC 4648.
#pragma once

#include <windows.h>

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tarnel {

/// Padded with "=", without line breaks.
std::wstring Base64Encode(std::span<const BYTE> bytes);

/// White space is passed over. Nothing for any other text that is not whole, padded groups of the alphabet.
std::optional<std::vector<BYTE>> Base64Decode(std::wstring_view text);

}  // namespace tarnel
