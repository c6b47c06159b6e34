#include "platform/ombrel/res_string.h"

#include <algorithm>

#include "platform/ombrel/number_text.h"

namespace tarnel::Ombrel201 {

std::wstring SResString::ToString() const {
    std::wstring text;
    std::wstring_view rest = pattern_;
    for (size_t mark = rest.find(L'%'); mark != rest.npos; mark = rest.find(L'%')) {
        text += rest.substr(0, mark);
        rest.remove_prefix(mark + ExpandMark(rest.substr(mark), text));
    }
    text += rest;
    return text;
}

size_t SResString::ExpandMark(std::wstring_view rest, std::wstring& text) const {
    const size_t end = std::min(rest.find_first_not_of(L"0123456789", 1), rest.size());
    long long number = 0;
    if (SUCCEEDED(NeutralString::ToNumber(rest.substr(1, end - 1), number)) && number >= 1 &&
        number <= std::ssize(arguments_)) {
        text += arguments_[number - 1];
        return end;
    }
    text += L'%';
    return rest.starts_with(L"%%") ? 2 : 1;
}

}  // namespace tarnel::Ombrel201
