// The fields that are made from other fields: summaries, running totals and group names.

#include <functional>

#include "tests/objectmodels/tarnel/fields/sample_fields.h"
#include "tests/support/failing_method.h"
#include "tests/support/xml_testing.h"

namespace tarnel::test {
namespace {

/// A field's type and length.
using ValueType = std::pair<int, long>;

// Gives the pair in the order type, length, with the type as its number: Region() gives {11, 20}.
ValueType ValueTypeOf(const ComPtr<IKPLField>& field) {
    return {Fetch(field, &IKPLField::get_Type), Fetch(field, &IKPLField::get_Length)};
}

// The length of 9 differs from the 8 of a derived number field, so a test can tell a type taken
// over from this field, {7, 9}, from a computed one, {6, 8}.
ComPtr<IKPLField> Amount() {
    return Column(L"Orders", L"Amount", ztFieldValueTypeCurrencyField, 9);
}

ComPtr<IKPLField> Region() {
    return Column(L"Orders", L"Region", ztFieldValueTypeStringField, 20);
}

// Takes the type as a parameter because the period in a composed name depends on it: the same
// column as a string field gets no period word.
ComPtr<IKPLField> OrderDate(ZtFieldValueTypeEnum type = ztFieldValueTypeDateField) {
    return Column(L"Orders", L"OrderDate", type);
}

// Both setters derive the type of the total anew, so anything a test wants to set by hand, such as
// a type or length, has to be set after this returns. The operation is an int to allow -1 and 20,
// which lie outside the enumeration, and a null field is passed on as null.
template <class Interface>
ComPtr<Interface> Summarize(REFCLSID clsid, int operation, const ComPtr<IKPLField>& field) {
    auto total = Create<Interface>(clsid);
    Check(total->put_SummarizedField(field.Get()));
    Check(total->put_Operation(static_cast<ZtSummaryOperationEnum>(operation)));
    return total;
}

ComPtr<IKPLRunningTotalField> RunningTotal(int operation, const ComPtr<IKPLField>& field) {
    return Summarize<IKPLRunningTotalField>(CLSID_RunningTotalField, operation, field);
}

// Groups left out are put as null. The parameter is set for every operation, though only some
// names show it, as in "PthPercentile (-3, A)"; the expected names and XML below rely on the -3.
ComPtr<IKPLSummaryField> Summary(int operation, const ComPtr<IKPLField>& field, const ComPtr<IKPLGroup>& group = {},
                                 const ComPtr<IKPLGroup>& secondGroup = {}) {
    auto summary = Summarize<IKPLSummaryField>(CLSID_SummaryField, operation, field);
    Check(summary->put_Group(group.Get()));
    Check(summary->put_SecondGroup(secondGroup.Get()));
    Check(summary->put_OperationParameter(-3));
    return summary;
}

ComPtr<IKPLField> GroupName(const ComPtr<IKPLGroup>& group) {
    auto field = Create<IKPLGroupNameField>(CLSID_GroupNameField);
    Check(field->put_Group(group.Get()));
    return field;
}

Bstr FormulaForm(const ComPtr<IKPLField>& field) {
    return Fetch(field, &IKPLField::get_FormulaForm);
}

Bstr ShortName(const ComPtr<IKPLField>& field, HxLocale locale = hxLocaleNeutral) {
    return Fetch(field, &IKPLField::get_ShortName, locale);
}

// Fetch raises a failed call as an exception, which Guard turns back into an HRESULT for the test
// to compare.
HRESULT ResultOfNaming(const ComPtr<IKPLField>& field) {
    return Guard([&] { FormulaForm(field); });
}

TEST(SummaryField, IsNamedAfterItsOperation) {
    // The position in this array is the number of the operation, so the order must stay that of
    // ZtSummaryOperationEnum. The last entry, at 20, is one past Percentage (19) and has no name
    // at all. Entry 19 is what a percentage of a plain column gives, since there is no inner
    // summary to take an operation from.
    const wchar_t* byOperation[] = {
        L"Sum (A)",
        L"Average (A)",
        L"Variance (A)",
        L"StdDev (A)",
        L"Maximum (A)",
        L"Minimum (A)",
        L"Count (A)",
        L"PopulationVariance (A)",
        L"PopulationStdDev (A)",
        L"DistinctCount (A)",
        L"Correlation (A)",
        L"Covariance (A)",
        L"WeightedAverage (A)",
        L"Median (A)",
        L"PthPercentile (-3, A)",
        L"NthLargest (-3, A)",
        L"NthSmallest (-3, A)",
        L"Mode (A)",
        L"NthMostFrequent (-3, A)",
        L"Percentage not supported???",
        nullptr,
    };
    // Only these four differ in English; the others, such as StdDev at 3, are expected to read the
    // same in both locales.
    const std::map<int, const wchar_t*> otherInEnglish{
        {0, L"Sum of (A)"}, {1, L"Average of (A)"}, {2, L"Variance of (A)"}, {19, L"Percentage not supported"}};
    for (int operation = 0; operation < std::ssize(byOperation); ++operation) {
        const auto summary = Summary(operation, Column(L"T", L"A"));
        EXPECT_EQ(ShortName(summary), byOperation[operation]);
        EXPECT_EQ(ShortName(summary, hxLocaleEnglishUS),
                  otherInEnglish.contains(operation) ? otherInEnglish.at(operation) : byOperation[operation]);
    }
}

TEST(SummaryField, AsAPercentageIsNamedAfterTheOperationOfItsSummary) {
    const std::pair<int, std::wstring> supported[] = {{0, L"Sum"},     {1, L"Average"}, {4, L"Maximum"},
                                                      {5, L"Minimum"}, {6, L"Count"},   {9, L"DistinctCount"}};
    for (const auto& [operation, word] : supported) {
        // The inner summary supplies the operation and the field, but not its group: Region is
        // absent from "PercentOfSum (Amount)" because the outer summary, whose groups count, has
        // none.
        const auto percentage = Summary(ztSummaryOperationPercentage, Summary(operation, Amount(), GroupOn(Region())));
        EXPECT_EQ(ShortName(percentage).View(), L"PercentOf" + word + L" (Amount)");
        EXPECT_EQ(ShortName(percentage, hxLocaleEnglishUS).View(), L"Percentage Of " + word + L" (Amount)");
    }
    // A summary inside is not enough: its operation must be one of the six above, and Median is
    // not, so the name is the same as for a percentage of a plain column.
    EXPECT_EQ(ShortName(Summary(ztSummaryOperationPercentage, Summary(ztSummaryOperationMedian, Amount()))),
              L"Percentage not supported???");
}

TEST(SummaryField, NamesItsFieldAndItsGroups) {
    const auto byRegion = GroupOn(Region());
    const auto byMonth = GroupOn(OrderDate(), ztDateConditionMonthly);
    // A plain sum names its first group only, so Region, the second, is missing from both names
    // below. The formula form puts fields in braces and the period in lower case; the English long
    // name has neither.
    const auto sum = Summary(ztSummaryOperationSum, Amount(), byMonth, byRegion);
    EXPECT_EQ(FormulaForm(sum), LR"(Sum ({Orders.Amount}, {Orders.OrderDate}, "monthly"))");
    EXPECT_EQ(Fetch(sum, &IKPLField::get_LongName, hxLocaleEnglishUS),
              LR"(Sum of (Orders.Amount, Orders.OrderDate, "Monthly"))");
    // The percentage unfolds the sum into its operation and field instead of nesting its name, and
    // it does name the second group, after the first one and its period.
    EXPECT_EQ(FormulaForm(Summary(ztSummaryOperationPercentage, sum, byMonth, byRegion)),
              LR"(PercentOfSum ({Orders.Amount}, {Orders.OrderDate}, "monthly", {Orders.Region}))");

    // A group without a condition field adds nothing to the name and causes no failure, unlike a
    // condition field that is there but cannot be named.
    EXPECT_EQ(ShortName(Summary(ztSummaryOperationSum, Amount(), GroupOn(nullptr))), L"Sum (Amount)");
    EXPECT_EQ(ShortName(Summary(ztSummaryOperationSum, Column(L"T", L""), byRegion)), L"Sum (Region)");
}

TEST(SummaryField, FallsBackOnTheDescriptionsOfItsFields) {
    const auto amount = Amount();
    amount->put_Description(L"Net amount"_b);
    amount->put_HeadingText(L"Net"_b);
    const auto sum = Summary(ztSummaryOperationSum, amount, GroupOn(Region()));
    // Both kinds of display name give the same result: the description stands in even when the
    // heading text is asked for, so "Net" does not appear. Region has no description set and
    // appears under its name.
    for (const auto nameType : {ztFieldDisplayNameDescription, ztFieldDisplayNameHeadingText}) {
        EXPECT_EQ(Fetch(sum, &IKPLField::get_DisplayName, nameType, hxLocaleNeutral), L"Sum (Net amount, Region)");
    }
}

TEST(ComposedNames, HaveThreeSetsOfWordsForPeriods) {
    // The row number is the period number, from 0 for daily to 11 for AM/PM. Row 2 shows why three
    // columns are needed: "biweekly" in a neutral summary name, "Bi-weekly" in an English one and
    // "Biweekly" in a group name.
    const struct {
        std::wstring formula;
        std::wstring english;
        std::wstring groupName;
    } byPeriod[] = {
        {L"daily", L"Daily", L"Daily"},
        {L"weekly", L"Weekly", L"Weekly"},
        {L"biweekly", L"Bi-weekly", L"Biweekly"},
        {L"semimonthly", L"Semi-monthly", L"Semimonthly"},
        {L"monthly", L"Monthly", L"Monthly"},
        {L"quarterly", L"Quarterly", L"Quarterly"},
        {L"semiannually", L"Semi-annually", L"Semiannually"},
        {L"annually", L"Annually", L"Annually"},
        {L"by second", L"By Second", L"Second"},
        {L"by minute", L"By Minute", L"Minute"},
        {L"by hour", L"By Hour", L"Hour"},
        {L"by AMPM", L"By AM PM", L"AmPm"},
    };
    // The increment in the loop body pairs each row with its period, so rows cannot be reordered
    // or left out.
    for (int period = 0; const auto& [formula, english, groupName] : byPeriod) {
        const auto group = GroupOn(OrderDate(ztFieldValueTypeDateTimeField), period++);
        const auto count = Summary(ztSummaryOperationCount, Amount(), group);
        EXPECT_EQ(ShortName(count).View(), L"Count (Amount, OrderDate, \"" + formula + L"\")");
        EXPECT_EQ(ShortName(count, hxLocaleEnglishUS).View(), L"Count (Amount, OrderDate, \"" + english + L"\")");
        EXPECT_EQ(ShortName(GroupName(group)).View(), L"GroupName (OrderDate, \"" + groupName + L"\")");
    }
}

TEST(ComposedNames, HaveNoWordWithoutADateFieldAndAKnownPeriod) {
    const auto withoutOptions = GroupOn(OrderDate());
    // The options have to be taken away explicitly, because a new group can come with daily ones:
    // the group in FollowsItsGroup below gets the word "Daily" without any being set.
    withoutOptions->put_Options(nullptr);
    // Each group lacks one condition for a period word: a date field, a known period (12 is one
    // past the last, -1 is before the first) or options. The field itself is still named, and the
    // call still succeeds.
    for (const auto& group : {GroupOn(OrderDate(ztFieldValueTypeStringField), ztDateConditionDaily),
                              GroupOn(OrderDate(), 12), GroupOn(OrderDate(), -1), withoutOptions}) {
        const auto count = Summary(ztSummaryOperationCount, Amount(), group);
        EXPECT_EQ(ShortName(count), L"Count (Amount, OrderDate)");
        EXPECT_EQ(ShortName(count, hxLocaleEnglishUS), L"Count (Amount, OrderDate)");
        EXPECT_EQ(FormulaForm(GroupName(group)), L"GroupName ({Orders.OrderDate})");
    }
}

TEST(ComposedNames, NeverTakeAFieldsNameForAMarker) {
    // The name looks like placeholders of a message template. It has to come out unchanged in
    // every position, which would go wrong if text already filled in were searched for markers
    // again.
    const auto field = Column(L"T", L"%N...%1");
    EXPECT_EQ(ShortName(Summary(ztSummaryOperationSum, field, GroupOn(field))), L"Sum (%N...%1, %N...%1)");
    // The English form of a group name has a space after the bracket; it is part of the expected
    // text.
    EXPECT_EQ(ShortName(GroupName(GroupOn(field)), hxLocaleEnglishUS), L"GroupName ( %N...%1)");
}

TEST(ComposedNames, FailWhenAFieldInThemCannotBeNamed) {
    // A summary field straight from its class has no summarized field, and asking for its name
    // fails. The lines below put it in each place where a composed name takes in another field,
    // and the same E_POINTER must come through instead of a name with a gap.
    const auto nameless = Create<IKPLField>(CLSID_SummaryField);
    EXPECT_HR(ResultOfNaming(nameless), E_POINTER);
    EXPECT_HR(ResultOfNaming(Summary(ztSummaryOperationSum, nameless)), E_POINTER);
    EXPECT_HR(ResultOfNaming(Summary(ztSummaryOperationPercentage, nameless)), E_POINTER);
    EXPECT_HR(ResultOfNaming(Summary(ztSummaryOperationSum, Amount(), GroupOn(nameless))), E_POINTER);
    EXPECT_HR(ResultOfNaming(GroupName(GroupOn(nameless))), E_POINTER);
}

TEST(GroupNameField, FollowsItsGroup) {
    EXPECT_EQ(FormulaForm(GroupName(nullptr)), nullptr);

    const auto field = Create<IKPLGroupNameField>(CLSID_GroupNameField);
    // A new group name field already has a group of its own. The test changes that group directly
    // and does not put it back, so the name must be composed from the live group on each request.
    const auto group = Fetch(field, &IKPLGroupNameField::get_Group);
    EXPECT_EQ(ShortName(field, hxLocaleEnglishUS), nullptr);

    group->put_ConditionField(OrderDate().Get());
    // The formula form carries the period with a capital, unlike that of a summary, while the
    // English long name on the next line leaves the period out.
    EXPECT_EQ(FormulaForm(field), LR"(GroupName ({Orders.OrderDate}, "Daily"))");
    EXPECT_EQ(Fetch(field, &IKPLField::get_LongName, hxLocaleEnglishUS), L"GroupName ( Orders.OrderDate)");
}

TEST(Totals, DeriveTheirTypeFromFieldAndOperation) {
    const ValueType number{6, 8};
    const ValueType count{4, 4};
    const ValueType unknown{255, 0};
    const ValueType currency = ValueTypeOf(Amount());
    const ValueType text = ValueTypeOf(Region());
    // Together the first four rows hold each operation from 0 to 19 once; the last row has one
    // number on either side of them. For operation 0, a summary of Amount stays {7, 9}, a summary
    // of Region becomes {6, 8}, and a running total of Amount becomes {6, 8} too. Neighbours can
    // differ: Variance (2) of a currency is a number, but StandardDeviation (3) remains a
    // currency.
    const struct {
        std::vector<int> operations;
        ValueType summaryOfCurrency;
        ValueType summaryOfText;
        ValueType runningTotalOfCurrency;
    } cases[] = {
        {{0, 1, 3, 8, 12, 13, 14}, currency, number, number},
        {{2, 7, 10, 11, 19}, number, number, number},
        {{6, 9}, count, count, count},
        {{4, 5, 15, 16, 17, 18}, currency, text, currency},
        {{-1, 20}, currency, text, unknown},
    };
    for (const auto& [operations, summaryOfCurrency, summaryOfText, runningTotalOfCurrency] : cases) {
        for (const int operation : operations) {
            SCOPED_TRACE(operation);
            EXPECT_EQ(ValueTypeOf(Summary(operation, Amount())), summaryOfCurrency);
            EXPECT_EQ(ValueTypeOf(Summary(operation, Region())), summaryOfText);

            const auto total = RunningTotal(operation, Amount());
            EXPECT_EQ(ValueTypeOf(total), runningTotalOfCurrency);
            // Putting null derives the type again, and a running total without a field becomes
            // unknown whatever its operation, even a count.
            total->put_SummarizedField(nullptr);
            EXPECT_EQ(ValueTypeOf(total), unknown);
        }
    }
    // A summary behaves differently here: with no field it still gets a type from its operation.
    EXPECT_EQ(ValueTypeOf(Summary(ztSummaryOperationSum, nullptr)), number);
}

TEST(Totals, ReportAFieldThatCannotTellItsType) {
    const auto field = Amount();
    const auto summary = Summary(ztSummaryOperationMaximum, field);
    const auto total = RunningTotal(ztSummaryOperationMaximum, field);

    // The patch comes after both totals are built, because their helpers check the very setters
    // that have to fail from here on. Each setter must ask the field for its type, even when the
    // same field is put again, and pass the failure on.
    const Patch noType = FailingMethod(field.Get(), &IKPLField::get_Type);
    EXPECT_HR(summary->put_SummarizedField(field.Get()), kPlantedFailure);
    EXPECT_HR(summary->put_Operation(ztSummaryOperationSum), kPlantedFailure);
    EXPECT_HR(total->put_SummarizedField(field.Get()), kPlantedFailure);
    EXPECT_HR(total->put_Operation(ztSummaryOperationMinimum), kPlantedFailure);
}

TEST(Totals, AreDerivedAnewByACopyButNotByALoad) {
    const std::pair<ComPtr<IKPLField>, const wchar_t*> cases[] = {
        {Summary(ztSummaryOperationCount, Amount()), L"Amount"},
        {RunningTotal(ztSummaryOperationCount, Amount()), L"Total"},
    };
    for (const auto& [field, nameOfCopy] : cases) {
        // Name and length are set to values that no derivation would give, so that a copy that
        // derives (length 4) can be told from a load that keeps what was saved (length 99). The
        // copied summary also takes its name from the summarized field, while the running total
        // keeps "Total".
        field->put_Name(L"Total"_b);
        field->put_Length(99);
        EXPECT_EQ(Fetch(CloneOf(field), &IKPLField::get_Name), nameOfCopy);
        EXPECT_EQ(ValueTypeOf(CloneOf(field)), ValueType(4, 4));

        for (const XmlPath path : kBothPaths) {
            const auto loaded = QueryAs<IKPLField>(CreateLike(field.Get()));
            ASSERT_OK(LoadMembers(path, loaded.Get(), SavedMembers(path, field.Get())));
            EXPECT_TRUE(Equal(loaded, field));
        }
    }
}

/// A summary or running total of class `clsid` without a summarized field has nothing to derive its type from.
template <class Total>
void ExpectTypeKeptThroughACopyWithoutASummarizedField(REFCLSID clsid) {
    const auto fresh = Create<Total>(clsid);
    const auto typed = Create<Total>(clsid);
    // The operation goes first, since setting it derives the type and would overwrite one set
    // earlier. A count with the type {11, 20} then exposes a copy that derives: a summary would
    // turn into {4, 4}, a running total into {255, 0}.
    typed->put_Operation(ztSummaryOperationCount);
    typed->put_Type(ztFieldValueTypeStringField);
    typed->put_Length(20);
    const std::pair<ComPtr<Total>, ValueType> cases[] = {{fresh, {255, 0}}, {typed, {11, 20}}};
    for (const auto& [source, valueType] : cases) {
        SCOPED_TRACE(valueType.first);
        ASSERT_EQ(ValueTypeOf(source), valueType);
        // A target that has a summarized field of its own, which the copy takes away.
        const auto onto = Summarize<Total>(clsid, ztSummaryOperationSum, Amount());
        ASSERT_OK(source->CopyTo(onto.Get(), VARIANT_TRUE));
        // Covers new copies made with either flag and a copy onto an existing total, whose type
        // came from Amount and must give way to that of the source. Equality is checked in both
        // directions, so that neither side may ignore a difference the other sees.
        for (const auto& copy : {CloneOf(source), CloneOf(source, VARIANT_FALSE), onto}) {
            EXPECT_EQ(ValueTypeOf(copy), valueType);
            EXPECT_TRUE(Equal(source, copy));
            EXPECT_TRUE(Equal(copy, source));
        }
        for (const XmlPath path : kBothPaths) {
            const auto loaded = Create<Total>(clsid);
            ASSERT_OK(LoadMembers(path, loaded.Get(), SavedMembers(path, source.Get())));
            // Copies the loaded total as well, since loading must not leave it in a state in which
            // the next copy derives its type.
            const auto copy = CloneOf(loaded);
            EXPECT_EQ(ValueTypeOf(copy), valueType);
            EXPECT_TRUE(Equal(copy, source));
            EXPECT_TRUE(Equal(source, copy));
        }
    }
}

TEST(Totals, WithoutASummarizedFieldKeepTheirTypeThroughACopy) {
    {
        // The inner braces end this trace before the next one starts; otherwise a failure in the
        // running total would also be labelled "summary".
        SCOPED_TRACE("summary");
        ExpectTypeKeptThroughACopyWithoutASummarizedField<IKPLSummaryField>(CLSID_SummaryField);
    }
    SCOPED_TRACE("running total");
    ExpectTypeKeptThroughACopyWithoutASummarizedField<IKPLRunningTotalField>(CLSID_RunningTotalField);
}

/// A field that contains itself for as long as this lives.
class Cycle {
public:
    // The holder is the object whose setter closes the cycle: the field itself, or a group that
    // the field refers to. The lambda keeps its own reference to it, so it is still there when the
    // destructor needs it.
    template <class Interface>
    Cycle(ComPtr<IKPLField> field, const ComPtr<Interface>& holder,
          HRESULT (STDMETHODCALLTYPE Interface::*put)(IKPLField*))
        : field(std::move(field)), link_([=](IKPLField* inner) { ((*holder).*put)(inner); }) {
        // Needs `this->`, because plain `field` is the parameter, which has just been moved from.
        link_(this->field.Get());
    }

    // Reference counts alone would never free a cycle, so it is cut here, before the members
    // release their references. A copy of this object would cut the cycle for the original too
    // when destroyed; the functions below therefore build their result in place with a braced
    // return.
    ~Cycle() { link_(nullptr); }

    const ComPtr<IKPLField> field;

private:
    std::function<void(IKPLField*)> link_;
};

template <class Interface>
Cycle Containing(REFCLSID clsid, HRESULT (STDMETHODCALLTYPE Interface::*put)(IKPLField*)) {
    const auto field = Create<Interface>(clsid);
    return {field, field, put};
}

// Here the cycle has two steps: the group's condition field is the group name field that refers to
// that group. The group is therefore the holder.
Cycle GroupNameOfItself() {
    const auto group = GroupOn(nullptr);
    return {GroupName(group), group, &IKPLGroup::put_ConditionField};
}

TEST(Field, ThatContainsItselfFailsInsteadOfOverflowingTheStack) {
    // Naming succeeds for the running total and the parameter because their names do not involve
    // the field they contain. Copying, comparing and saving do follow it, and fail in all four
    // cases.
    const struct {
        Cycle (*make)();
        HRESULT naming;
    } cases[] = {
        {[] { return Containing(CLSID_SummaryField, &IKPLSummaryField::put_SummarizedField); }, E_FAIL},
        {[] { return Containing(CLSID_RunningTotalField, &IKPLRunningTotalField::put_SummarizedField); }, S_OK},
        {[] { return Containing(CLSID_ParameterField, &IKPLParameterField::put_BrowseField); }, S_OK},
        {GroupNameOfItself, E_FAIL},
    };
    for (const auto& [make, naming] : cases) {
        const Cycle cycle = make();
        EXPECT_HR(ResultOfNaming(cycle.field), naming);
        EXPECT_HR(Guard([&] { CloneOf(cycle.field); }), E_FAIL);
        // Compares with a second cycle, not with the same object, so that the comparison has two
        // separate fields to walk. The temporary lives until the end of the statement, so its
        // cycle is still closed during the call.
        EXPECT_HR(Guard([&] { Equal(cycle.field, make().field); }), E_FAIL);
        for (const XmlPath path : kBothPaths) {
            EXPECT_HR(Guard([&] { SavedMembers(path, cycle.field.Get()); }), E_FAIL);
        }
    }
}

TEST(ComposedFields, HaveTheseXmlForms) {
    // Without a field, the type still follows from the operation: xsd:long with length 4, as for
    // any count. The -3 comes from the Summary helper.
    ExpectXmlForm(Summary(ztSummaryOperationDistinctCount, nullptr).Get(),
                  LR"(
        <Name/><Description/><Type>xsd:long</Type><Length>4</Length><HeadingText/><Attributes/>
        <Group/>
        <SummarizedField/>
        <Operation>DistinctCount</Operation>
        <SecondGroup/>
        <OperationParameter>-3</OperationParameter>)");

    // With no field to derive from, the type is unknown and the length 0. The operation is saved
    // by its enumeration name, WeightedAvg, not by the word used in composed names,
    // WeightedAverage.
    const auto total = RunningTotal(ztSummaryOperationWeightedAvg, nullptr);
    total->put_EvaluateConditionType(ztRunningTotalConditionOnFormula);
    // The two conditions hold different variant types on purpose, text and a long, since the XML
    // records the type beside each value.
    total->put_EvaluateCondition(Variant(L"true"));
    total->put_ResetConditionType(ztRunningTotalConditionOnChangeOfGroup);
    total->put_ResetCondition(Variant(2L));
    ExpectXmlForm(total.Get(),
                  LR"(
        <Name/><Description/><Type>unknown</Type><Length>0</Length><HeadingText/><Attributes/>
        <SummarizedField/>
        <SecondarySummarizedField/>
        <Operation>WeightedAvg</Operation>
        <OperationParameter>0</OperationParameter>
        <EvaluateConditionType>OnFormula</EvaluateConditionType>
        <ResetConditionType>OnChangeOfGroup</ResetConditionType>
        <EvaluateCondition VariantType='String'>true</EvaluateCondition>
        <ResetCondition VariantType='Integer'>2</ResetCondition>)");

    // The options are saved even though the group has no condition field, and AmPm is written as a
    // word, not as its number.
    ExpectXmlForm(GroupName(GroupOn(nullptr, ztDateConditionAmPm)).Get(),
                  LR"(
        <Name/><Description/><Type>xsd:string</Type><Length>512</Length><HeadingText/><Attributes/>
        <Group xsi:type='BrimvaleReports.Group' version='2'>
            <ConditionField/>
            <Options xsi:type='BrimvaleReports.DateGroupOptions' version='2'>
                <DateCondition>AmPm</DateCondition>
            </Options>
        </Group>)");
}

}  // namespace
}  // namespace tarnel::test
