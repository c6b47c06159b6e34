#include "objectmodels/tarnel/records/group_path_text.h"

#include <algorithm>
#include <string>

#include "uvel_util/xplatlib/variantutil_x.h"

namespace tarnel {
namespace {

constexpr wchar_t kNameSeparator = L'/';
constexpr wchar_t kNumberSeparator = L'-';

Variant NumberOrText(std::wstring_view segment) {
    long number = 0;
    return SUCCEEDED(LyFormat::ParseLong(segment, kNeutralLocale, number)) ? Variant(number) : Variant(Bstr(segment));
}

bool AppendSegments(std::vector<Variant>& segments, std::wstring_view text) {
    const bool named = text.starts_with(kNameSeparator);
    const wchar_t separator = named ? kNameSeparator : kNumberSeparator;
    // Looked for once and not for each segment, which keeps the parse linear.
    const size_t lastOpening = text.rfind(L'[');

    for (size_t start = named ? 1 : 0; start <= text.size();) {
        // While a bracket is still to open, the next "]" belongs to this segment, whatever separators come before it.
        const bool bracketed = lastOpening != text.npos && lastOpening >= start;
        const size_t searchFrom = bracketed ? text.find(L']', start) : start;
        if (searchFrom == text.npos) return false;

        const size_t end = std::min(text.find(separator, searchFrom), text.size());
        const std::wstring_view segment = text.substr(start, end - start);
        if (segment.empty()) return false;
        segments.push_back(named ? Variant(Bstr(segment)) : NumberOrText(segment));
        start = end + 1;
    }
    return true;
}

}  // namespace

Bstr GroupPathToText(const std::vector<Variant>& segments) {
    std::wstring text;
    for (const Variant& segment : segments) {
        if (segment.vt == VT_BSTR) {
            text += kNameSeparator;
            text += TextOf(segment.bstrVal);
            continue;
        }
        // Any other segment without a text leaves its place empty, but a decimal that has none is refused: its place
        // would read back as another path.
        if (segment.vt == VT_DECIMAL) VariantUtil::RequireValidDecimal(segment.decVal);
        if (std::wstring formatted; SUCCEEDED(VariantUtil::FormatVariant(segment, formatted))) text += formatted;
        if (&segment != &segments.back()) text += kNumberSeparator;
    }
    return Bstr::NullIfEmpty(text);
}

bool GroupPathFromText(std::vector<Variant>& segments, std::wstring_view text) {
    segments.clear();
    if (text.empty() || AppendSegments(segments, text)) return true;
    segments.clear();
    return false;
}

}  // namespace tarnel
