#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace tarnel::_xml_util {

struct EnumTag {
    long value;
    std::wstring_view tag;
};

/// Turns the values of one enumeration into the tags under which they are persisted, and back. Tags match exactly.
class CEnumXmlTag {
public:
    /// `unlisted`, when given, stands for every value without a tag and every text that is no tag.
    constexpr explicit CEnumXmlTag(std::span<const EnumTag> tags, std::optional<EnumTag> unlisted = {}) noexcept
        : tags_(tags), unlisted_(unlisted) {}

    /// Empty for a value without a tag.
    std::wstring_view ValueToTag(long value) const noexcept;
    long TagToValue(std::wstring_view tag, long fallback) const noexcept;

    /// The tags of the set flags in ascending order, joined by ", ". Bits without a tag are dropped.
    std::wstring FlagsToTags(long flags) const;
    /// Names that are no tag are ignored.
    long TagsToFlags(std::wstring_view text) const;

private:
    std::optional<long> Find(std::wstring_view tag) const noexcept;

    std::span<const EnumTag> tags_;
    std::optional<EnumTag> unlisted_;
};

}  // namespace tarnel::_xml_util
