#include "host/markup.h"

#include <utility>

#include "xml_util/xml_text.h"

namespace tarnel::host {
namespace {

/// What stands for a character in an element's text, or null. A parser would turn a literal CR into LF.
constexpr const wchar_t* TextEscape(wchar_t c) {
    switch (c) {
    case L'&': return L"&amp;";
    case L'<': return L"&lt;";
    case L'>': return L"&gt;";
    case L'\r': return L"&#13;";
    default: return nullptr;
    }
}

/// The same in an attribute, where a parser would also turn a literal tab or LF into a space.
constexpr const wchar_t* AttributeEscape(wchar_t c) {
    switch (c) {
    case L'"': return L"&quot;";
    case L'\t': return L"&#9;";
    case L'\n': return L"&#10;";
    default: return TextEscape(c);
    }
}

template <auto EscapeOf>
void AppendEscaped(std::wstring& out, std::wstring_view text) {
    _xml_util::RequireXmlText(text);
    size_t copied = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (const wchar_t* escape = EscapeOf(text[i])) {
            out.append(text, copied, i - copied).append(escape);
            copied = i + 1;
        }
    }
    out.append(text, copied);
}

}  // namespace

void Markup::Open(std::wstring_view name) {
    BeginContent();
    (text_ += L'<') += name;
    inStartTag_ = true;
}

void Markup::Attribute(std::wstring_view name, std::wstring_view value) {
    text_.append(L" ").append(name).append(L"=\"");
    AppendEscaped<AttributeEscape>(text_, value);
    text_ += L'"';
}

void Markup::Text(std::wstring_view text) {
    if (text.empty()) return;
    BeginContent();
    AppendEscaped<TextEscape>(text_, text);
}

void Markup::CData(std::wstring_view text) {
    _xml_util::RequireXmlText(text);
    BeginContent();
    // A section cannot hold its own terminator, so it is cut in two between the "]]" and the ">".
    for (size_t cut = 0; (cut = text.find(L"]]>")) != std::wstring_view::npos; text.remove_prefix(cut + 2)) {
        text_.append(L"<![CDATA[").append(text, 0, cut + 2).append(L"]]>");
    }
    text_.append(L"<![CDATA[").append(text).append(L"]]>");
}

void Markup::Close(std::wstring_view name) {
    if (std::exchange(inStartTag_, false)) {
        text_ += L"/>";
    } else {
        text_.append(L"</").append(name) += L'>';
    }
}

void Markup::Clear() noexcept {
    text_.clear();
    inStartTag_ = false;
}

std::wstring Markup::Take() noexcept {
    return std::exchange(*this, {}).text_;
}

void Markup::BeginContent() {
    if (std::exchange(inStartTag_, false)) text_ += L'>';
}

}  // namespace tarnel::host
