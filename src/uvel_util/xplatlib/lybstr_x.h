// Comparing, joining and cutting texts. Letter case is that of A to Z alone, whatever the locale.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <string_view>

#include "platform/com/bstr.h"

namespace tarnel::LyBstr {

enum CompareOption { caseSensitive, caseInsensitive };

constexpr wchar_t FoldCase(wchar_t character) noexcept {
    return character >= L'A' && character <= L'Z' ? static_cast<wchar_t>(character - L'A' + L'a') : character;
}

/// Whether the texts are equal up to their first NUL. Null equals empty.
constexpr bool Compare(const wchar_t* a, const wchar_t* b, CompareOption option) noexcept {
    if (!a) a = L"";
    if (!b) b = L"";
    for (; *a == *b || (option == caseInsensitive && FoldCase(*a) == FoldCase(*b)); ++a, ++b) {
        if (*a == L'\0') return true;
    }
    return false;
}

/// Negative, zero or positive as `a` sorts before, with or after `b` by their code units, capitals counting as small
/// letters.
constexpr int CompareNoCase(std::wstring_view a, std::wstring_view b) noexcept {
    const size_t common = std::min(a.size(), b.size());
    for (size_t i = 0; i < common; ++i) {
        if (a[i] == b[i]) continue;
        if (const int difference = FoldCase(a[i]) - FoldCase(b[i])) return difference;
    }
    return (a.size() > common) - (b.size() > common);
}

namespace detail {

inline std::wstring_view ViewOf(const wchar_t* piece) noexcept {
    return TextOf(piece);
}

inline std::wstring_view ViewOf(std::wstring_view piece) noexcept {
    return piece;
}

inline std::wstring_view ViewOf(const Bstr& piece) noexcept {
    return piece.View();
}

Bstr Join(std::initializer_list<std::wstring_view> pieces);

}  // namespace detail

/// Joins pointers (null counts as empty), views, strings and Bstrs. The result is never null.
Bstr Concat(const auto&... pieces) {
    return detail::Join({detail::ViewOf(pieces)...});
}

// Below, a null text is the view that TextOf gives for a null pointer.

/// False for a null text and for an offset outside the text.
bool StartsWith(std::wstring_view text, std::wstring_view prefix, int offset = 0) noexcept;

/// The characters from `start` up to but not including `end`, which may be -1 for the end of the text. Null when
/// that range is empty or not within the text.
Bstr Substring(std::wstring_view text, int start, int end = -1);

/// The index of the first occurrence at or after `from` (negative counts as 0); -1 without one, and for a null text.
int Find(std::wstring_view text, std::wstring_view pattern, int from = 0) noexcept;
int Find(std::wstring_view text, wchar_t character, int from = 0) noexcept;

}  // namespace tarnel::LyBstr
