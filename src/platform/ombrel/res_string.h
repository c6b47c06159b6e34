#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tarnel::Ombrel201 {

/// A text with numbered placeholders: `(SResString(L"%1 - %2") << first << second).ToString()`.
/// "%%" is one percent sign; a percent sign that names no argument stays as it is.
class SResString {
public:
    explicit SResString(std::wstring_view pattern) : pattern_(pattern) {}

    /// Supplies the next argument.
    SResString& operator<<(std::wstring_view argument) {
        arguments_.emplace_back(argument);
        return *this;
    }

    std::wstring ToString() const;

private:
    /// Appends what the percent sign at the start of `rest` stands for, and gives the length that it has read.
    size_t ExpandMark(std::wstring_view rest, std::wstring& text) const;

    std::wstring pattern_;
    std::vector<std::wstring> arguments_;
};

}  // namespace tarnel::Ombrel201
