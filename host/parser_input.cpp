#include "host/parser_input.h"

#include <algorithm>
#include <string>

#include "uvel_util/xplatlib/ly_error_x.h"

namespace tarnel::host {
namespace {

constexpr wchar_t kByteOrderMark = 0xFEFF;
constexpr std::wstring_view kCDataStart = L"<![CDATA[";
constexpr std::wstring_view kCDataEnd = L"]]>";

/// Unicode sets the characters from U+FDD0 aside for a program's internal use.
wchar_t CharacterAbsentFrom(std::wstring_view text) {
    wchar_t candidate = 0xFDD0;
    while (candidate < 0xFDEF && text.find(candidate) != std::wstring_view::npos) {
        ++candidate;
    }
    return candidate;
}

/// Removes the text up to and including `end` from `rest`, and returns it.
std::wstring_view TakeThrough(std::wstring_view& rest, std::wstring_view end) {
    const size_t found = rest.find(end);
    if (found == std::wstring_view::npos) LyError::ThrowError(E_FAIL, L"The text is not well-formed XML.");
    const std::wstring_view taken = rest.substr(0, found + end.size());
    rest.remove_prefix(taken.size());
    return taken;
}

template <class IsEnd>
std::wstring_view TakeUntil(std::wstring_view& rest, IsEnd isEnd) {
    // The first character is taken untested, so `rest` must not be empty and every call makes
    // progress. With & as an end, "a & b" is taken as "a " and then "& b".
    const std::wstring_view taken(rest.begin(), std::find_if(rest.begin() + 1, rest.end(), isEnd));
    rest.remove_prefix(taken.size());
    return taken;
}

void AppendCDataAsText(std::wstring& out, std::wstring_view section) {
    // Escaped text means the same outside a section. It goes straight to `out`, so a reference
    // spelled out in a section is not taken by Prepare for a carriage return.
    section.remove_prefix(kCDataStart.size());
    section.remove_suffix(kCDataEnd.size());
    for (const wchar_t c : section) {
        switch (c) {
        case L'&': out += L"&amp;"; break;
        case L'<': out += L"&lt;"; break;
        case L'>': out += L"&gt;"; break;
        default: out += c;
        }
    }
}

void AppendMarkup(std::wstring& out, std::wstring_view& rest) {
    // Sections and comments also begin with the two characters that the last test takes for a
    // declaration, so they have to be recognised first.
    if (rest.starts_with(kCDataStart)) {
        AppendCDataAsText(out, TakeThrough(rest, kCDataEnd));
    } else if (rest.starts_with(L"<!--")) {
        TakeThrough(rest, L"-->");
    } else if (rest.starts_with(L"<?")) {
        TakeThrough(rest, L"?>");  // among them the XML declaration, whose encoding no longer applies
    } else if (rest.starts_with(L"<!")) {
        LyError::ThrowError(E_FAIL, L"A document type declaration is not allowed.");
    } else {
        // After the name in a tag, a line break means nothing.
        if (rest.starts_with(L"</")) out += TakeThrough(rest, L"<");
        // In an end tag, the slash is now the first character and therefore does not end the name.
        // What follows the name, attributes included, is copied by Prepare like text.
        out += TakeUntil(rest, [](wchar_t c) { return c <= L' ' || c == L'/' || c == L'>'; });
        out += L'\n';
    }
}

/// As XML prescribes: CR LF and a lone CR both mean LF.
void NormalizeLineEnds(std::wstring& text) {
    size_t length = 0;
    wchar_t previous = 0;
    for (const wchar_t c : text) {
        // Compares with the original character, not the converted one: CR LF LF becomes two line
        // feeds. Writing never overtakes reading, so the text can be changed in place.
        if (c != L'\n' || previous != L'\r') text[length++] = c == L'\r' ? L'\n' : c;
        previous = c;
    }
    text.resize(length);
}

std::wstring Prepare(std::wstring_view rest, wchar_t standIn) {
    std::wstring out;
    out.reserve(rest.size() + rest.size() / 8);
    // The mark tells the parser that the stream is UTF-16, now that the XML declaration is gone.
    // One that is already there is copied with the text.
    if (!rest.starts_with(kByteOrderMark)) out += kByteOrderMark;
    while (!rest.empty()) {
        if (rest.front() == L'<') {
            AppendMarkup(out, rest);
        } else if (rest.starts_with(L"&#13;") || rest.starts_with(L"&#xD;") || rest.starts_with(L"&#xd;")) {
            TakeThrough(rest, L";");
            out += standIn;
        } else {
            out += TakeUntil(rest, [](wchar_t c) { return c == L'<' || c == L'&'; });
        }
    }
    NormalizeLineEnds(out);
    return out;
}

}  // namespace

ParserInput::ParserInput(std::wstring_view xml) : standIn_(CharacterAbsentFrom(xml)) {
    const std::wstring text = Prepare(xml, standIn_);
    Check(CreateStreamOnHGlobal(nullptr, TRUE, stream_.Put()));
    Check(stream_->Write(text.data(), static_cast<ULONG>(text.size() * sizeof(wchar_t)), nullptr));
    // Writing leaves the position at the end, where the parser would find nothing to read.
    Check(stream_->Seek({}, STREAM_SEEK_SET, nullptr));
}

void ParserInput::Restore(std::span<wchar_t> text) const noexcept {
    std::ranges::replace(text, standIn_, L'\r');
}

}  // namespace tarnel::host
