/*
 * Damages a text at random, with a generator set up from the seed and the input's number, so that
 * the same pair gives the same damage again. Damage applies one to four changes in a row to one
 * string, each working on what the one before left. It sets the bound on length first, because
 * Splice, RenameElement and Repeat measure their growth against it. The choices all come from
 * Below, so one draw added, dropped or moved can change what a known seed and input number give.
 */
#include "tests/robustness/mutator.h"

#include <algorithm>

namespace tarnel::test {
namespace {

/// Ids that a context knows, that it does not, and that do not convert.
const std::vector<std::wstring> kIds = {L"0", L"1", L"2", L"3", L"5", L"-1", L"2147483648", L"1e3", L"x", L""};

/// Characters that mean something to one of the parsers.
constexpr std::wstring_view kTelling = L"<>&;\"'=/-[],.:# 0123456789\r\n\t\x00A0\xFEFF\xD800\xDC00\xFFFF";

}  // namespace

// Multiplying spreads neighbouring input numbers over all 64 bits, and input 0 leaves the seed as
// it is. An input depends on no other input's draws, so a long round can be resumed at one number.
Mutator::Mutator(const Vocabulary& vocabulary, std::uint64_t seed, std::uint64_t input)
    : vocabulary_(vocabulary), random_(seed ^ (input * 0x9E3779B97F4A7C15ULL)) {}

std::wstring Mutator::Damage(std::wstring text) {
    // A seed text longer than the bound raises it to its own length, so the final cut does not
    // shorten a text that has not grown.
    longest_ = std::max(kLongestInput, text.size());
    // Half the inputs keep their markup whole, so that the parsers let them through to the library.
    const bool keepsMarkup = Below(2) != 0;
    for (std::size_t damages = 1 + Below(4); damages > 0; --damages) {
        if (keepsMarkup) {
            switch (Below(4)) {
            case 0: RenameElement(text); break;
            case 1: SwapAttributeValue(text, L" xsi:type=\"", vocabulary_.typeNames); break;
            case 2: SwapAttributeValue(text, Below(2) ? L" id=\"" : L" content-id=\"", kIds); break;
            default: ChangeText(text); break;
            }
            continue;
        }
        switch (Below(8)) {
        case 0: Cut(text); break;
        case 1:
        case 2: Splice(text); break;
        case 3: RenameElement(text); break;
        case 4: SwapAttributeValue(text, L" xsi:type=\"", vocabulary_.typeNames); break;
        case 5: SwapAttributeValue(text, Below(2) ? L" id=\"" : L" content-id=\"", kIds); break;
        case 6: ChangeCharacters(text); break;
        default: Repeat(text); break;
        }
    }
    // A swapped value or a changed text may have taken the input a few characters past its bound.
    if (text.size() > longest_) text.resize(longest_);
    return text;
}

// Gives a number from 0 to bound - 1. A bound of 0 gives 0 without a draw, since bound - 1 would
// wrap round.
std::size_t Mutator::Below(std::size_t bound) {
    return bound ? std::uniform_int_distribution<std::size_t>(0, bound - 1)(random_) : 0;
}

// The start may be the very end, which gives an empty piece, and a short length that runs past the
// end is clipped by substr. The result is a view, so the text must outlive it.
std::wstring_view Mutator::PieceOf(std::wstring_view text) {
    const std::size_t start = Below(text.size() + 1);
    // Mostly short pieces, sometimes whole elements.
    const std::size_t length = Below(2) ? Below(16) : Below(text.size() - start + 1);
    return text.substr(start, length);
}

// A swapped value can leave the text over the bound between two damages; the test keeps the
// subtraction from wrapping to a huge room.
std::size_t Mutator::RoomIn(const std::wstring& text) const {
    return text.size() < longest_ ? longest_ - text.size() : 0;
}

void Mutator::Cut(std::wstring& text) {
    if (Below(2)) {
        text.resize(Below(text.size() + 1));
    } else {
        const std::size_t start = Below(text.size() + 1);
        text.erase(start, Below(text.size() - start + 1));
    }
}

void Mutator::Splice(std::wstring& text) {
    const auto& donors = vocabulary_.donors;
    // A copy, because the donor may be the text itself, which the replacement changes while the
    // piece views the donor.
    const std::wstring donor = donors.empty() || Below(2) ? text : donors[Below(donors.size())];
    const std::size_t at = Below(text.size() + 1);
    const std::size_t replaced = Below(2) ? 0 : Below(std::min<std::size_t>(text.size() - at, 64) + 1);
    // The replaced characters make room too: 10 below the bound with 5 replaced, up to 15 may go
    // in, which ends exactly at the bound.
    text.replace(at, replaced, PieceOf(donor).substr(0, RoomIn(text) + replaced));
}

void Mutator::RenameElement(std::wstring& text) {
    // A name ends at the next '<' as well, so that finding the names takes one pass over the text.
    std::vector<std::wstring_view> names;
    for (std::size_t open = text.find(L'<'); open != std::wstring::npos; open = text.find(L'<', open + 1)) {
        const std::size_t end = text.find_first_of(L" /><", open + 1);
        if (end != std::wstring::npos && end > open + 1 && text[end] != L'<' && text[open + 1] != L'/') {
            names.push_back(std::wstring_view(text).substr(open + 1, end - open - 1));
        }
    }
    if (names.size() < 2) return;
    // A name stands in the list once for each opening tag, so frequent names are chosen more
    // often. Both draws may give the same name, and then the text stays as it was.
    const std::wstring from(names[Below(names.size())]);
    const std::wstring to(names[Below(names.size())]);
    const auto isFrom = [&](std::size_t name) {
        const std::size_t end = name + from.size();
        // The character after the name must end it, so that renaming b leaves `<bc/>` alone.
        return text.compare(name, from.size(), from) == 0 && end < text.size() &&
               std::wstring_view(L" >/").find(text[end]) != std::wstring_view::npos;
    };

    // In one pass, so that the time is in proportion to the text however many elements it renames.
    std::wstring renamed;
    renamed.reserve(text.size());
    std::size_t copied = 0;
    std::size_t length = text.size();
    for (std::size_t open = text.find(L'<'); open != std::wstring::npos; open = text.find(L'<', open + 1)) {
        const std::size_t name = text.compare(open + 1, 1, L"/") == 0 ? open + 2 : open + 1;
        if (!isFrom(name)) continue;
        // The length is what the finished text would have. At the bound the renaming stops, and
        // the tags not yet reached keep their old name.
        if (length - from.size() + to.size() > longest_) break;
        length = length - from.size() + to.size();
        // With b renamed to c, `<b>1</b>` is built as `<` and c, then `>1</` and c, and the rest
        // after the loop adds `>`.
        renamed.append(text, copied, name - copied).append(to);
        copied = name + from.size();
    }
    text = renamed.append(text, copied);
}

// The attribute is given with its leading space and opening quote: the value starts right after
// the match, and ` id="` does not match inside ` content-id="`. Without a match or a value to put
// in, random characters are changed instead; a value with no closing quote is left alone.
void Mutator::SwapAttributeValue(std::wstring& text, std::wstring_view attribute,
                                 const std::vector<std::wstring>& values) {
    std::vector<std::size_t> starts;
    for (std::size_t at = text.find(attribute); at != std::wstring::npos; at = text.find(attribute, at + 1)) {
        starts.push_back(at + attribute.size());
    }
    if (starts.empty() || values.empty()) return ChangeCharacters(text);
    const std::size_t start = starts[Below(starts.size())];
    const std::size_t end = text.find(L'"', start);
    if (end == std::wstring::npos) return;
    text.replace(start, end - start, values[Below(values.size())]);
}

void Mutator::ChangeCharacters(std::wstring& text) {
    if (text.empty()) {
        text.push_back(kTelling[Below(kTelling.size())]);
        return;
    }
    for (std::size_t changes = 1 + Below(4); changes > 0; --changes) {
        wchar_t& character = text[Below(text.size())];
        switch (Below(3)) {
        case 0: character = kTelling[Below(kTelling.size())]; break;
        // Flips one of the 16 bits: bit 5 turns `a` (0x61) into `A` (0x41).
        case 1: character = static_cast<wchar_t>(character ^ (1U << Below(16))); break;
        default: character = static_cast<wchar_t>(Below(0x10000)); break;
        }
    }
}

void Mutator::ChangeText(std::wstring& text) {
    std::vector<std::size_t> texts;
    for (std::size_t end = text.find(L'>'); end != std::wstring::npos; end = text.find(L'>', end + 1)) {
        // A text starts after a `>` that neither ends the input nor stands right before a `<`. In
        // `<c>2</c>` it starts at 3 and runs to the `<` at 4, so its length is 1.
        if (end + 1 < text.size() && text[end + 1] != L'<') texts.push_back(end + 1);
    }
    if (texts.empty()) return ChangeCharacters(text);
    const std::size_t start = texts[Below(texts.size())];
    const std::size_t length = std::min(text.find(L'<', start), text.size()) - start;
    // A text of another kind: a number, a tag, nothing, or what was there with a character changed.
    constexpr std::wstring_view kReplacements[] = {
        L"", L"-1", L"2147483648", L"1e308", L"NaN", L"true", L"x", L"-INF", L"1-2", L"/A[x]", L"1900-1-1T0:0:0.0"};
    if (Below(2)) {
        text.replace(start, length, kReplacements[Below(std::size(kReplacements))]);
    } else if (length > 0) {
        text[start + Below(length)] = kTelling[Below(kTelling.size())];
    }
}

void Mutator::Repeat(std::wstring& text) {
    const std::size_t start = Below(text.size() + 1);
    const std::wstring piece(PieceOf(std::wstring_view(text).substr(start)));
    std::wstring repeated;
    std::size_t times = 1 + Below(Below(2) ? 4 : 300);
    // Whole repeats only, as many as fit: a room of 1,000 takes a piece of 15 characters 66 times.
    // With no room nothing is inserted, and an empty piece must not reach the division.
    if (!piece.empty()) times = std::min(times, RoomIn(text) / piece.size());
    for (; times > 0; --times)
        repeated += piece;
    text.insert(start, repeated);
}

}  // namespace tarnel::test
