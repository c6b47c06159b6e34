#include "tests/objectmodels/tarnel/fields/sample_fields.h"
#include "tests/support/xml_testing.h"

namespace tarnel::test {
namespace {

ComPtr<IKPLField> FieldOf(ZtFieldValueTypeEnum type) {
    return Column(L"Orders", L"Placed", type);
}

ComPtr<IKPLGroupOptions> OptionsOf(const ComPtr<IKPLGroup>& group) {
    return Fetch(group, &IKPLGroup::get_Options);
}

bool HasPlainOptions(const ComPtr<IKPLGroup>& group) {
    return Fetch(OptionsOf(group), &IKPLGroupOptions::get_ClassName) == L"BrimvaleReports.GroupOptions";
}

TEST(Group, GetsOptionsThatFitItsFirstField) {
    EXPECT_FALSE(OptionsOf(GroupOn(nullptr)));
    EXPECT_TRUE(Equal(DateOptions(ztDateConditionDaily), OptionsOf(GroupOn(FieldOf(ztFieldValueTypeDateField)))));
    EXPECT_TRUE(Equal(DateOptions(ztDateConditionDaily), OptionsOf(GroupOn(FieldOf(ztFieldValueTypeDateTimeField)))));
    EXPECT_TRUE(Equal(DateOptions(ztDateConditionHour), OptionsOf(GroupOn(FieldOf(ztFieldValueTypeTimeField)))));
    EXPECT_TRUE(HasPlainOptions(GroupOn(FieldOf(ztFieldValueTypeBooleanField))));

    const auto date = FieldOf(ztFieldValueTypeDateField);
    const Patch denied = DenyType(date);
    EXPECT_TRUE(HasPlainOptions(GroupOn(date)));
}

TEST(Group, NeverReplacesOptionsThatItHas) {
    const auto group = GroupOn(FieldOf(ztFieldValueTypeStringField));
    const auto options = OptionsOf(group);
    const auto time = FieldOf(ztFieldValueTypeTimeField);
    group->put_ConditionField(nullptr);
    group->put_ConditionField(time.Get());
    EXPECT_EQ(OptionsOf(group), options);

    group->put_Options(nullptr);
    group->put_ConditionField(time.Get());
    EXPECT_TRUE(Equal(DateOptions(ztDateConditionHour), OptionsOf(group)));
}

TEST(Group, WithoutOptionsGainsNoneFromACopyOrALoad) {
    const auto group = GroupOn(FieldOf(ztFieldValueTypeDateField));
    group->put_Options(nullptr);
    EXPECT_FALSE(OptionsOf(CloneOf(group)));

    for (const XmlPath path : kBothPaths) {
        const auto loaded = GroupOn(nullptr);
        ASSERT_OK(LoadMembers(path, loaded.Get(), L"<ConditionField xsi:type='BrimvaleReports.DBField'/>"));
        EXPECT_TRUE(Fetch(loaded, &IKPLGroup::get_ConditionField));
        EXPECT_FALSE(OptionsOf(loaded));
    }
}

TEST(GroupOptions, ThatArePlainEqualAnyOthersButNotTheOtherWayRound) {
    const auto plain = Create<IKPLGroupOptions>(CLSID_GroupOptions);
    const auto weekly = DateOptions(ztDateConditionWeekly);
    EXPECT_TRUE(Equal(plain, weekly));
    EXPECT_FALSE(Equal(weekly, plain));
    EXPECT_OK(plain->CopyTo(weekly.Get(), VARIANT_TRUE));
    EXPECT_HR(weekly->CopyTo(plain.Get(), VARIANT_TRUE), E_NOINTERFACE);
}

}  // namespace
}  // namespace tarnel::test
