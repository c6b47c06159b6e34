#include "objectmodels/lib/member_table.h"

#include <algorithm>

#include "xml_util/xml_names.h"

namespace tarnel {

Member Member::NotCompared() && {
    equals_ = nullptr;
    return std::move(*this);
}

Member Member::NotPersisted() && {
    element_ = nullptr;
    return std::move(*this);
}

MemberTable::MemberTable(std::initializer_list<Member> members) {
    Append(members);
}

MemberTable MemberTable::Then(std::initializer_list<Member> members) && {
    Append(members);
    return std::move(*this);
}

MemberTable MemberTable::CopiedInOrder(std::initializer_list<std::wstring_view> names) && {
    for (const std::wstring_view name : names) {
        std::ranges::stable_partition(members_, [&](const Member& member) { return member.name_ != name; });
    }
    return std::move(*this);
}

MemberTable MemberTable::WithoutVersion() && {
    versioned_ = false;
    return std::move(*this);
}

void MemberTable::Append(std::initializer_list<Member> members) {
    for (const Member& member : members) {
        members_.push_back(member);
        if (!member.element_) continue;
        elements_.push_back(member.element_.get());
        elementMap_.push_back(member.element_);
    }
}

void MemberTable::Copy(DataRecord& data, IUnknown& target, bool deep) const {
    for (const Member& member : members_) {
        if (member.copy_) member.copy_(data, target, deep);
    }
}

bool MemberTable::Compare(DataRecord& data, IUnknown& self, IUnknown& other) const {
    return std::ranges::all_of(
        members_, [&](const Member& member) { return !member.equals_ || member.equals_(data, self, other); });
}

void MemberTable::ExchangeXml(DataRecord& data, Element& element, _xml_util::Direction direction) const {
    const bool saving = direction == _xml_util::Direction::saving;
    // Loading leaves "version" alone: whoever created the object has read it.
    if (saving && versioned_) _xml_util::WriteVersionAttribute(element, _xml_util::kCurrentVersion);
    for (const MemberElement* member : elements_) {
        saving ? member->Save(data, element) : member->Load(data, element);
    }
}

}  // namespace tarnel
