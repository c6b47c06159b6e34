#include "uvel_util/xplatlib/lybstr_x.h"

#include "platform/ombrel/diagnostics.h"
#include "uvel_util/xplatlib/lybstrbuffer_x.h"

namespace tarnel::LyBstr {

using Ombrel201::SAssert;

Bstr detail::Join(std::initializer_list<std::wstring_view> pieces) {
    size_t length = 0;
    for (const std::wstring_view piece : pieces) {
        length += piece.size();
    }
    LyBstrBuffer buffer;
    buffer.Reserve(length);
    for (const std::wstring_view piece : pieces) {
        buffer.Append(piece);
    }
    return buffer.ToBstr();
}

bool StartsWith(std::wstring_view text, std::wstring_view prefix, int offset) noexcept {
    if (!text.data() || !SAssert(offset >= 0, "nOffset >= 0")) return false;
    SAssert(offset == 0 || offset < std::ssize(text), "nOffset == 0 || wcslen(pwsStr) > (size_t)nOffset");
    return offset <= std::ssize(text) && text.substr(offset).starts_with(prefix);
}

Bstr Substring(std::wstring_view text, int start, int end) {
    SAssert(text.data() != nullptr, "bsBuf != NULL");
    if (!SAssert(end == -1 || end > start, "nEndIndex == -1 || nEndIndex > nStartIndex")) return {};
    if (start < 0 || start >= std::ssize(text) || end > std::ssize(text)) return {};
    return Bstr(end == -1 ? text.substr(start) : text.substr(start, end - start));
}

int Find(std::wstring_view text, std::wstring_view pattern, int from) noexcept {
    if (!text.data() || !SAssert(std::ssize(text) >= from, "length() >= nFromIndex")) return -1;
    const size_t index = text.find(pattern, std::max(from, 0));
    return index == text.npos ? -1 : static_cast<int>(index);
}

int Find(std::wstring_view text, wchar_t character, int from) noexcept {
    return Find(text, std::wstring_view(&character, 1), from);
}

}  // namespace tarnel::LyBstr
