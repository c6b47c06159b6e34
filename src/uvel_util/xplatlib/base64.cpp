#include "uvel_util/xplatlib/base64.h"

#include <array>

namespace tarnel {
namespace {

constexpr std::wstring_view kAlphabet = L"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr signed char kNoDigit = -1;

constexpr auto kDigits = [] {
    std::array<signed char, 128> digits{};
    digits.fill(kNoDigit);
    for (signed char digit = 0; const wchar_t character : kAlphabet) {
        digits[character] = digit++;
    }
    return digits;
}();

}  // namespace

std::wstring Base64Encode(std::span<const BYTE> bytes) {
    const size_t length = (bytes.size() + 2) / 3 * 4;
    std::wstring text;
    text.reserve(length);
    unsigned bits = 0;
    int pending = 0;
    for (const BYTE byte : bytes) {
        bits = bits << 8 | byte;
        for (pending += 8; pending >= 6; pending -= 6) {
            text += kAlphabet[bits >> (pending - 6) & 63];
        }
    }
    if (pending > 0) text += kAlphabet[bits << (6 - pending) & 63];
    text.resize(length, L'=');
    return text;
}

std::optional<std::vector<BYTE>> Base64Decode(std::wstring_view text) {
    std::vector<BYTE> bytes;
    bytes.reserve(text.size() / 4 * 3);
    unsigned bits = 0;
    int pending = 0;
    size_t padding = 0;
    for (const wchar_t character : text) {
        if (character == L' ' || character == L'\t' || character == L'\r' || character == L'\n') continue;
        if (character == L'=') {
            ++padding;
            continue;
        }
        if (padding > 0 || character >= kDigits.size() || kDigits[character] == kNoDigit) return std::nullopt;
        bits = bits << 6 | kDigits[character];
        pending += 6;
        if (pending < 8) continue;
        pending -= 8;
        bytes.push_back(static_cast<BYTE>(bits >> pending));
    }
    // A group of three digits leaves two bits over and takes one "="; a group of two leaves four and takes two.
    if (padding > 2 || pending != static_cast<int>(padding) * 2) return std::nullopt;
    return bytes;
}

}  // namespace tarnel
