#pragma once

#include <string>
#include <string_view>

#include "platform/com/bstr.h"

namespace tarnel {

/// Builds a text piece by piece, to be handed out as a BSTR.
class LyBstrBuffer {
public:
    void Reserve(size_t length) { text_.reserve(length); }

    void Append(std::wstring_view text) { text_ += text; }

    /// Appends up to the first NUL; null appends nothing.
    void AppendString(const wchar_t* text) { Append(TextOf(text)); }

    void AppendChar(wchar_t character) { text_ += character; }

    std::wstring_view View() const noexcept { return text_; }

    /// Never null.
    Bstr ToBstr() const { return Bstr(View()); }

private:
    std::wstring text_;
};

}  // namespace tarnel
