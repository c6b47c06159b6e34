#include "tests/objectmodels/tarnel/fields/sample_fields.h"
#include "tests/support/failing_method.h"
#include "tests/support/xml_testing.h"
#include "uvel_util/lib/group_search.h"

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
    const Patch noType = FailingMethod(date.Get(), &IKPLField::get_Type);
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

TEST(Groups, HaveThisXmlFormWithNewOptions) {
    const auto groupWith = [](REFCLSID options) {
        auto group = Create<IKPLGroup>(CLSID_Group);
        Check(group->put_Options(Create<IKPLGroupOptions>(options).Get()));
        return group;
    };
    const auto groups = CollectionOf<IKPLGroups>(CLSID_Groups, groupWith(CLSID_BooleanGroupOptions),
                                                 groupWith(CLSID_SpecifiedGroupOptions));
    ExpectXmlForm(groups.Get(),
                  LR"(
        <Group xsi:type='BrimvaleReports.Group' version='2'>
            <ConditionField/>
            <Options xsi:type='BrimvaleReports.BooleanGroupOptions' version='2'>
                <BooleanCondition>ToYes</BooleanCondition>
            </Options>
        </Group>
        <Group xsi:type='BrimvaleReports.Group' version='2'>
            <ConditionField/>
            <Options xsi:type='BrimvaleReports.SpecifiedGroupOptions' version='2'>
                <UnspecifiedValuesName>Others</UnspecifiedValuesName>
                <UnspecifiedValuesType>MergeValues</UnspecifiedValuesType>
                <SpecifiedValueFilters/>
            </Options>
        </Group>)");
}

TEST(Groups, AreFoundByTheExactNameOfTheirField) {
    const auto first = GroupOn(NamedField(CLSID_FormulaField, L"City"));
    const auto groups =
        CollectionOf<IKPLGroups>(CLSID_Groups, nullptr, Create<IKPLGroup>(CLSID_Group), first, CloneOf(first));
    const auto find = [&](const wchar_t* name, ZtFieldDisplayNameTypeEnum type) {
        ComPtr<IKPLGroup> found;
        EXPECT_OK(FindByConditionFieldName(*groups, name, type, hxLocaleNeutral, found.Put()));
        return found;
    };
    EXPECT_EQ(find(L"City", ztFieldDisplayNameName), first);
    EXPECT_EQ(find(L"{@City}", ztFieldDisplayNameFormula), first);
    EXPECT_FALSE(find(L"City", ztFieldDisplayNameFormula));
    EXPECT_FALSE(find(L"city", ztFieldDisplayNameName));
    EXPECT_FALSE(find(nullptr, ztFieldDisplayNameName));

    constexpr auto kNoSuchType = static_cast<ZtFieldDisplayNameTypeEnum>(6);
    EXPECT_HR(FindByConditionFieldName(*groups, L"City", ztFieldDisplayNameName, hxLocaleNeutral, nullptr), E_POINTER);
    EXPECT_HR(FindByConditionFieldName(*groups, L"City", kNoSuchType, hxLocaleNeutral, nullptr), E_INVALIDARG);
}

TEST(SpecifiedGroupOptions, KnowOnlyTheStoredSpellingOfSeparate) {
    using Options = IKPLSpecifiedGroupOptions;
    for (const XmlPath path : kBothPaths) {
        const auto options = Create<Options>(CLSID_SpecifiedGroupOptions);
        ASSERT_OK(LoadMembers(path, options.Get(), L"<UnspecifiedValuesType>SeparateValues</UnspecifiedValuesType>"));
        EXPECT_EQ(Fetch(options, &Options::get_UnspecifiedValuesType), ztUnspecifiedValuesTypeMergeValues);
        ASSERT_OK(LoadMembers(path, options.Get(), L"<UnspecifiedValuesType>SeperateValues</UnspecifiedValuesType>"));
        EXPECT_EQ(Fetch(options, &Options::get_UnspecifiedValuesType), ztUnspecifiedValuesTypeSeparateValues);
    }
}

}  // namespace
}  // namespace tarnel::test
