#include "uvel_util/xplatlib/password_codec.h"

#include <windows.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <stdexcept>

#include "uvel_util/xplatlib/ly_error_x.h"

namespace tarnel::EncryptPasswordCodec {
namespace {

// Stored documents depend on every one of these constants.
constexpr char kVersionMarker = '#';
constexpr char kFirstDigit = '?';  // The 64 digits run from here to '~', and none needs escaping in XML.
constexpr size_t kCurrentMaskOffset = 53;
constexpr size_t kOlderMaskOffset = 0;
constexpr auto kMask = [] {
    std::array<char, 128> mask{};
    uint32_t state = 0x54524E4C;
    for (char& byte : mask) {
        state = state * 1664525 + 1013904223;
        byte = static_cast<char>(state >> 24);
    }
    return mask;
}();

constexpr size_t kGroupBytes = 3;
constexpr size_t kGroupDigits = 4;
constexpr size_t kMaxBytes = 0xFFFFFF;

/// Its own inverse.
std::string Mask(std::string bytes, size_t offset) {
    for (char& byte : bytes) {
        byte ^= kMask[offset++ % kMask.size()];
    }
    return bytes;
}

size_t BlockLength(size_t byteCount) noexcept {
    return kGroupDigits * (1 + (byteCount + kGroupBytes - 1) / kGroupBytes);
}

bool IsDigit(char character) noexcept {
    return character >= kFirstDigit && character < kFirstDigit + 64;
}

void WriteGroup(size_t bits, std::string& text) {
    for (const int shift : {18, 12, 6, 0}) {
        text += static_cast<char>(kFirstDigit + (bits >> shift & 63));
    }
}

size_t ReadGroup(std::string_view text, size_t position) {
    size_t bits = 0;
    for (const char digit : text.substr(position, kGroupDigits)) {
        bits = bits << 6 | (digit - kFirstDigit);
    }
    return bits;
}

/// With WC_ERR_INVALID_CHARS a text that has half a surrogate pair gives no bytes, where otherwise the half would
/// become U+FFFD.
std::string ToUtf8(std::wstring_view text, DWORD flags = 0) {
    constexpr size_t kMostBytesPerCodeUnit = 3;
    std::string bytes(kMostBytesPerCodeUnit * text.size(), '\0');
    bytes.resize(WideCharToMultiByte(CP_UTF8, flags, text.data(), static_cast<int>(text.size()), bytes.data(),
                                     static_cast<int>(bytes.size()), nullptr, nullptr));
    return bytes;
}

std::wstring FromUtf8(std::string_view bytes) {
    std::wstring text(bytes.size(), L'\0');
    text.resize(MultiByteToWideChar(CP_UTF8, 0, bytes.data(), static_cast<int>(bytes.size()), text.data(),
                                    static_cast<int>(text.size())));
    return text;
}

}  // namespace

std::string EncodeBlock(std::string_view bytes) {
    if (bytes.size() > kMaxBytes) throw std::length_error("too long to be scrambled");

    std::string text;
    text.reserve(BlockLength(bytes.size()));
    WriteGroup(bytes.size(), text);
    for (size_t start = 0; start < bytes.size(); start += kGroupBytes) {
        size_t bits = 0;
        for (size_t i = start; i < start + kGroupBytes; ++i) {
            bits = bits << 8 | (i < bytes.size() ? static_cast<BYTE>(bytes[i]) : 0);
        }
        WriteGroup(bits, text);
    }
    return text;
}

std::optional<std::string> DecodeBlock(std::string_view text) {
    if (!std::ranges::all_of(text, IsDigit)) return std::nullopt;
    const size_t byteCount = ReadGroup(text, 0);
    if (text.size() != BlockLength(byteCount)) return std::nullopt;

    std::string bytes;
    for (size_t start = kGroupDigits; start < text.size(); start += kGroupDigits) {
        const size_t bits = ReadGroup(text, start);
        bytes += {static_cast<char>(bits >> 16), static_cast<char>(bits >> 8), static_cast<char>(bits)};
    }
    bytes.resize(byteCount);
    return bytes;
}

std::string Encode(std::string_view bytes) {
    if (bytes.empty()) return {};
    return kVersionMarker + EncodeBlock(Mask(std::string(bytes), kCurrentMaskOffset));
}

std::string Decode(std::string_view text) {
    if (text.starts_with(kVersionMarker)) {
        if (const auto bytes = DecodeBlock(text.substr(1))) return Mask(*bytes, kCurrentMaskOffset);
    }
    return Mask(DecodeBlock(text).value_or(std::string(text)), kOlderMaskOffset);
}

std::wstring Scramble(std::wstring_view clear) {
    const std::string bytes = ToUtf8(clear, WC_ERR_INVALID_CHARS);
    if (bytes.empty() && !clear.empty()) {
        LyError::ThrowError(E_INVALIDARG, L"The password holds half a surrogate pair, which UTF-8 cannot carry.");
    }
    return FromUtf8(Encode(bytes));
}

std::wstring Unscramble(std::wstring_view scrambled) {
    return FromUtf8(Decode(ToUtf8(scrambled)));
}

}  // namespace tarnel::EncryptPasswordCodec
