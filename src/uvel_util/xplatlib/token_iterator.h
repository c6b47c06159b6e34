#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarnel {

/// How a stretch of text is kept from being split. Without a quote nothing is.
struct Quoting {
    std::wstring_view quote;
    std::wstring_view escapedQuote;  ///< Stands for one quote within a quoted stretch.
};

inline constexpr Quoting kDoubleQuotes{L"\"", L"\"\""};

/// Splits a text at separators, which come back as tokens of their own. Nothing is trimmed, and only a quoted stretch
/// can make an empty token. It keeps views of the texts that it is given.
class TokenIterator {
public:
    struct Token {
        std::wstring text;
        bool isSeparator = false;
    };

    /// Where two separators match, the first in the list wins. An empty one never matches.
    TokenIterator(std::wstring_view text, std::vector<std::wstring_view> separators, Quoting quoting = {})
        : rest_(text), separators_(std::move(separators)), quoting_(quoting) {}

    /// Nothing at the end of the text. A quote may open anywhere in a token, and one left open runs to the end.
    std::optional<Token> NextToken();

    /// The text in the form that comes back from NextToken whole.
    static std::wstring Quote(std::wstring_view text, Quoting quoting = kDoubleQuotes);

private:
    /// The separator at the front of the rest; empty when there is none.
    std::wstring_view SeparatorAhead() const noexcept;

    void ReadQuotedStretch(std::wstring& token);

    std::wstring_view rest_;
    std::vector<std::wstring_view> separators_;
    Quoting quoting_;
};

/// The pieces between the separators, none of them empty.
std::vector<std::wstring> SplitAt(std::wstring_view text, std::vector<std::wstring_view> separators);

}  // namespace tarnel
