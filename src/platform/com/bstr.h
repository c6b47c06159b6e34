#pragma once

#include <ole2.h>

#include <string_view>
#include <utility>

namespace tarnel {

/// The text up to the first NUL; empty for a null pointer.
inline std::wstring_view TextOf(const wchar_t* text) noexcept {
    return text ? std::wstring_view(text) : std::wstring_view();
}

/// The whole string that the length prefix gives, embedded NULs included; empty for a null pointer.
inline std::wstring_view WholeTextOf(BSTR text) noexcept {
    return text ? std::wstring_view(text, SysStringLen(text)) : std::wstring_view();
}

/// A caller's text without a last NUL, which a length that counts the terminator leaves; empty for a null pointer.
inline std::wstring_view ArgumentText(BSTR text) noexcept {
    std::wstring_view whole = WholeTextOf(text);
    if (whole.ends_with(L'\0')) whole.remove_suffix(1);
    return whole;
}

/// Owns a BSTR. Null and empty are kept apart, because callers can tell them apart. Throws std::bad_alloc.
class Bstr {
public:
    Bstr() noexcept = default;

    /// Copies up to the first NUL; null stays null.
    explicit Bstr(const wchar_t* text) : text_(text ? Allocate(text) : nullptr) {}

    /// Copies exactly these characters; never null.
    explicit Bstr(std::wstring_view text) : text_(Allocate(text)) {}

    Bstr(const Bstr& other) : Bstr(Copy(other.text_)) {}
    Bstr(Bstr&& other) noexcept : text_(other.Detach()) {}

    ~Bstr() {
        if (text_) SysFreeString(text_);
    }

    Bstr& operator=(Bstr other) noexcept {
        std::swap(text_, other.text_);
        return *this;
    }

    /// Copies a BSTR at its full length, embedded NULs included; null stays null.
    static Bstr Copy(BSTR text) { return text ? Bstr(WholeTextOf(text)) : Bstr(); }

    /// A copy of the text, or null when it is empty: how the library hands out most of its texts.
    static Bstr NullIfEmpty(std::wstring_view text) { return text.empty() ? Bstr() : Bstr(text); }

    static Bstr Attach(BSTR text) noexcept {
        Bstr owner;
        owner.text_ = text;
        return owner;
    }

    [[nodiscard]] BSTR Detach() noexcept { return std::exchange(text_, nullptr); }

    BSTR Get() const noexcept { return text_; }

    /// Frees the string and offers the pointer as an out argument.
    BSTR* Put() noexcept {
        *this = Bstr();
        return &text_;
    }

    bool IsNull() const noexcept { return text_ == nullptr; }
    bool IsEmpty() const noexcept { return text_ == nullptr || *text_ == L'\0'; }

    /// The text up to the first NUL.
    std::wstring_view View() const noexcept { return TextOf(text_); }

    /// The whole string, embedded NULs included.
    std::wstring_view WholeView() const noexcept { return WholeTextOf(text_); }

private:
    static BSTR Allocate(std::wstring_view text);

    BSTR text_ = nullptr;
};

}  // namespace tarnel
