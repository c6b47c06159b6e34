// The deep copy of a data document. Objects are compared by identity here: an equal one is not good enough.

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "examples/report_builder.h"
#include "examples/sales_report.h"
#include "tests/objectmodels/tarnel/fields/sample_fields.h"
#include "tests/support/failing_method.h"
#include "tests/support/field_places.h"
#include "tests/support/xml_testing.h"

namespace tarnel::test {
namespace {

using Definition = IKPLDataDefinition;
using Field = ComPtr<IKPLField>;

/// An item of one of an object's collections.
auto ItemAt(const auto& owner, auto getCollection, size_t index) {
    return ItemsOf(Fetch(owner, getCollection)).at(index);
}

/// A reference that only one kind of field, item or options has.
template <class Kind, class Result>
ComPtr<Result> Follow(const auto& object, HRESULT (STDMETHODCALLTYPE Kind::*get)(Result**)) {
    return Fetch(Require<Kind>(object.Get()), get);
}

Field FirstFieldOf(const ComPtr<IKPLFilter>& filter) {
    return Follow(ItemAt(filter, &IKPLFilter::get_FilterItems, 0), &IKPLFieldRangeFilterItem::get_RangeField);
}

/// The two ways to ask a document for a deep copy.
enum class DeepCopyBy { clone, copyTo };

ComPtr<IKPLDataDocument> DeepCopyOf(const ComPtr<IKPLDataDocument>& source, DeepCopyBy way) {
    if (way == DeepCopyBy::clone) return CloneOf(source);
    auto target = Create<IKPLDataDocument>(CLSID_DataDocument);
    Check(source->CopyTo(target.Get(), VARIANT_TRUE));
    return target;
}

void ExpectEqualBothWays(const ComPtr<IKPLDataDocument>& source, const ComPtr<IKPLDataDocument>& copy) {
    EXPECT_TRUE(Equal(source, copy));
    EXPECT_TRUE(Equal(copy, source));
}

/// A stream loads each reference apart, as an object of its own that equals the one the document holds.
ComPtr<IKPLDataDocument> StreamLoaded(const ComPtr<IKPLDataDocument>& document) {
    const auto loaded = Create<IKPLDataDocument>(CLSID_DataDocument);
    host::ReadXml(loaded.Get(), host::WriteXml(document.Get()));
    return loaded;
}

/// A DOM written as a file is: each column once, and a reference to it where others use it, so that it loads as one
/// object.
ComPtr<IKPLDataDocument> DomLoaded(const ComPtr<IKPLDataDocument>& document) {
    const auto tree = host::SaveToDom(document.Get(), host::NewContext(ztPersistContentReferences).Get());
    const auto loaded = Create<IKPLDataDocument>(CLSID_DataDocument);
    host::LoadFromDom(loaded.Get(), tree.Get(), host::NewContext(ztPersistContentReferences).Get());
    return loaded;
}

using Checks = std::function<void(const ComPtr<IKPLDataDocument>&)>;
using NamedSource = std::pair<const char*, ComPtr<IKPLDataDocument>>;

void OnEach(std::initializer_list<NamedSource> sources, const Checks& checks) {
    for (const auto& [name, source] : sources) {
        InCase(name, [&] { checks(source); });
    }
}

/// Runs the checks on `document` and on a stream-loaded copy of it, naming each.
void OnItAndOnAStreamLoadedCopy(const ComPtr<IKPLDataDocument>& document, const Checks& checks) {
    OnEach({{"the report", document}, {"a stream-loaded copy", StreamLoaded(document)}}, checks);
}

/// Runs the checks on `document` as built, and on copies of it loaded from a DOM and from a stream.
void AsBuiltAndLoaded(const ComPtr<IKPLDataDocument>& document, const Checks& checks) {
    OnEach({{"as built", document}, {"DOM-loaded", DomLoaded(document)}, {"stream-loaded", StreamLoaded(document)}},
           checks);
}

/// A deep copy of a document, and the ways into it.
struct Copy {
    explicit Copy(const ComPtr<IKPLDataDocument>& source, DeepCopyBy way = DeepCopyBy::clone)
        : document(DeepCopyOf(source, way)) {}

    Field Column(const wchar_t* alias, const wchar_t* name) const {
        return examples::FindColumn(document, alias, name);
    }
    Field ColumnAt(size_t table, size_t column) const {
        const auto database = Fetch(document, &IKPLDataDocument::get_Database);
        return ItemAt(ItemAt(database, &IKPLDatabase::get_Tables, table), &IKPLTable::get_DataFields, column);
    }
    Field Result(size_t index) const { return ItemAt(definition, &Definition::get_ResultFields, index); }
    Field Formula() const { return ItemAt(definition, &Definition::get_FormulaFields, 0); }
    Field Parameter() const { return ItemAt(definition, &Definition::get_ParameterFields, 0); }
    Field LastOf(HRESULT (STDMETHODCALLTYPE Definition::*getFields)(IKPLFields**)) const {
        return ItemsOf(Fetch(definition, getFields)).back();
    }
    Field RunningTotal(size_t index) const { return ItemAt(definition, &Definition::get_RunningTotalFields, index); }
    ComPtr<IKPLGroup> Group(size_t index) const { return ItemAt(definition, &Definition::get_Groups, index); }
    Field GroupField(size_t index) const { return Fetch(Group(index), &IKPLGroup::get_ConditionField); }
    Field SortField(size_t index) const {
        return Fetch(ItemAt(definition, &Definition::get_Sorts, index), &IKPLSort::get_SortField);
    }

    ComPtr<IKPLDataDocument> document;
    ComPtr<Definition> definition = Fetch(document, &IKPLDataDocument::get_DataDefinition);
    FieldPlaces places{document, "the copy"};
};

void ExpectSalesReportBoundWithin(const Copy& copy) {
    const Field region = copy.Column(L"Customers", L"Region");
    const Field amount = copy.Column(L"Orders", L"Amount");
    const Field total = copy.Result(4);
    EXPECT_EQ(copy.Result(2), amount);
    EXPECT_EQ(copy.Result(3), copy.Formula());
    EXPECT_EQ(Follow(copy.Parameter(), &IKPLParameterField::get_BrowseField), amount);
    EXPECT_EQ(FirstFieldOf(Fetch(copy.definition, &Definition::get_RecordFilter)), region);
    EXPECT_EQ(copy.GroupField(0), region);
    EXPECT_EQ(Follow(total, &IKPLSummaryField::get_SummarizedField), amount);
    EXPECT_EQ(Follow(total, &IKPLSummaryField::get_Group), copy.Group(0));
    EXPECT_EQ(copy.SortField(0), total);
}

TEST(DeepCopyOfAReport, RefersOnlyToItsOwnObjects) {
    const auto report = examples::BuildSalesReport();
    const Copy copy(report);
    ExpectSalesReportBoundWithin(copy);
    EXPECT_TRUE(Equal(report, copy.document));

    const Field amount = examples::FindColumn(report, L"Orders", L"Amount");
    EXPECT_NE(copy.Column(L"Orders", L"Amount"), amount);
    EXPECT_EQ(ItemAt(Fetch(report, &IKPLDataDocument::get_DataDefinition), &Definition::get_ResultFields, 2), amount);
}

TEST(DeepCopyOfAReport, JoinsAgainWhatAStreamHasLoadedApart) {
    ExpectSalesReportBoundWithin(Copy(StreamLoaded(examples::BuildSalesReport())));
}

class DeepCopy : public testing::Test {
protected:
    void AddTo(auto getCollection, const auto& item) const {
        Check(Fetch(report.Definition(), getCollection)->Add(item));
    }

    static ComPtr<IKPLRunningTotalField> NewRunningTotal(const wchar_t* name, const Field& summarized) {
        auto total = NamedField<IKPLRunningTotalField>(CLSID_RunningTotalField, name);
        Check(total->put_SummarizedField(summarized.Get()));
        return total;
    }

    static ComPtr<IKPLFilter> NewFilterOn(const Field& field) {
        const auto item = Create<IKPLFieldRangeFilterItem>(CLSID_FieldRangeFilterItem);
        Check(item->put_RangeField(field.Get()));
        auto filter = Create<IKPLFilter>(CLSID_Filter);
        Check(Fetch(filter, &IKPLFilter::get_FilterItems)->Add(item.Get()));
        return filter;
    }

    HRESULT CopyResult() const {
        return report.Document()->CopyTo(Create<IKPLDataDocument>(CLSID_DataDocument).Get(), VARIANT_TRUE);
    }

    examples::ReportBuilder report{L"Report"};
    const FieldPlaces places{report.Document(), "the report"};
    const ComPtr<IKPLTable> orders = report.AddTable(L"Orders");
    const Field amount = report.AddColumn(orders, L"Amount", ztFieldValueTypeCurrencyField, 8);
    const Field date = report.AddColumn(orders, L"Date", ztFieldValueTypeDateField, 4);
};

TEST_F(DeepCopy, RebindsSpecifiedGroupsSecondGroupsAndTheGroupFilter) {
    const auto options = Create<IKPLSpecifiedGroupOptions>(CLSID_SpecifiedGroupOptions);
    const auto filters = CollectionOf<IKPLFilters>(CLSID_Filters, NewFilterOn(amount), nullptr,
                                                   NewFilterOn(report.AddParameter(L"Limit", amount)));
    options->put_SpecifiedValueFilters(filters.Get());
    const auto bySize = report.GroupBy(amount);
    bySize->put_Options(options.Get());
    const Field total = report.AddSum(amount, report.GroupBy(date));
    Require<IKPLSummaryField>(total.Get())->put_SecondGroup(bySize.Get());
    const auto groupFilter = NewFilterOn(total);
    groupFilter->put_Name(L"Large"_b);
    groupFilter->put_FreeEditingText(L"by hand"_b);
    report.Definition()->put_GroupFilter(groupFilter.Get());

    const Copy copy(report.Document());
    EXPECT_TRUE(Equal(report.Document(), copy.document));
    const auto copiedFilters = ItemsOf(
        Follow(Fetch(copy.Group(0), &IKPLGroup::get_Options), &IKPLSpecifiedGroupOptions::get_SpecifiedValueFilters));
    ASSERT_EQ(copiedFilters.size(), 3U);
    EXPECT_EQ(FirstFieldOf(copiedFilters[0]), copy.Column(L"Orders", L"Amount"));
    EXPECT_EQ(FirstFieldOf(copiedFilters[2]), copy.Parameter());
    EXPECT_EQ(Follow(copy.Result(0), &IKPLSummaryField::get_Group), copy.Group(1));
    EXPECT_EQ(Follow(copy.Result(0), &IKPLSummaryField::get_SecondGroup), copy.Group(0));
    EXPECT_EQ(FirstFieldOf(Fetch(copy.definition, &Definition::get_GroupFilter)), copy.Result(0));
}

TEST_F(DeepCopy, SharesRunningTotalsWithAllThatUseThem) {
    const auto later = NewRunningTotal(L"Later", report.AddSum(amount, nullptr));
    later->put_SecondarySummarizedField(date.Get());
    const auto earlier = NewRunningTotal(L"Earlier", later);
    for (const auto& total : {earlier, {}, later}) {
        AddTo(&Definition::get_RunningTotalFields, total.Get());
    }
    report.Show(earlier);
    report.SortBy(later, ztSortDirectionAscendingOrder);
    report.GroupBy(later);

    const Copy copy(report.Document());
    EXPECT_TRUE(Equal(report.Document(), copy.document));
    EXPECT_NE(copy.RunningTotal(0), Field(earlier));
    EXPECT_EQ(copy.Result(1), copy.RunningTotal(0));
    EXPECT_EQ(copy.SortField(0), copy.RunningTotal(2));
    EXPECT_EQ(copy.GroupField(0), copy.RunningTotal(2));
    EXPECT_EQ(Follow(copy.RunningTotal(0), &IKPLRunningTotalField::get_SummarizedField), copy.RunningTotal(2));
    EXPECT_EQ(Follow(copy.RunningTotal(2), &IKPLRunningTotalField::get_SummarizedField), copy.Result(0));
    EXPECT_EQ(Follow(copy.RunningTotal(2), &IKPLRunningTotalField::get_SecondarySummarizedField),
              copy.Column(L"Orders", L"Date"));
}

TEST_F(DeepCopy, KeepsASummaryWithItsOwnGroupAmongSimilarOnes) {
    // Plain options find any options equal, so the last two groups each find the first one equal.
    report.GroupBy(date);
    const auto plain = report.GroupBy(date);
    plain->put_Options(Create<IKPLGroupOptions>(CLSID_GroupOptions).Get());
    const auto twin = CloneOf(plain);
    AddTo(&Definition::get_Groups, twin.Get());
    for (const auto& group : {plain, twin, CloneOf(twin)}) {
        report.AddSum(amount, group);
    }

    const Copy copy(report.Document());
    EXPECT_EQ(Follow(copy.Result(0), &IKPLSummaryField::get_Group), copy.Group(1));
    EXPECT_EQ(Follow(copy.Result(1), &IKPLSummaryField::get_Group), copy.Group(2));
    EXPECT_EQ(Follow(copy.Result(2), &IKPLSummaryField::get_Group), copy.Group(1));
}

TEST_F(DeepCopy, BindsToTheSummaryInTheSamePlaceAmongNamesakes) {
    // Both read "Sum ({Orders.Amount}, {Orders.Region})".
    const Field region = report.AddColumn(orders, L"Region", ztFieldValueTypeStringField, 20);
    const Field first = report.AddSum(amount, report.GroupBy(region));
    const auto specified = report.GroupBy(region);
    specified->put_Options(Create<IKPLSpecifiedGroupOptions>(CLSID_SpecifiedGroupOptions).Get());
    const Field second = report.AddSum(amount, specified);
    ASSERT_EQ(Fetch(first, &IKPLField::get_FormulaForm), Fetch(second, &IKPLField::get_FormulaForm));
    report.SortBy(second, ztSortDirectionDescendingOrder);
    report.Definition()->put_GroupFilter(NewFilterOn(second).Get());
    AddTo(&Definition::get_RunningTotalFields, NewRunningTotal(L"Running", second).Get());

    // A stream loads each reference apart, so there the summaries are told apart by equality.
    OnItAndOnAStreamLoadedCopy(report.Document(), [&](const ComPtr<IKPLDataDocument>& source) {
        const Copy copy(source);
        EXPECT_TRUE(Equal(source, copy.document));
        EXPECT_EQ(copy.SortField(0), copy.Result(1));
        EXPECT_EQ(FirstFieldOf(Fetch(copy.definition, &Definition::get_GroupFilter)), copy.Result(1));
        EXPECT_EQ(Follow(copy.RunningTotal(0), &IKPLRunningTotalField::get_SummarizedField), copy.Result(1));
    });
}

TEST_F(DeepCopy, BindsEachReferenceToTheFirstEqualOneAmongManyThatShareTheirName) {
    // Formula fields of one name in either case, four to a text: the last two of each four have an attribute that the
    // first two lack, so that each equals one other. Groups on one field, two to a date condition.
    constexpr int kCount = 24;
    for (int number = 0; number < kCount; ++number) {
        const Field formula = report.AddFormula(number % 2 ? L"F" : L"f", ztFieldValueTypeNumberField,
                                                std::to_wstring(number / 4).c_str());
        if (number % 4 >= 2) Check(Fetch(formula, &IKPLField::get_Attributes)->put_Item(L"kept"_b, Variant(1L)));
        report.SortBy(formula, ztSortDirectionAscendingOrder);
        const auto group = report.GroupBy(date);
        Check(group->put_Options(DateOptions(number / 2 % 12).Get()));
        report.AddSum(amount, group);
    }
    const auto formulaAt = [](const Copy& copy, int number) {
        return ItemAt(copy.definition, &Definition::get_FormulaFields, number);
    };

    // As built, each reference is its field or group itself; a stream loads each apart, as an object that equals two.
    const Copy built(report.Document());
    const Copy loaded(StreamLoaded(report.Document()));
    for (int number = 0; number < kCount; ++number) {
        SCOPED_TRACE(number);
        EXPECT_EQ(built.SortField(number), formulaAt(built, number));
        EXPECT_EQ(Follow(built.Result(number), &IKPLSummaryField::get_Group), built.Group(number));
        const int firstEqual = number - number % 2;
        EXPECT_EQ(loaded.SortField(number), formulaAt(loaded, firstEqual));
        EXPECT_EQ(Follow(loaded.Result(number), &IKPLSummaryField::get_Group), loaded.Group(firstEqual));
    }
}

TEST_F(DeepCopy, BindsEachGroupToTheFirstEqualOneAmongThoseThatOnlyTheirFiltersTellApart) {
    const auto range = [&](const Variant& value, bool inclusive = false) {
        const auto item = report.Condition(amount, ztSelectionOperationEqual, {value});
        Check(item->put_Inclusive(ToVariantBool(inclusive)));
        return ComPtr<IKPLFilterItem>(item);
    };
    const auto word = [](const wchar_t* text) {
        auto item = Create<IKPLOperatorFilterItem>(CLSID_OperatorFilterItem);
        Check(item->put_Operator(Bstr(text).Get()));
        return ComPtr<IKPLFilterItem>(item);
    };
    const auto filter = [](const wchar_t* name, std::initializer_list<ComPtr<IKPLFilterItem>> items) {
        auto made = Create<IKPLFilter>(CLSID_Filter);
        Check(made->put_Name(Bstr(name).Get()));
        for (const auto& item : items) {
            Check(Fetch(made, &IKPLFilter::get_FilterItems)->Add(item.Get()));
        }
        return made;
    };
    using Filters = std::vector<ComPtr<IKPLFilter>>;
    // Each shape of filters in two forms that are equal: a value as a whole number or as a double, an operator in
    // either case. Any two shapes differ.
    const std::vector<std::function<Filters(bool)>> shapes = {
        [&](bool) { return Filters{}; },
        [&](bool second) { return Filters{filter(L"One", {range(second ? Variant(1.0) : Variant(1L))})}; },
        [&](bool second) { return Filters{filter(L"One", {range(second ? Variant(2.0) : Variant(2L))})}; },
        [&](bool) { return Filters{filter(L"One", {range(Variant(1L), true)})}; },
        [&](bool) { return Filters{filter(L"Two", {range(Variant(1L))})}; },
        [&](bool second) {
            return Filters{filter(L"One", {range(Variant(1L)), word(second ? L"AND" : L"and"), range(Variant(2L))})};
        },
        [&](bool) {
            return Filters{filter(L"One", {range(Variant(1L)), word(L"or"), range(Variant(2L))})};
        },
        [&](bool) {
            return Filters{nullptr, filter(L"One", {range(Variant(1L))})};
        },
    };
    std::vector<ComPtr<IKPLGroup>> groups;
    for (size_t number = 0; number < 2 * shapes.size(); ++number) {
        const auto filters = Create<IKPLFilters>(CLSID_Filters);
        for (const auto& each : shapes[number / 2](number % 2 == 1)) {
            Check(filters->Add(each.Get()));
        }
        const auto options = Create<IKPLSpecifiedGroupOptions>(CLSID_SpecifiedGroupOptions);
        Check(options->put_SpecifiedValueFilters(filters.Get()));
        groups.push_back(report.GroupBy(date));
        Check(groups.back()->put_Options(options.Get()));
        report.AddSum(amount, groups.back());
    }
    for (size_t number = 0; number < groups.size(); ++number) {
        SCOPED_TRACE(number);
        EXPECT_TRUE(Equal(groups[number], groups[number ^ 1]));
        if (number >= 2) {
            EXPECT_FALSE(Equal(groups[number], groups[number - 2]));
        }
    }

    // A stream loads each summary's group apart, as an object that equals two of the document's.
    const Copy loaded(StreamLoaded(report.Document()));
    for (size_t number = 0; number < groups.size(); ++number) {
        SCOPED_TRACE(number);
        EXPECT_EQ(Follow(loaded.Result(number), &IKPLSummaryField::get_Group), loaded.Group(number - number % 2));
    }
}

TEST(DeepCopyOfAHalfMadeSummary, BindsItAndItsNeighbourWhereverItStands) {
    for (const bool nothingSet : {true, false}) {
        for (const bool inFront : {false, true}) {
            examples::ReportBuilder report(L"Report");
            const ComPtr<IKPLTable> orders = report.AddTable(L"Orders");
            const Field amount = report.AddColumn(orders, L"Amount", ztFieldValueTypeCurrencyField, 8);
            const Field date = report.AddColumn(orders, L"Date", ztFieldValueTypeDateField, 4);
            // With nothing set it cannot make its formula form; with an operation that has no template it makes none.
            const auto halfMade = Create<IKPLSummaryField>(CLSID_SummaryField);
            if (!nothingSet) {
                halfMade->put_SummarizedField(amount.Get());
                halfMade->put_Operation(static_cast<ZtSummaryOperationEnum>(25));
            }
            if (inFront) report.Show(halfMade);
            const Field summary = report.AddSum(amount, report.GroupBy(date));
            if (!inFront) report.Show(halfMade);
            report.SortBy(summary, ztSortDirectionAscendingOrder);
            report.SortBy(halfMade, ztSortDirectionDescendingOrder);
            const size_t summaryAt = inFront ? 1 : 0;
            const size_t halfMadeAt = inFront ? 0 : 1;

            for (const DeepCopyBy way : {DeepCopyBy::clone, DeepCopyBy::copyTo}) {
                const auto name = testing::Message() << "nothing set: " << nothingSet << ", in front: " << inFront
                                                     << ", by CopyTo: " << (way == DeepCopyBy::copyTo);
                InCase(name.GetString(), [&] {
                    const Copy copy(report.Document(), way);
                    ExpectEqualBothWays(report.Document(), copy.document);
                    EXPECT_EQ(copy.SortField(0), copy.Result(summaryAt));
                    EXPECT_EQ(copy.SortField(1), copy.Result(halfMadeAt));
                    EXPECT_NE(copy.Result(summaryAt), summary);
                    EXPECT_NE(copy.Result(halfMadeAt), Field(halfMade));
                });
            }
        }
    }
}

/// The kinds of field that a copy finds by their formula form.
enum class NamesakeKind { column, formula, sqlExpression, parameter, runningTotal };

class DeepCopyOfNamesakes : public DeepCopy, public testing::WithParamInterface<NamesakeKind> {
protected:
    /// Two fields of the kind that share a formula form but differ otherwise, where the document holds that kind.
    std::array<Field, 2> AddNamesakes() {
        using enum NamesakeKind;
        switch (GetParam()) {
        case column:
            return {report.AddColumn(orders, L"C0", ztFieldValueTypeNumberField, 8),
                    report.AddColumn(orders, L"C0", ztFieldValueTypeStringField, 20)};
        case formula:
            return {report.AddFormula(L"F", ztFieldValueTypeNumberField, L"1"),
                    report.AddFormula(L"F", ztFieldValueTypeNumberField, L"2")};
        case sqlExpression: return {AddSqlExpression(L"1"), AddSqlExpression(L"2")};
        case parameter: return {AddParameter(ztFieldValueTypeNumberField), AddParameter(ztFieldValueTypeStringField)};
        case runningTotal: return {AddRunningTotal(amount), AddRunningTotal(date)};
        }
        return {};
    }

    /// The collection that holds the kind in `document`.
    static ComPtr<IKPLFields> HolderIn(const ComPtr<IKPLDataDocument>& document) {
        using enum NamesakeKind;
        const auto definition = Fetch(document, &IKPLDataDocument::get_DataDefinition);
        switch (GetParam()) {
        case column:
            return Fetch(ItemAt(Fetch(document, &IKPLDataDocument::get_Database), &IKPLDatabase::get_Tables, 0),
                         &IKPLTable::get_DataFields);
        case formula:
        case sqlExpression: return Fetch(definition, &Definition::get_FormulaFields);
        case parameter: return Fetch(definition, &Definition::get_ParameterFields);
        case runningTotal: return Fetch(definition, &Definition::get_RunningTotalFields);
        }
        return {};
    }

    long PositionOf(const Field& field) const {
        return Fetch(HolderIn(report.Document()), &IKPLFields::FindIndexOf, field.Get());
    }

    /// A field of the kind that the document does not hold, whose formula form is that of the namesakes in another
    /// case, and which equals neither of them.
    Field LooseNamesake() const {
        using enum NamesakeKind;
        switch (GetParam()) {
        case column: return Column(L"ORDERS", L"c0", ztFieldValueTypeCurrencyField, 8);
        case formula: return FormulaNamed(L"f", false);
        case sqlExpression: return FormulaNamed(L"s", true);
        case parameter: {
            const auto parameter = NamedField(CLSID_ParameterField, L"p");
            Check(parameter->put_Type(ztFieldValueTypeCurrencyField));
            return parameter;
        }
        case runningTotal: {
            const auto total = NewRunningTotal(L"run", amount);
            Check(total->put_SecondarySummarizedField(date.Get()));
            return total;
        }
        }
        return {};
    }

    /// A reference to `field` in each place that holds one, behind any there are: a sort, a result field, a summary, a
    /// group, a parameter's browse field, an item of either filter, and a running total's two fields.
    void AddReferencesInEveryPlaceTo(const Field& field) {
        report.SortBy(field, ztSortDirectionDescendingOrder);
        report.Show(field);
        report.AddSum(field, nullptr);
        report.GroupBy(field);
        report.AddParameter(L"Limit", field);
        report.Definition()->put_RecordFilter(NewFilterOn(field).Get());
        report.Definition()->put_GroupFilter(NewFilterOn(field).Get());
        const auto other = NewRunningTotal(L"Other", field);
        other->put_SecondarySummarizedField(field.Get());
        AddTo(&Definition::get_RunningTotalFields, other.Get());
    }

    /// That each reference of AddReferencesInEveryPlaceTo is bound to `expected` in `copy`; `sortsBefore` sorts come
    /// first.
    static void ExpectReferencesInEveryPlaceTo(const Copy& copy, const Field& expected, size_t sortsBefore = 0) {
        const Field otherCopy = copy.LastOf(&Definition::get_RunningTotalFields);
        const std::pair<const char*, Field> references[] = {
            {"sort", copy.SortField(sortsBefore)},
            {"result field", copy.Result(0)},
            {"summary", Follow(copy.Result(1), &IKPLSummaryField::get_SummarizedField)},
            {"group", copy.GroupField(0)},
            {"parameter", Follow(copy.LastOf(&Definition::get_ParameterFields), &IKPLParameterField::get_BrowseField)},
            {"record filter", FirstFieldOf(Fetch(copy.definition, &Definition::get_RecordFilter))},
            {"group filter", FirstFieldOf(Fetch(copy.definition, &Definition::get_GroupFilter))},
            {"running total", Follow(otherCopy, &IKPLRunningTotalField::get_SummarizedField)},
            {"its secondary field", Follow(otherCopy, &IKPLRunningTotalField::get_SecondarySummarizedField)},
        };
        for (const auto& [reference, found] : references) {
            SCOPED_TRACE(reference);
            EXPECT_EQ(found, expected);
        }
    }

private:
    static Field FormulaNamed(const wchar_t* name, bool sql) {
        const auto formula = NamedField<IKPLFormulaField>(CLSID_FormulaField, name);
        Check(formula->put_Text(L"3"_b));
        if (sql) Check(formula->put_Syntax(ztFormulaSyntaxSQL));
        return formula;
    }

    Field AddSqlExpression(const wchar_t* text) {
        const Field expression = report.AddFormula(L"S", ztFieldValueTypeNumberField, text);
        Check(Require<IKPLFormulaField>(expression.Get())->put_Syntax(ztFormulaSyntaxSQL));
        return expression;
    }

    Field AddParameter(ZtFieldValueTypeEnum type) {
        const auto parameter = NamedField(CLSID_ParameterField, L"P");
        Check(parameter->put_Type(type));
        AddTo(&Definition::get_ParameterFields, parameter.Get());
        return parameter;
    }

    Field AddRunningTotal(const Field& summarized) {
        const Field total = NewRunningTotal(L"Run", summarized);
        AddTo(&Definition::get_RunningTotalFields, total.Get());
        return total;
    }
};

void PrintTo(NamesakeKind kind, std::ostream* out) {
    static constexpr const char* kNames[] = {"column", "formula", "sqlExpression", "parameter", "runningTotal"};
    *out << kNames[static_cast<int>(kind)];
}

std::string NameOf(const testing::TestParamInfo<NamesakeKind>& kind) {
    return testing::PrintToString(kind.param);
}

INSTANTIATE_TEST_SUITE_P(EveryKind, DeepCopyOfNamesakes,
                         testing::Values(NamesakeKind::column, NamesakeKind::formula, NamesakeKind::sqlExpression,
                                         NamesakeKind::parameter, NamesakeKind::runningTotal),
                         NameOf);

TEST_P(DeepCopyOfNamesakes, BindsEachReferenceToItsOwnNamesake) {
    const auto [first, second] = AddNamesakes();
    ASSERT_EQ(Fetch(first, &IKPLField::get_FormulaForm), Fetch(second, &IKPLField::get_FormulaForm));
    report.SortBy(first, ztSortDirectionAscendingOrder);
    AddReferencesInEveryPlaceTo(second);

    const auto firstAt = PositionOf(first);
    const auto secondAt = PositionOf(second);
    OnItAndOnAStreamLoadedCopy(report.Document(), [&](const ComPtr<IKPLDataDocument>& source) {
        const Copy copy(source);
        ExpectEqualBothWays(source, copy.document);
        const auto holder = HolderIn(copy.document);
        const Field copyOfSecond = Fetch(holder, &IKPLFields::get_Item, secondAt);
        EXPECT_NE(copyOfSecond, second);
        {
            SCOPED_TRACE("sort on the first");
            EXPECT_EQ(copy.SortField(0), Fetch(holder, &IKPLFields::get_Item, firstAt));
        }
        ExpectReferencesInEveryPlaceTo(copy, copyOfSecond, 1);
    });
}

TEST_P(DeepCopyOfNamesakes, BindsALooseReferenceInEveryPlaceToTheFirstFieldOfItsNameInAnyCase) {
    const auto [first, second] = AddNamesakes();
    const Field loose = LooseNamesake();
    ASSERT_EQ(CompareStringOrdinal(Fetch(loose, &IKPLField::get_FormulaForm).Get(), -1,
                                   Fetch(first, &IKPLField::get_FormulaForm).Get(), -1, TRUE),
              CSTR_EQUAL);
    ASSERT_FALSE(Equal(loose, first) || Equal(first, loose) || Equal(loose, second) || Equal(second, loose));
    AddReferencesInEveryPlaceTo(loose);

    const auto firstAt = PositionOf(first);
    OnItAndOnAStreamLoadedCopy(report.Document(), [&](const ComPtr<IKPLDataDocument>& source) {
        const Copy copy(source);
        ExpectReferencesInEveryPlaceTo(copy, Fetch(HolderIn(copy.document), &IKPLFields::get_Item, firstAt));
    });
}

TEST_P(DeepCopyOfNamesakes, BindsOneThatTheDocumentNoLongerHoldsToANamesakeOrFails) {
    const auto [first, second] = AddNamesakes();
    report.SortBy(first, ztSortDirectionAscendingOrder);
    ASSERT_OK(HolderIn(report.Document())->Remove(PositionOf(first)));
    const Copy copy(report.Document());
    EXPECT_EQ(copy.SortField(0), Fetch(HolderIn(copy.document), &IKPLFields::get_Item, PositionOf(second)));

    ASSERT_OK(HolderIn(report.Document())->Remove(PositionOf(second)));
    EXPECT_HR(CopyResult(), TYPE_E_ELEMENTNOTFOUND);
    ComPtr<IKPLDocument> clone;
    EXPECT_HR(report.Document()->Clone(VARIANT_TRUE, clone.Put()), TYPE_E_ELEMENTNOTFOUND);
}

/// What a group that does not hold other options finds equal: any options.
ComPtr<IKPLGroupOptions> PlainOptions() {
    return Create<IKPLGroupOptions>(CLSID_GroupOptions);
}

ComPtr<IKPLGroup> PlainGroupOn(const Field& field) {
    auto group = GroupOn(field);
    Check(group->put_Options(PlainOptions().Get()));
    return group;
}

/// A sum that no collection holds.
Field SumOf(const Field& field, const ComPtr<IKPLGroup>& group) {
    const auto summary = Create<IKPLSummaryField>(CLSID_SummaryField);
    Check(summary->put_SummarizedField(field.Get()));
    Check(summary->put_Group(group.Get()));
    Check(summary->put_Operation(ztSummaryOperationSum));
    return summary;
}

ComPtr<IKPLTable> AddTableWithoutAlias(examples::ReportBuilder& report, const wchar_t* alias) {
    const auto table = Create<IKPLTable>(CLSID_Table);
    Check(table->put_Name(L"Unnamed"_b));
    if (alias) Check(table->put_Alias(Bstr(alias).Get()));
    Check(
        Fetch(Fetch(report.Document(), &IKPLDataDocument::get_Database), &IKPLDatabase::get_Tables)->Add(table.Get()));
    return table;
}

/// A column that `table` holds whatever its alias says.
Field AddColumnNaming(const ComPtr<IKPLTable>& table, const wchar_t* alias, const wchar_t* name,
                      ZtFieldValueTypeEnum type) {
    const auto column = NamedField<IKPLDBField>(CLSID_DBField, name);
    if (alias) Check(column->put_TableAlias(Bstr(alias).Get()));
    Check(column->put_Type(type));
    Check(Fetch(table, &IKPLTable::get_DataFields)->Add(column.Get()));
    return column;
}

TEST(DeepCopyOfAHeldColumn, BindsItToItsOwnCopyWhateverItsTableAliasSays) {
    using Builder = examples::ReportBuilder;
    struct Case {
        const char* name;
        std::function<Field(Builder&)> build;  // Gives the column that is referred to.
        size_t table;
        size_t column;
    };
    const Case cases[] = {
        {"a table whose alias was never set",
         [](Builder& report) {
             report.AddColumn(report.AddTable(L"Orders"), L"Amount", ztFieldValueTypeCurrencyField, 8);
             return AddColumnNaming(AddTableWithoutAlias(report, nullptr), nullptr, L"Amount",
                                    ztFieldValueTypeStringField);
         },
         1, 0},
        {"a table whose alias was set empty",
         [](Builder& report) {
             report.AddColumn(report.AddTable(L"Orders"), L"Amount", ztFieldValueTypeCurrencyField, 8);
             return AddColumnNaming(AddTableWithoutAlias(report, L""), L"", L"Amount", ztFieldValueTypeStringField);
         },
         1, 0},
        {"a table renamed after its columns were added, and a new table of its old alias",
         [](Builder& report) {
             const auto renamed = report.AddTable(L"Old");
             report.AddColumn(renamed, L"Amount", ztFieldValueTypeCurrencyField, 8);
             const Field date = report.AddColumn(renamed, L"Date", ztFieldValueTypeDateField, 4);
             Check(renamed->put_Alias(L"New"_b));
             report.AddColumn(report.AddTable(L"Old"), L"Date", ztFieldValueTypeStringField, 20);
             return date;
         },
         0, 1},
        {"a column of T0 whose alias says T1, where T1 has a namesake of another type",
         [](Builder& report) {
             const auto first = report.AddTable(L"T0");
             report.AddColumn(report.AddTable(L"T1"), L"X", ztFieldValueTypeStringField, 20);
             return AddColumnNaming(first, L"T1", L"X", ztFieldValueTypeNumberField);
         },
         0, 0},
    };
    for (const Case& each : cases) {
        InCase(each.name, [&] {
            Builder report(L"Report");
            const Field column = each.build(report);
            report.SortBy(column, ztSortDirectionAscendingOrder);
            report.Show(column);
            AsBuiltAndLoaded(report.Document(), [&](const ComPtr<IKPLDataDocument>& source) {
                const Copy copy(source);
                ExpectEqualBothWays(source, copy.document);
                EXPECT_EQ(copy.SortField(0), copy.ColumnAt(each.table, each.column));
                EXPECT_EQ(copy.Result(0), copy.ColumnAt(each.table, each.column));
            });
        });
    }
}

TEST(DeepCopyOfAHeldColumn, FindsItItselfBeforeAnEqualOneOfAnotherTable) {
    examples::ReportBuilder report(L"Report");
    const auto other = report.AddTable(L"Other");
    const auto renamed = report.AddTable(L"Old");
    const Field date = report.AddColumn(renamed, L"Date", ztFieldValueTypeDateField, 4);
    Check(Fetch(other, &IKPLTable::get_DataFields)->Add(CloneOf(date).Get()));
    Check(renamed->put_Alias(L"New"_b));
    report.SortBy(date, ztSortDirectionAscendingOrder);

    // As built, where the reference is the column itself; a load may give it as an object that equals both.
    const Copy copy(report.Document());
    ExpectEqualBothWays(report.Document(), copy.document);
    EXPECT_EQ(copy.SortField(0), copy.ColumnAt(1, 0));
}

TEST(DeepCopyOfANewPlainGroup, BindsItToTheFirstGroupThatItFindsEqualWhateverTheirOptions) {
    // Plain options find any options equal, but none of these find plain ones equal.
    using NewOptions = ComPtr<IKPLGroupOptions> (*)();
    const std::pair<const char*, NewOptions> kinds[] = {
        {"boolean", [] { return Create<IKPLGroupOptions>(CLSID_BooleanGroupOptions); }},
        {"date", [] { return ComPtr<IKPLGroupOptions>(DateOptions(ztDateConditionWeekly)); }},
        {"specified", [] { return Create<IKPLGroupOptions>(CLSID_SpecifiedGroupOptions); }},
    };
    for (size_t first = 0; first < std::size(kinds); ++first) {
        for (size_t second = first; second < std::size(kinds); ++second) {
            examples::ReportBuilder report(L"Report");
            const auto orders = report.AddTable(L"Orders");
            const Field amount = report.AddColumn(orders, L"Amount", ztFieldValueTypeCurrencyField, 8);
            const Field region = report.AddColumn(orders, L"Region", ztFieldValueTypeStringField, 20);
            report.GroupBy(amount);
            for (const size_t kind : {first, second}) {
                Check(report.GroupBy(region)->put_Options(kinds[kind].second().Get()));
            }
            report.AddSum(amount, PlainGroupOn(region));

            InCase(std::string(kinds[first].first) + " and " + kinds[second].first, [&] {
                AsBuiltAndLoaded(report.Document(), [&](const ComPtr<IKPLDataDocument>& source) {
                    const Copy copy(source);
                    EXPECT_EQ(Follow(copy.Result(0), &IKPLSummaryField::get_Group), copy.Group(1));
                    EXPECT_TRUE(Equal(source, copy.document));
                    EXPECT_FALSE(Equal(copy.document, source));
                });
            });
        }
    }
}

TEST_F(DeepCopy, BindsANewPlainGroupOnASummaryToOneOnADailySummaryThatItFindsEqual) {
    // "Sum ({Orders.Amount}, {Orders.Date})" finds the daily sum equal, as its group's plain options find date options
    // equal, though their formula forms differ.
    const Field daily = SumOf(amount, report.GroupBy(date));
    const auto onDaily = report.GroupBy(daily);
    const auto onPlain = PlainGroupOn(SumOf(amount, PlainGroupOn(date)));
    ASSERT_NE(Fetch(daily, &IKPLField::get_FormulaForm),
              Fetch(Fetch(onPlain, &IKPLGroup::get_ConditionField), &IKPLField::get_FormulaForm));
    ASSERT_TRUE(Equal(onPlain, onDaily) && !Equal(onDaily, onPlain));
    report.AddSum(amount, onPlain);

    for (const bool alone : {true, false}) {
        if (!alone)
            Check(report.GroupBy(daily)->put_Options(Create<IKPLGroupOptions>(CLSID_BooleanGroupOptions).Get()));
        InCase(alone ? "alone" : "beside another group on that sum", [&] {
            AsBuiltAndLoaded(report.Document(), [&](const ComPtr<IKPLDataDocument>& source) {
                const Copy copy(source);
                EXPECT_EQ(Follow(copy.Result(0), &IKPLSummaryField::get_Group), copy.Group(1));
                EXPECT_TRUE(Equal(source, copy.document));
            });
        });
    }
}

TEST_F(DeepCopy, FailsForAParameterWhoseBrowseFieldHasNoCopyYetThoughANamesakeHasOne) {
    const auto addParameter = [&](const wchar_t* name, ZtFieldValueTypeEnum type) {
        const auto parameter = NamedField<IKPLParameterField>(CLSID_ParameterField, name);
        Check(parameter->put_Type(type));
        AddTo(&Definition::get_ParameterFields, parameter.Get());
        return parameter;
    };
    addParameter(L"X", ztFieldValueTypeNumberField);
    const auto browsing = addParameter(L"Y", ztFieldValueTypeStringField);
    Check(browsing->put_BrowseField(addParameter(L"X", ztFieldValueTypeStringField).Get()));

    AsBuiltAndLoaded(report.Document(), [&](const ComPtr<IKPLDataDocument>& source) {
        EXPECT_HR(source->CopyTo(Create<IKPLDataDocument>(CLSID_DataDocument).Get(), VARIANT_TRUE),
                  TYPE_E_ELEMENTNOTFOUND);
    });
}

TEST_F(DeepCopy, BindsAReferenceToANamesakeThatItEqualsBothWaysAndALooseOneToTheFirst) {
    // A running total over a sum by a group with plain options finds one over a daily sum equal, but not the reverse.
    AddTo(&Definition::get_RunningTotalFields, NewRunningTotal(L"Run", amount).Get());
    const Field overDaily = NewRunningTotal(L"Run", SumOf(amount, report.GroupBy(date)));
    AddTo(&Definition::get_RunningTotalFields, overDaily.Get());
    const Field overPlain = NewRunningTotal(L"Run", SumOf(amount, PlainGroupOn(date)));
    ASSERT_TRUE(Equal(overPlain, overDaily) && !Equal(overDaily, overPlain));

    // Texts that are the same but for a carriage return, and attributes whose names differ in case only.
    report.AddFormula(L"F", ztFieldValueTypeNumberField, L"1");
    const Field lineFeed = report.AddFormula(L"F", ztFieldValueTypeNumberField, L"1 +\n2");
    const auto returned = CloneOf(lineFeed);
    Check(Require<IKPLFormulaField>(returned.Get())->put_Text(L"1 +\r\n2"_b));
    report.AddFormula(L"G", ztFieldValueTypeNumberField, L"1");
    const Field kept = report.AddFormula(L"G", ztFieldValueTypeNumberField, L"1");
    Check(Fetch(kept, &IKPLField::get_Attributes)->put_Item(L"kept"_b, Variant(1L)));
    const auto capitalised = CloneOf(kept);
    Check(Fetch(capitalised, &IKPLField::get_Attributes)->Remove(L"kept"_b));
    Check(Fetch(capitalised, &IKPLField::get_Attributes)->put_Item(L"Kept"_b, Variant(1L)));
    for (const auto& [copy, original] : {std::pair{returned, lineFeed}, {capitalised, kept}}) {
        ASSERT_TRUE(Equal(copy, original) && Equal(original, copy));
    }

    const std::tuple<const char*, Field, HRESULT (STDMETHODCALLTYPE Definition::*)(IKPLFields**), size_t> cases[] = {
        {"a running total equal one way only to the second of its name", overPlain, &Definition::get_RunningTotalFields,
         0},
        {"a formula whose text has a carriage return that the second's lacks", returned, &Definition::get_FormulaFields,
         1},
        {"a formula whose attribute is the second's in another case", capitalised, &Definition::get_FormulaFields, 3},
    };
    for (const auto& [name, reference, getCollection, position] : cases) {
        report.SortBy(reference, ztSortDirectionAscendingOrder);
    }
    const Copy copy(report.Document());
    size_t sort = 0;
    for (const auto& [name, reference, getCollection, position] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(copy.SortField(sort++), ItemAt(copy.definition, getCollection, position));
    }
}

/// A second IKPLGroup of a group, as a tear-off interface is: it passes every call on, and answers for IUnknown with
/// the group's identity.
class SecondPointer final : public IKPLGroup {
public:
    static ComPtr<IKPLGroup> To(ComPtr<IKPLGroup> group) {
        return ComPtr<IKPLGroup>::Attach(new SecondPointer(std::move(group)));
    }

    STDMETHODIMP QueryInterface(REFIID iid, void** result) override {
        if (iid != IID_IKPLGroup) return group_->QueryInterface(iid, result);
        AddRef();
        *result = static_cast<IKPLGroup*>(this);
        return S_OK;
    }
    STDMETHODIMP_(ULONG) AddRef() override { return ++references_; }
    STDMETHODIMP_(ULONG) Release() override {
        const ULONG left = --references_;
        if (left == 0) delete this;
        return left;
    }

    STDMETHODIMP GetTypeInfoCount(UINT* count) override { return group_->GetTypeInfoCount(count); }
    STDMETHODIMP GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override {
        return group_->GetTypeInfo(index, locale, info);
    }
    STDMETHODIMP GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID locale, DISPID* ids) override {
        return group_->GetIDsOfNames(iid, names, count, locale, ids);
    }
    STDMETHODIMP Invoke(DISPID id, REFIID iid, LCID locale, WORD flags, DISPPARAMS* parameters, VARIANT* result,
                        EXCEPINFO* exception, UINT* argument) override {
        return group_->Invoke(id, iid, locale, flags, parameters, result, exception, argument);
    }

    STDMETHODIMP Clone(VARIANT_BOOL deep, IKPLGroup** clone) override { return group_->Clone(deep, clone); }
    STDMETHODIMP CopyTo(IKPLGroup* other, VARIANT_BOOL deep) override { return group_->CopyTo(other, deep); }
    STDMETHODIMP Equals(IKPLGroup* other, VARIANT_BOOL* equals) override { return group_->Equals(other, equals); }
    STDMETHODIMP get_ClassName(BSTR* name) override { return group_->get_ClassName(name); }
    STDMETHODIMP get_ConditionField(IKPLField** field) override { return group_->get_ConditionField(field); }
    STDMETHODIMP put_ConditionField(IKPLField* field) override { return group_->put_ConditionField(field); }
    STDMETHODIMP get_Options(IKPLGroupOptions** options) override { return group_->get_Options(options); }
    STDMETHODIMP put_Options(IKPLGroupOptions* options) override { return group_->put_Options(options); }

private:
    explicit SecondPointer(ComPtr<IKPLGroup> group) : group_(std::move(group)) {}
    ~SecondPointer() = default;

    ComPtr<IKPLGroup> group_;
    ULONG references_ = 1;
};

TEST_F(DeepCopy, FindsAGroupItselfThroughAnotherPointerToIt) {
    const auto twin = CloneOf(report.GroupBy(date));
    AddTo(&Definition::get_Groups, twin.Get());
    report.AddSum(amount, SecondPointer::To(twin));

    const Copy copy(report.Document());
    EXPECT_EQ(Follow(copy.Result(0), &IKPLSummaryField::get_Group), copy.Group(1));
}

TEST_F(DeepCopy, KeepsTheTypeOfATotalWithoutASummarizedField) {
    for (const CLSID& clsid : {CLSID_SummaryField, CLSID_RunningTotalField}) {
        const auto fresh = Create<IKPLField>(clsid);
        const auto typed = Create<IKPLField>(clsid);
        typed->put_Type(ztFieldValueTypeStringField);
        typed->put_Length(20);
        const auto getCollection =
            clsid == CLSID_SummaryField ? &Definition::get_ResultFields : &Definition::get_RunningTotalFields;
        AddTo(getCollection, fresh.Get());
        AddTo(getCollection, typed.Get());
    }

    for (const DeepCopyBy way : {DeepCopyBy::clone, DeepCopyBy::copyTo}) {
        const Copy copy(report.Document(), way);
        ExpectEqualBothWays(report.Document(), copy.document);
        const std::tuple<const char*, Field, Field> totals[] = {
            {"summaries", copy.Result(0), copy.Result(1)},
            {"running totals", copy.RunningTotal(0), copy.RunningTotal(1)},
        };
        for (const auto& [kind, fresh, typed] : totals) {
            SCOPED_TRACE(kind);
            EXPECT_EQ(Fetch(fresh, &IKPLField::get_Type), ztFieldValueTypeUnknownField);
            EXPECT_EQ(Fetch(fresh, &IKPLField::get_Length), 0);
            EXPECT_EQ(Fetch(typed, &IKPLField::get_Type), ztFieldValueTypeStringField);
            EXPECT_EQ(Fetch(typed, &IKPLField::get_Length), 20);
        }
    }
}

TEST_F(DeepCopy, SettlesForAGroupThatTheSummarysOwnFindsEqual) {
    const auto outsider = CloneOf(report.GroupBy(date));
    outsider->put_Options(Create<IKPLGroupOptions>(CLSID_GroupOptions).Get());
    report.AddSum(amount, outsider);
    const Copy copy(report.Document());
    EXPECT_EQ(Follow(copy.Result(0), &IKPLSummaryField::get_Group), copy.Group(0));

    outsider->put_ConditionField(amount.Get());
    EXPECT_HR(CopyResult(), TYPE_E_ELEMENTNOTFOUND);
}

TEST_F(DeepCopy, TakesTheFirstMatchOfANameInAnyCase) {
    report.AddColumn(orders, L"AMOUNT", ztFieldValueTypeStringField, 1);
    const Field last = report.AddColumn(orders, L"Last", ztFieldValueTypeStringField, 1);
    report.AddColumn(report.AddTable(L"ORDERS"), L"Amount", ztFieldValueTypeStringField, 1);
    // These two make the search pass over both namesakes before the name is looked for.
    report.Show(last);
    report.Show(report.AddColumn(report.AddTable(L"Other"), L"Amount", ztFieldValueTypeStringField, 1));
    report.Show(Column(L"ORDERS", L"AMOUNT"));

    const Copy copy(report.Document());
    EXPECT_EQ(copy.Result(1), copy.Column(L"Other", L"Amount"));
    EXPECT_EQ(copy.Result(2), copy.Column(L"Orders", L"Amount"));
}

TEST_F(DeepCopy, RebuildsOrClonesWhatNoCollectionHolds) {
    const auto special = Create<IKPLSpecialField>(CLSID_SpecialField);
    special->put_SpecialType(ztSpecialFieldTypePageNumber);
    report.SortBy(report.AddSum(amount, report.GroupBy(date)), ztSortDirectionAscendingOrder);
    report.Definition()->put_ResultFields(CollectionOf<IKPLFields>(CLSID_Fields, special, special).Get());

    const Copy copy(report.Document());
    EXPECT_TRUE(Equal(report.Document(), copy.document));
    EXPECT_NE(copy.Result(0), Field(special));
    EXPECT_NE(copy.Result(0), copy.Result(1));
    EXPECT_EQ(Follow(copy.SortField(0), &IKPLSummaryField::get_SummarizedField), copy.Column(L"Orders", L"Amount"));
    EXPECT_EQ(Follow(copy.SortField(0), &IKPLSummaryField::get_Group), copy.Group(0));
}

TEST_F(DeepCopy, KeepsNullEntriesAndReferencesInPlace) {
    report.Show(nullptr);
    AddTo(&Definition::get_Groups, nullptr);
    report.AddSum(amount, CloneOf(report.GroupBy(date)));
    report.SortBy(nullptr, ztSortDirectionAscendingOrder);

    const Copy copy(report.Document());
    EXPECT_FALSE(copy.Result(0));
    EXPECT_FALSE(copy.Group(0));
    EXPECT_FALSE(copy.SortField(0));
    EXPECT_EQ(Follow(copy.Result(1), &IKPLSummaryField::get_Group), copy.Group(1));
}

TEST_F(DeepCopy, GivesOptionsToAGroupWithoutAny) {
    report.GroupBy(date)->put_Options(nullptr);
    EXPECT_TRUE(QueryAs<IKPLDateGroupOptions>(Fetch(Copy(report.Document()).Group(0), &IKPLGroup::get_Options)));
}

TEST_F(DeepCopy, FailsForAFieldThatTheDocumentLacks) {
    const Field strangers[] = {
        Column(L"Returns", L"Amount"),
        Column(nullptr, L"Amount"),
        Column(L"Orders", L"Weight"),
        NamedField(CLSID_FormulaField, L"Tax"),
        NamedField(CLSID_ParameterField, L"Limit"),
        NewRunningTotal(L"Total", amount),
    };
    for (const Field& stranger : strangers) {
        SCOPED_TRACE(testing::PrintToString(Fetch(stranger, &IKPLField::get_FormulaForm)));
        report.Definition()->put_RecordFilter(NewFilterOn(stranger).Get());
        EXPECT_HR(CopyResult(), TYPE_E_ELEMENTNOTFOUND);
    }
}

TEST_F(DeepCopy, FailsForAFieldInTheWrongCollection) {
    for (const auto getCollection : {&Definition::get_ParameterFields, &Definition::get_RunningTotalFields}) {
        AddTo(getCollection, amount.Get());
        EXPECT_HR(CopyResult(), E_NOINTERFACE);
        Fetch(report.Definition(), getCollection)->RemoveAll();
    }
}

TEST_F(DeepCopy, FailsForACycleOfSummaries) {
    const auto inner = Require<IKPLSummaryField>(report.AddSum(amount, nullptr).Get());
    inner->put_SummarizedField(report.AddSum(inner, nullptr).Get());
    EXPECT_HR(CopyResult(), E_FAIL);

    inner->put_SummarizedField(amount.Get());
    EXPECT_OK(CopyResult());
}

using FieldEquals = HRESULT STDMETHODCALLTYPE(IKPLField*, IKPLField*, VARIANT_BOOL*);
const Patch* lenientEquals = nullptr;
IKPLField* lenientField = nullptr;

/// IKPLField::Equals of a peer's field, `lenientField`, that finds itself equal to anything, and anything to it.
HRESULT STDMETHODCALLTYPE EqualsLeniently(IKPLField* self, IKPLField* other, VARIANT_BOOL* result) {
    const bool lenient = self == lenientField || other == lenientField;
    if (!lenient) return lenientEquals->Original<FieldEquals>()(self, other, result);
    *result = VARIANT_TRUE;
    return S_OK;
}

TEST_F(DeepCopy, FailsRatherThanTieARunningTotalToItself) {
    // A running total that the document does not hold is bound to the first of its name, here the one over it.
    const auto inner = NewRunningTotal(L"TOTAL", amount);
    AddTo(&Definition::get_RunningTotalFields, NewRunningTotal(L"Total", inner).Get());
    EXPECT_HR(CopyResult(), E_FAIL);

    // So is one that a peer's field finds equal.
    lenientField = inner.Get();
    const Patch equals = ReplacedMethod<IKPLField>(inner.Get(), &IKPLField::Equals, EqualsLeniently);
    lenientEquals = &equals;
    EXPECT_HR(CopyResult(), E_FAIL);
}

TEST_F(DeepCopy, MakesNoDefinitionThatTheSourceNeverHad) {
    const auto source = Create<IKPLDataDocument>(CLSID_DataDocument);
    const auto target = examples::BuildSalesReport();
    const auto oldDefinition = Fetch(target, &IKPLDataDocument::get_DataDefinition);
    ASSERT_OK(source->CopyTo(target.Get(), VARIANT_TRUE));

    for (const auto& document : {source, target}) {
        EXPECT_TRUE(SavedMembers(XmlPath::dom, document.Get()).ends_with(L"<DataDefinition/>"));
    }
    EXPECT_NE(Fetch(target, &IKPLDataDocument::get_DataDefinition), oldDefinition);
}

TEST(DeepCopyOfADocument, MakesNothingInItsSourceAndTheTablesOfANewOne) {
    const auto tableOf = [](const ComPtr<IKPLDataDocument>& document, size_t index) {
        return ItemAt(Fetch(document, &IKPLDataDocument::get_Database), &IKPLDatabase::get_Tables, index);
    };
    const auto source = Create<IKPLDataDocument>(CLSID_DataDocument);
    const auto tables = Fetch(Fetch(source, &IKPLDataDocument::get_Database), &IKPLDatabase::get_Tables);
    for (const wchar_t* alias : {L"Orders", L"Customers"}) {
        const auto table = Create<IKPLTable>(CLSID_Table);
        Check(table->put_Alias(Bstr(alias).Get()));
        Check(tables->Add(table.Get()));
    }
    const auto region = Column(L"Customers", L"Region");
    Check(Fetch(tableOf(source, 1), &IKPLTable::get_DataFields)->Add(region.Get()));
    const auto sorts = Fetch(Fetch(source, &IKPLDataDocument::get_DataDefinition), &Definition::get_Sorts);
    const auto sort = Create<IKPLSort>(CLSID_Sort);
    Check(sort->put_SortField(region.Get()));
    Check(sorts->Add(sort.Get()));
    const auto unreadTable =
        LR"(<Name/><Description/><Alias>Orders</Alias><QualifiedName/><ConnectionInfo/>
                                 <Fields/><Attributes/>)";

    // Orders' fields were never read: a copy that finds a column elsewhere, or fails to find one there, leaves them so.
    const Copy copy(source);
    EXPECT_EQ(copy.SortField(0), copy.Column(L"Customers", L"Region"));
    const auto loose = Create<IKPLSort>(CLSID_Sort);
    Check(loose->put_SortField(Column(L"Orders", L"Amount").Get()));
    Check(sorts->Add(loose.Get()));
    EXPECT_HR(source->CopyTo(Create<IKPLDataDocument>(CLSID_DataDocument).Get(), VARIANT_TRUE), TYPE_E_ELEMENTNOTFOUND);
    for (const XmlPath path : kBothPaths) {
        SCOPED_TRACE(testing::PrintToString(path));
        EXPECT_EQ(SavedMembers(path, tableOf(source, 0).Get()), Members(unreadTable));
    }

    // A new document's copy reads the tables of its new database, and none of its own, also when the copy fails.
    const auto fresh = Create<IKPLDataDocument>(CLSID_DataDocument);
    Fetch(fresh, &IKPLDataDocument::get_DataDefinition);
    const auto database = Fetch(Copy(fresh).document, &IKPLDataDocument::get_Database);
    const auto freshDatabase = Fetch(fresh, &IKPLDataDocument::get_Database);
    Check(Fetch(Fetch(fresh, &IKPLDataDocument::get_DataDefinition), &Definition::get_Sorts)->Add(loose.Get()));
    EXPECT_HR(fresh->CopyTo(Create<IKPLDataDocument>(CLSID_DataDocument).Get(), VARIANT_TRUE), TYPE_E_ELEMENTNOTFOUND);
    for (const XmlPath path : kBothPaths) {
        SCOPED_TRACE(testing::PrintToString(path));
        EXPECT_EQ(SavedMembers(path, database.Get()),
                  Members(LR"(<Tables xsi:type="BrimvaleReports.Tables" version="2"/><TableLinks/><TableJoins/>)"));
        EXPECT_EQ(SavedMembers(path, freshDatabase.Get()), Members(L"<Tables/><TableLinks/><TableJoins/>"));
    }
}

TEST_F(DeepCopy, LeavesTheTargetItsOldDefinitionWhenItFails) {
    report.Show(amount);
    report.Document()->put_Database(nullptr);
    const auto target = examples::BuildSalesReport();
    const auto oldDefinition = Fetch(target, &IKPLDataDocument::get_DataDefinition);

    EXPECT_HR(report.Document()->CopyTo(target.Get(), VARIANT_TRUE), TYPE_E_ELEMENTNOTFOUND);
    EXPECT_FALSE(TakeErrorDescription().IsEmpty());
    EXPECT_EQ(Fetch(target, &IKPLDocument::get_Name), L"Report");
    EXPECT_TRUE(ItemsOf(Fetch(Fetch(target, &IKPLDataDocument::get_Database), &IKPLDatabase::get_Tables)).empty());
    EXPECT_EQ(Fetch(target, &IKPLDataDocument::get_DataDefinition), oldDefinition);
}

}  // namespace
}  // namespace tarnel::test
