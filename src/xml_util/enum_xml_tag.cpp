/*
 * Looks up tags and values by a linear search in which the first match wins, and turns to the
 * unlisted entry, if there is one, when nothing matches. Flag sets use the same table: they are
 * written as a list of tags and read back by splitting it at commas, trimming each piece and
 * joining the values found.
 */
#include "xml_util/enum_xml_tag.h"

#include <algorithm>
#include <cwctype>
#include <vector>

#include "uvel_util/xplatlib/token_iterator.h"

namespace tarnel::_xml_util {
namespace {

std::wstring_view Trimmed(std::wstring_view text) noexcept {
    while (!text.empty() && std::iswspace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && std::iswspace(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

}  // namespace

std::optional<long> CEnumXmlTag::Find(std::wstring_view tag) const noexcept {
    const auto found = std::ranges::find(tags_, tag, &EnumTag::tag);
    return found == tags_.end() ? std::nullopt : std::optional(found->value);
}

std::wstring_view CEnumXmlTag::ValueToTag(long value) const noexcept {
    const auto found = std::ranges::find(tags_, value, &EnumTag::value);
    return found != tags_.end() ? found->tag : unlisted_.value_or(EnumTag{}).tag;
}

long CEnumXmlTag::TagToValue(std::wstring_view tag, long fallback) const noexcept {
    return Find(tag).value_or(unlisted_ ? unlisted_->value : fallback);
}

std::wstring CEnumXmlTag::FlagsToTags(long flags) const {
    std::vector<EnumTag> ascending(tags_.begin(), tags_.end());
    std::ranges::sort(ascending, {}, &EnumTag::value);

    std::wstring text;
    for (const auto& [value, tag] : ascending) {
        // All bits of a value must still be set, and are then cleared. With tags for 1, 2 and 3,
        // flags of 3 give the tags of 1 and 2, not that of 3.
        if ((flags & value) != value) continue;
        flags &= ~value;
        text.append(text.empty() ? L"" : L", ").append(tag);
    }
    return text.empty() && unlisted_ ? std::wstring(unlisted_->tag) : text;
}

long CEnumXmlTag::TagsToFlags(std::wstring_view text) const {
    // Unset until a name is found, which keeps a found value of 0 apart from finding nothing.
    std::optional<long> flags;
    for (const std::wstring& piece : SplitAt(text, {L","})) {
        if (const auto value = Find(Trimmed(piece))) flags = flags.value_or(0) | *value;
    }
    return flags.value_or(unlisted_ ? unlisted_->value : 0);
}

}  // namespace tarnel::_xml_util
