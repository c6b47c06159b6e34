// Keeps a password from being read at a glance in a saved document. There is no key: this is not encryption.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tarnel::EncryptPasswordCodec {

/// A header with the length, then four printable characters for every three bytes. Throws std::length_error for more
/// than 16,777,215 bytes.
std::string EncodeBlock(std::string_view bytes);

/// Nothing when the text is no block.
std::optional<std::string> DecodeBlock(std::string_view text);

/// A version marker, then a block of the masked bytes. No bytes give no text.
std::string Encode(std::string_view bytes);

/// Also reads the two older forms: a block without a marker, and masked bytes as they are. Any text is at least the
/// latter, so this never fails.
std::string Decode(std::string_view text);

/// Encode and Decode for the UTF-8 bytes of a text. A clear text with half a surrogate pair, which has no UTF-8 form,
/// raises E_INVALIDARG: scrambled, it would come back as another text.
std::wstring Scramble(std::wstring_view clear);
std::wstring Unscramble(std::wstring_view scrambled);

}  // namespace tarnel::EncryptPasswordCodec
