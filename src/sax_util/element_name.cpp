#include "sax_util/element_name.h"

#include "uvel_util/xplatlib/token_iterator.h"

namespace tarnel::_sax_util {
namespace {

/// Whether `path` is `ancestor` or lies below it.
bool IsAtOrBelow(std::wstring_view path, std::wstring_view ancestor) noexcept {
    return path.starts_with(ancestor) && (path.size() == ancestor.size() || path[ancestor.size()] == L'/');
}

}  // namespace

ElementName::ElementName(std::wstring_view name) : text_(name), whole_(name) {
    const size_t keyed = name.find(L"/[");
    SplitElementPath(name.substr(0, keyed));
    if (keyed != std::wstring_view::npos) ParseKeyedElementName(name.substr(0, keyed + 1), name.substr(keyed + 1));
}

void ElementName::SplitElementPath(std::wstring_view path) {
    const std::vector<std::wstring> pieces = SplitAt(path, {L"/"});
    if (pieces.size() > 1) outer_ = Bstr(pieces.front());
    item_ = Bstr(pieces.back());
}

void ElementName::ParseKeyedElementName(std::wstring_view itemPath, std::wstring_view keyAndValue) {
    const std::vector<std::wstring> pieces = SplitAt(keyAndValue, {L"[", L"]", L","});
    key_ = Bstr(pieces.front());
    value_ = Bstr(pieces.back());
    keyPath_ = std::wstring(itemPath) + pieces.front();
    valuePath_ = std::wstring(itemPath) + pieces.back();
}

bool ElementName::Answers(std::wstring_view path) const noexcept {
    if (!key_.IsNull()) return IsAtOrBelow(text_, path) || IsKeyPath(path) || IsValuePath(path);
    return outer_.IsNull() ? IsAtOrBelow(path, text_) : IsAtOrBelow(text_, path);
}

}  // namespace tarnel::_sax_util
