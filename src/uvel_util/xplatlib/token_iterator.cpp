#include "uvel_util/xplatlib/token_iterator.h"

namespace tarnel {
namespace {

/// Takes the mark off the front of the text, if it is there.
bool Skip(std::wstring_view& text, std::wstring_view mark) noexcept {
    if (mark.empty() || !text.starts_with(mark)) return false;
    text.remove_prefix(mark.size());
    return true;
}

wchar_t TakeCharacter(std::wstring_view& text) noexcept {
    const wchar_t character = text.front();
    text.remove_prefix(1);
    return character;
}

}  // namespace

std::optional<TokenIterator::Token> TokenIterator::NextToken() {
    if (rest_.empty()) return std::nullopt;

    Token token;
    for (bool begun = false; !rest_.empty(); begun = true) {
        if (Skip(rest_, quoting_.quote)) {
            ReadQuotedStretch(token.text);
        } else if (const std::wstring_view separator = SeparatorAhead(); separator.empty()) {
            token.text += TakeCharacter(rest_);
        } else if (begun) {
            break;
        } else {
            rest_.remove_prefix(separator.size());
            return Token{std::wstring(separator), true};
        }
    }
    return token;
}

std::wstring TokenIterator::Quote(std::wstring_view text, Quoting quoting) {
    std::wstring quoted;
    quoted.reserve(text.size() + 2 * quoting.quote.size());
    quoted += quoting.quote;
    while (!text.empty()) {
        if (Skip(text, quoting.quote)) {
            quoted += quoting.escapedQuote;
        } else {
            quoted += TakeCharacter(text);
        }
    }
    quoted += quoting.quote;
    return quoted;
}

std::wstring_view TokenIterator::SeparatorAhead() const noexcept {
    for (const std::wstring_view separator : separators_) {
        if (!separator.empty() && rest_.starts_with(separator)) return separator;
    }
    return {};
}

void TokenIterator::ReadQuotedStretch(std::wstring& token) {
    while (!rest_.empty()) {
        if (Skip(rest_, quoting_.escapedQuote)) {
            token += quoting_.quote;
        } else if (Skip(rest_, quoting_.quote)) {
            return;
        } else {
            token += TakeCharacter(rest_);
        }
    }
}

std::vector<std::wstring> SplitAt(std::wstring_view text, std::vector<std::wstring_view> separators) {
    std::vector<std::wstring> pieces;
    TokenIterator tokens(text, std::move(separators));
    while (auto token = tokens.NextToken()) {
        if (!token->isSeparator) pieces.push_back(std::move(token->text));
    }
    return pieces;
}

}  // namespace tarnel
