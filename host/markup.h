#pragma once

#include <string>
#include <string_view>

namespace tarnel::host {

inline constexpr wchar_t kRootElement[] = L"Object";

/// Builds XML text, without indentation, from which a parser reads back exactly the characters that went in.
/// A character that XML cannot hold, such as NUL or half a surrogate pair, raises E_INVALIDARG.
class Markup {
public:
    void Open(std::wstring_view name);

    /// Attributes follow Open directly.
    void Attribute(std::wstring_view name, std::wstring_view value);

    /// Takes over the attributes of a Markup that holds nothing else.
    void Attributes(const Markup& attributes) { text_ += attributes.text_; }

    void Text(std::wstring_view text);
    void CData(std::wstring_view text);

    /// An element without content is written as <name/>.
    void Close(std::wstring_view name);

    void Clear() noexcept;

    /// Hands over the text and starts afresh.
    std::wstring Take() noexcept;

private:
    void BeginContent();

    std::wstring text_;
    bool inStartTag_ = false;
};

}  // namespace tarnel::host
