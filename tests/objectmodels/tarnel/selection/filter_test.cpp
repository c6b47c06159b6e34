#include "tests/objectmodels/tarnel/fields/sample_fields.h"
#include "tests/support/failing_method.h"
#include "tests/support/xml_testing.h"

namespace tarnel::test {
namespace {

using Condition = IKPLFieldRangeFilterItem;

ComPtr<Condition> NewCondition(ZtSelectionOperationEnum operation, std::initializer_list<const wchar_t*> values,
                               const wchar_t* fieldName = L"City") {
    auto condition = Create<Condition>(CLSID_FieldRangeFilterItem);
    Check(condition->put_RangeField(NamedField(CLSID_FormulaField, fieldName).Get()));
    Check(condition->put_Operation(operation));
    for (const wchar_t* value : values) {
        Check(Fetch(condition, &Condition::get_Values)->Add(Variant(value)));
    }
    return condition;
}

ComPtr<IKPLOperatorFilterItem> NewOperator(const wchar_t* word) {
    auto item = Create<IKPLOperatorFilterItem>(CLSID_OperatorFilterItem);
    Check(item->put_Operator(Bstr(word).Get()));
    return item;
}

ComPtr<IKPLFilter> FilterOf(const auto&... items) {
    auto filter = Create<IKPLFilter>(CLSID_Filter);
    Check(filter->put_FreeEditingText(L"free text"_b));
    Check(filter->put_FilterItems(CollectionOf<IKPLFilterItems>(CLSID_FilterItems, items...).Get()));
    return filter;
}

template <class Interface>
Bstr FormulaText(const ComPtr<Interface>& object) {
    return Fetch(object, &Interface::ComputeText);
}

template <class Interface>
Bstr DisplayText(const ComPtr<Interface>& object, ZtFieldDisplayNameTypeEnum type = ztFieldDisplayNameName) {
    return Fetch(object, &Interface::DisplayText, type, hxLocaleEnglishUS);
}

/// The failure of asking for a text, which must leave none behind.
HRESULT FailureOfText(const auto& object, ZtFieldDisplayNameTypeEnum type) {
    const Bstr stale(L"stale");
    BSTR text = stale.Get();
    const HRESULT result = object->DisplayText(type, hxLocaleEnglishUS, &text);
    EXPECT_EQ(text, nullptr);
    return result;
}

TEST(FieldRangeFilterItem, HasTwoTextsForEveryOperation) {
    const struct {
        const wchar_t* formula;
        const wchar_t* display;
    } byOperation[] = {
        {L"true", L"City is any value"},
        {LR"({@City} = "a")", L"City = a"},
        {LR"({@City} <> "a")", L"City <> a"},
        {LR"({@City} <= "a")", L"City <= a"},
        {LR"({@City} >= "a")", L"City >= a"},
        {LR"({@City} <= "a")", L"City <= a"},
        {LR"({@City} >= "a")", L"City >= a"},
        {LR"({@City} in "a" to "b")", L"City is between a and b"},
        {LR"(not ({@City} in "a" to "b"))", L"City is not between a and b"},
        {LR"({@City} in ["a", "b", "c"])", L"City is one of [a, b, c]"},
        {LR"(not ({@City} in ["a", "b", "c"]))", L"City is not one of [a, b, c]"},
        {nullptr, nullptr},
        {nullptr, nullptr},
        {LR"({@City} in "a")", L"City is in period a"},
        {LR"(not ({@City} in "a"))", L"City is not in period a"},
        {L"{@City}", L"City is true"},
        {L"not ({@City})", L"City is false"},
        {LR"({@City} like "a")", L"City is like a"},
        {LR"(not ({@City} like "a"))", L"City is not like a"},
        {LR"({@City} like ["a", "b", "c"])", L"City is like one of [a, b, c]"},
        {LR"(not ({@City} like ["a", "b", "c"]))", L"City is not like one of [a, b, c]"},
        {LR"({@City} startswith "a")", L"City starts with a"},
        {LR"(not ({@City} startswith "a"))", L"City does not start with a"},
        {LR"({@City} startswith ["a", "b", "c"])", L"City starts with one of [a, b, c]"},
        {LR"(not ({@City} startswith ["a", "b", "c"]))", L"City does not start with one of [a, b, c]"},
        {LR"("a")", L"a"},
        {L"isnull({@City})", L"City is null"},
        {L"not isnull({@City})", L"City is not null"},
        {nullptr, nullptr},
    };
    for (int operation = 0; const auto& [formula, display] : byOperation) {
        SCOPED_TRACE(operation);
        const auto condition = NewCondition(static_cast<ZtSelectionOperationEnum>(operation++), {L"a", L"b", L"c"});
        EXPECT_EQ(FormulaText(condition), formula);
        EXPECT_EQ(DisplayText(condition, ztFieldDisplayNameFormula), formula);
        EXPECT_EQ(DisplayText(condition), display);
    }
}

TEST(FieldRangeFilterItem, ExcludesTheBoundOfLessAndGreaterOnly) {
    const std::pair<ZtSelectionOperationEnum, std::wstring> cases[] = {
        {ztSelectionOperationLessThan, L" < "},
        {ztSelectionOperationGreaterThan, L" > "},
        {ztSelectionOperationNotGreaterThan, L" <= "},
        {ztSelectionOperationNotLessThan, L" >= "},
    };
    for (const auto& [operation, sign] : cases) {
        const auto condition = NewCondition(operation, {L"a"});
        condition->put_Inclusive(VARIANT_FALSE);
        EXPECT_EQ(FormulaText(condition).View(), L"{@City}" + sign + L"\"a\"");
        EXPECT_EQ(DisplayText(condition).View(), L"City" + sign + L"a");
    }
}

TEST(FieldRangeFilterItem, LeavesOutTheValuesThatItLacks) {
    EXPECT_EQ(FormulaText(NewCondition(ztSelectionOperationInRange, {L"a"})), LR"({@City} in "a" to )");
    EXPECT_EQ(FormulaText(NewCondition(ztSelectionOperationFormula, {})), nullptr);

    const auto bare = NewCondition(ztSelectionOperationOneOf, {});
    EXPECT_EQ(FormulaText(bare), L"{@City} in []");
    EXPECT_TRUE(SavedMembers(XmlPath::dom, bare.Get()).ends_with(L"<Values/>")) << "a text creates no collection";
}

TEST(FieldRangeFilterItem, NeverTakesANameOrAValueForATemplate) {
    EXPECT_EQ(FormulaText(NewCondition(ztSelectionOperationInRange, {L"%2...", L"%f"}, L"%1")),
              LR"({@%1} in "%2..." to "%f")");
    EXPECT_EQ(DisplayText(NewCondition(ztSelectionOperationOneOf, {L"...", L"%1"}, L"...")),
              L"... is one of [..., %1]");
}

TEST(FieldRangeFilterItem, GivesItsLocaleToTheValues) {
    const auto condition = NewCondition(ztSelectionOperationEqual, {});
    Fetch(condition, &Condition::get_Values)->Add(Variant(1.5));
    EXPECT_EQ(Fetch(condition, &Condition::DisplayText, ztFieldDisplayNameName, hxLocaleGerman), L"City = 1,5");
    EXPECT_EQ(Fetch(condition, &Condition::DisplayText, ztFieldDisplayNameFormula, hxLocaleGerman), L"{@City} = 1.5");
}

TEST(FieldRangeFilterItem, FailsTheFormulaButNotTheDisplayTextForWhatCannotBeRead) {
    const auto condition = NewCondition(ztSelectionOperationOneOf, {L"a", L"b"});
    const auto field = Fetch(condition, &Condition::get_RangeField);
    const auto values = Fetch(condition, &Condition::get_Values);
    const auto value = Fetch(values, &IKPLValues::get_Item, 0);
    const auto expectTexts = [&](const Patch&, const wchar_t* display) {
        EXPECT_HR(FailureOfText(condition, ztFieldDisplayNameFormula), kPlantedFailure) << display;
        EXPECT_EQ(DisplayText(condition), display);
    };
    expectTexts(FailingMethod(field.Get(), &IKPLField::get_DisplayName), L" is one of [a, b]");
    expectTexts(FailingMethod(values.Get(), &IKPLValues::get_Count), L"City is one of []");
    expectTexts(FailingMethod(values.Get(), &IKPLValues::get_Item), L"City is one of [, ]");
    {
        const Patch noDisplayText = FailingMethod(value.Get(), &IKPLValue::DisplayText);
        expectTexts(FailingMethod(value.Get(), &IKPLValue::ComputeText), L"City is one of [, ]");
    }

    values->put_Item(0, nullptr);
    EXPECT_HR(FailureOfText(condition, ztFieldDisplayNameFormula), E_UNEXPECTED);
    EXPECT_EQ(DisplayText(condition), L"City is one of [, b]");
}

TEST(FieldRangeFilterItem, NeedsAFieldWithATypeEvenWhenItsTextDoesNot) {
    for (const auto type : {ztFieldDisplayNameFormula, ztFieldDisplayNameName}) {
        const auto condition = NewCondition(ztSelectionOperationOneOfNRanges, {});
        const Patch noType = FailingMethod(Fetch(condition, &Condition::get_RangeField).Get(), &IKPLField::get_Type);
        EXPECT_HR(FailureOfText(condition, type), kPlantedFailure);

        condition->put_RangeField(nullptr);
        EXPECT_HR(FailureOfText(condition, type), E_UNEXPECTED);
        EXPECT_EQ(TakeErrorDescription(), nullptr);
    }
}

TEST(FieldRangeFilterItem, StartsInclusiveButLoadsAsExclusiveFromATreeThatDoesNotSay) {
    for (const XmlPath path : kBothPaths) {
        const auto condition = Create<Condition>(CLSID_FieldRangeFilterItem);
        ASSERT_OK(LoadMembers(path, condition.Get(), L"<Operation>inrange</Operation>"));
        EXPECT_EQ(Fetch(condition, &Condition::get_Inclusive), path == XmlPath::streaming);
        EXPECT_EQ(Fetch(condition, &Condition::get_Operation), ztSelectionOperationAnyValue);
    }
}

TEST(OperatorFilterItem, IsFramedInAFormulaAndTranslatedForDisplay) {
    const struct {
        const wchar_t* word;
        const wchar_t* formula;
        const wchar_t* display;
    } cases[] = {
        {L"and", L" and ", L"AND"},       {L"Or", L" Or ", L"OR"},   {L"xor", L" xor ", L"xor"},
        {L" and ", L"  and  ", L" and "}, {nullptr, L"  ", nullptr},
    };
    for (const auto& [word, formula, display] : cases) {
        EXPECT_EQ(FormulaText(NewOperator(word)), formula);
        EXPECT_EQ(DisplayText(NewOperator(word)), display);
        EXPECT_EQ(DisplayText(NewOperator(word), ztFieldDisplayNameFormula), display);
    }
}

TEST(OperatorFilterItem, EqualsAnOperatorInAnyCaseButNoCondition) {
    EXPECT_TRUE(Equal(NewOperator(L"AND"), NewOperator(L"and")));

    const auto condition = Create<Condition>(CLSID_FieldRangeFilterItem);
    EXPECT_FALSE(Equal(NewOperator(nullptr), condition));
    EXPECT_HR(condition->CopyTo(NewOperator(nullptr).Get(), VARIANT_TRUE), E_NOINTERFACE);
}

TEST(Filter, FollowsEachItemWithABlank) {
    const auto filter = FilterOf(NewCondition(ztSelectionOperationEqual, {L"a"}), NewOperator(L"or"),
                                 NewCondition(ztSelectionOperationIsNull, {}));
    EXPECT_EQ(FormulaText(filter), LR"({@City} = "a"  or  isnull({@City}) )");
    EXPECT_EQ(DisplayText(filter, ztFieldDisplayNameFormula), FormulaText(filter));
    EXPECT_EQ(DisplayText(filter, ztFieldDisplayNameShort), L"@City = a OR @City is null ");
    EXPECT_EQ(FormulaText(FilterOf(NewCondition(ztSelectionOperationOneOfNRanges, {}))), L" ");
}

TEST(Filter, GivesItsFreeTextWhileItHasNoItems) {
    const auto filter = FilterOf();
    EXPECT_EQ(DisplayText(filter), L"free text");
    filter->put_FilterItems(nullptr);
    EXPECT_EQ(FormulaText(filter), L"free text");
    EXPECT_EQ(FormulaText(Create<IKPLFilter>(CLSID_Filter)), nullptr);
}

TEST(Filter, GivesNoTextAtAllWhenAnItemHasNone) {
    for (const auto type : {ztFieldDisplayNameFormula, ztFieldDisplayNameName}) {
        EXPECT_HR(FailureOfText(FilterOf(NewOperator(L"or"), nullptr), type), E_UNEXPECTED);
        EXPECT_HR(FailureOfText(FilterOf(Create<Condition>(CLSID_FieldRangeFilterItem)), type), E_UNEXPECTED);

        const auto filter = FilterOf();
        const Patch noCount =
            FailingMethod(Fetch(filter, &IKPLFilter::get_FilterItems).Get(), &IKPLFilterItems::get_Count);
        EXPECT_HR(FailureOfText(filter, type), kPlantedFailure);
    }
}

// A formula without its operand would select other records, so a date that has no literal fails the formula texts of
// its item and filter, though not their texts for people.
TEST(Filter, GivesNoFormulaTextForADateThatHasNoLiteral) {
    constexpr DATE kAfterTheYear9999 = 3e6;
    const auto condition = NewCondition(ztSelectionOperationEqual, {});
    Check(Fetch(condition, &Condition::get_Values)->Add(Variant::FromDate(kAfterTheYear9999)));
    const auto filter = FilterOf(condition);
    Bstr text;
    EXPECT_HR(condition->ComputeText(text.Put()), E_INVALIDARG);
    EXPECT_HR(filter->ComputeText(text.Put()), E_INVALIDARG);
    EXPECT_HR(FailureOfText(condition, ztFieldDisplayNameFormula), E_INVALIDARG);
    EXPECT_HR(FailureOfText(filter, ztFieldDisplayNameFormula), E_INVALIDARG);
    EXPECT_EQ(DisplayText(filter), L"City =  ");
}

TEST(Filters, HaveThisXmlForm) {
    const auto condition = NewCondition(ztSelectionOperationNotStartWith, {L"a"});
    condition->put_RangeField(nullptr);
    const auto filter = FilterOf(condition, NewOperator(L"And"));
    filter->put_Name(L"North"_b);
    ExpectXmlForm(CollectionOf<IKPLFilters>(CLSID_Filters, filter).Get(),
                  LR"(
        <Filter xsi:type='BrimvaleReports.Filter' version='2'>
            <Name>North</Name>
            <FreeEditingText>free text</FreeEditingText>
            <FilterItems xsi:type='BrimvaleReports.FilterItems' version='2'>
                <FilterItem xsi:type='BrimvaleReports.FieldRangeFilterItem' version='2'>
                    <RangeField/>
                    <Inclusive>true</Inclusive>
                    <Operation>NotStartWith</Operation>
                    <Values xsi:type='BrimvaleReports.Values' version='2'>
                        <Value xsi:type='BrimvaleReports.ConstantValue' version='2'>
                            <Value VariantType='String'>a</Value>
                        </Value>
                    </Values>
                </FilterItem>
                <FilterItem xsi:type='BrimvaleReports.OperatorFilterItem' version='2'>
                    <Operator>And</Operator>
                </FilterItem>
            </FilterItems>
        </Filter>)");
}

TEST(FilterItems, FindOnlyTheVeryObject) {
    const auto item = NewOperator(L"AND");
    const auto items = CollectionOf<IKPLFilterItems>(CLSID_FilterItems, CloneOf(item), item, nullptr, item);
    EXPECT_EQ(Fetch(items, &IKPLFilterItems::FindIndexOf, item.Get()), 1);
    EXPECT_EQ(Fetch(items, &IKPLFilterItems::FindIndexOf, nullptr), 2);

    long index = 0;
    EXPECT_HR(items->FindIndexOf(CloneOf(item).Get(), &index), S_FALSE);
    EXPECT_EQ(index, -1);
}

}  // namespace
}  // namespace tarnel::test
