// Fields and groups for tests to refer to.
#pragma once

#include "tests/support/testing.h"

namespace tarnel::test {

// The default suits callers that need no more than IKPLField; Column asks for IKPLDBField because
// it goes on to set a table alias.
template <class Interface = IKPLField>
ComPtr<Interface> NamedField(REFCLSID clsid, const wchar_t* name) {
    auto field = Create<Interface>(clsid);
    Check(field->put_Name(Bstr(name).Get()));
    return field;
}

inline ComPtr<IKPLField> Column(const wchar_t* alias, const wchar_t* name,
                                ZtFieldValueTypeEnum type = ztFieldValueTypeStringField, long length = 0) {
    auto field = NamedField<IKPLDBField>(CLSID_DBField, name);
    Check(field->put_TableAlias(Bstr(alias).Get()));
    Check(field->put_Type(type));
    Check(field->put_Length(length));
    return field;
}

inline ComPtr<IKPLGroup> GroupOn(const ComPtr<IKPLField>& field) {
    auto group = Create<IKPLGroup>(CLSID_Group);
    Check(group->put_ConditionField(field.Get()));
    return group;
}

// The period is a plain int so that tests can also pass numbers outside the enumeration, such as
// 12 or -1.
inline ComPtr<IKPLDateGroupOptions> DateOptions(int period) {
    auto options = Create<IKPLDateGroupOptions>(CLSID_DateGroupOptions);
    Check(options->put_DateCondition(static_cast<ZtDateConditionEnum>(period)));
    return options;
}

// Replaces the options of a group made by the overload above, which leaves them as the new group
// came with them.
inline ComPtr<IKPLGroup> GroupOn(const ComPtr<IKPLField>& field, int period) {
    auto group = GroupOn(field);
    Check(group->put_Options(DateOptions(period).Get()));
    return group;
}

}  // namespace tarnel::test
