#include "examples/report_builder.h"
#include "tests/support/xml_testing.h"

namespace tarnel::test {
namespace {

using Definition = IKPLDataDefinition;
using Field = ComPtr<IKPLField>;
using FieldList = std::vector<Field>;

/// The result fields are a column, a summary, a formula, a null entry and another summary.
class SummaryView : public testing::Test {
protected:
    SummaryView() {
        report.Show(column);
        first = report.AddSum(column, nullptr);
        report.Show(formula);
        report.Show(nullptr);
        second = report.AddSum(formula, nullptr);
    }

    static ComPtr<IKPLFields> Plain(const auto&... fields) { return CollectionOf<IKPLFields>(CLSID_Fields, fields...); }

    ComPtr<IKPLFields> CurrentView() const { return Fetch(report.Definition(), &Definition::get_SummaryFields); }

    examples::ReportBuilder report{L"Report"};
    // Read before the result fields have any.
    const ComPtr<IKPLFields> results = Fetch(report.Definition(), &Definition::get_ResultFields);
    const ComPtr<IKPLFields> view = CurrentView();
    const Field column = report.AddColumn(report.AddTable(L"Orders"), L"Amount", ztFieldValueTypeCurrencyField, 8);
    const Field formula = report.AddFormula(L"Tax", ztFieldValueTypeCurrencyField, L"0");
    Field first;
    Field second;
};

TEST_F(SummaryView, ShowsTheSummariesAsTheyAreNowAndEnumeratesASnapshot) {
    EXPECT_EQ(ItemsOf(view), (FieldList{first, second}));
    EXPECT_EQ(Fetch(view, &IKPLFields::get_ClassName), L"BrimvaleReports.Fields");
    EXPECT_FALSE(QueryAs<ISPersistXml>(view));

    const auto enumerator = Fetch(view, &IKPLFields::get__NewEnum);
    results->Remove(1);
    EXPECT_EQ(ItemsOf(view), FieldList{second});
    EXPECT_EQ(Enumerate(enumerator), (std::vector{Variant::FromDispatch(first), Variant::FromDispatch(second)}));
}

TEST_F(SummaryView, PassesChangesThroughAtTheSummariesPositions) {
    ASSERT_OK(view->Insert(1, column.Get()));
    ASSERT_OK(view->Add(first.Get()));
    EXPECT_EQ(ItemsOf(results), (FieldList{column, first, formula, nullptr, column, second, first}));

    ASSERT_OK(view->Remove(1));
    ASSERT_OK(view->put_Item(0, second.Get()));
    EXPECT_EQ(ItemsOf(results), (FieldList{column, second, formula, nullptr, column, first}));

    ASSERT_OK(view->RemoveAll());
    EXPECT_EQ(ItemsOf(results), (FieldList{column, formula, nullptr, column}));
}

TEST_F(SummaryView, RefusesEveryIndexWithoutASummary) {
    const FieldList before = ItemsOf(results);
    for (const long index : {-1L, 2L, LONG_MAX}) {
        SCOPED_TRACE(index);
        IKPLField* item = column.Get();
        EXPECT_HR(view->get_Item(index, &item), E_INVALIDARG);
        EXPECT_EQ(item, nullptr);
        EXPECT_HR(view->put_Item(index, first.Get()), E_INVALIDARG);
        EXPECT_HR(view->Insert(index, first.Get()), E_INVALIDARG);
        EXPECT_HR(view->Remove(index), E_INVALIDARG);
    }
    EXPECT_EQ(ItemsOf(results), before);
}

TEST_F(SummaryView, SearchesOnlyTheSummaries) {
    constexpr auto kFormula = ztFieldDisplayNameFormula;
    long index = 0;
    EXPECT_EQ(Fetch(view, &IKPLFields::FindIndexOf, CloneOf(second).Get()), 1);
    EXPECT_HR(view->FindIndexOf(column.Get(), &index), S_FALSE);
    EXPECT_EQ(index, -1);
    EXPECT_HR(view->FindIndexOf(nullptr, &index), E_POINTER);

    EXPECT_OK(view->Find(L"SUM ({@tax})"_b, kFormula, hxLocaleNeutral, &index));
    EXPECT_EQ(index, 1);
    EXPECT_HR(view->Find(L"{Orders.Amount}"_b, kFormula, hxLocaleNeutral, &index), S_FALSE);
    EXPECT_EQ(index, -1);
    EXPECT_HR(view->Find(nullptr, kFormula, hxLocaleNeutral, &index), E_POINTER);

    Field found;
    EXPECT_OK(view->FindField(L"Sum ({@Tax})"_b, kFormula, hxLocaleNeutral, found.Put()));
    EXPECT_EQ(found, second);
    EXPECT_OK(view->FindField(L"{@Tax}"_b, kFormula, hxLocaleNeutral, found.Put()));
    EXPECT_FALSE(found);
}

TEST_F(SummaryView, EqualsAndClonesAsAPlainCollectionOfItsSummaries) {
    EXPECT_TRUE(Equal(view, Plain(CloneOf(first), second)));
    EXPECT_FALSE(Equal(view, Plain(second, first)));
    EXPECT_FALSE(Equal(view, Plain(first)));
    EXPECT_FALSE(Equal(view, Plain(first, second, column)));

    EXPECT_EQ(ItemsOf(CloneOf(view, VARIANT_FALSE)), (FieldList{first, second}));
    const auto deep = CloneOf(QueryAs<IKPLObject>(view));
    EXPECT_TRUE(Equal(QueryAs<IKPLObject>(view), deep));
    EXPECT_NE(ItemsOf(QueryAs<IKPLFields>(deep)).front(), first);
}

TEST_F(SummaryView, LosesNothingWhenCopiedToOrFromItsOwnCollection) {
    ASSERT_OK(view->CopyTo(view.Get(), VARIANT_TRUE));
    EXPECT_EQ(ItemsOf(results), (FieldList{column, first, formula, nullptr, second}));
    ASSERT_OK(view->CopyTo(results.Get(), VARIANT_FALSE));
    EXPECT_EQ(ItemsOf(results), (FieldList{first, second}));
    ASSERT_OK(results->CopyTo(view.Get(), VARIANT_FALSE));
    EXPECT_EQ(ItemsOf(results), (FieldList{first, second}));
}

TEST_F(SummaryView, IsReplacedWithTheResultFieldsWhileAnOldOneWorksOn) {
    report.Definition()->put_ResultFields(results.Get());
    EXPECT_EQ(CurrentView(), view);

    report.Definition()->put_ResultFields(Plain(second).Get());
    EXPECT_EQ(ItemsOf(CurrentView()), FieldList{second});
    EXPECT_EQ(ItemsOf(view), (FieldList{first, second}));
}

TEST_F(SummaryView, IsReplacedByALoadOnEitherPath) {
    for (const XmlPath path : kBothPaths) {
        SCOPED_TRACE(testing::PrintToString(path));
        report.Definition()->put_ResultFields(results.Get());
        ASSERT_EQ(ItemsOf(CurrentView()).size(), 2U);
        ASSERT_OK(LoadMembers(path, report.Definition().Get(), L"<ResultFields xsi:type='BrimvaleReports.Fields'/>"));
        EXPECT_TRUE(ItemsOf(CurrentView()).empty());
    }
}

// The data definition's XML form shows that it saves no result fields either.
TEST(SummaryFields, LeaveTheResultFieldsUnmadeUntilTheyAreRead) {
    const auto definition = Create<Definition>(CLSID_DataDefinition);
    const auto early = Fetch(definition, &Definition::get_SummaryFields);
    const auto shallow = Create<Definition>(CLSID_DataDefinition);
    ASSERT_OK(definition->CopyTo(shallow.Get(), VARIANT_FALSE));
    const auto results = Fetch(definition, &Definition::get_ResultFields);
    EXPECT_NE(Fetch(shallow, &Definition::get_ResultFields), results);

    // The view made without a collection shows nothing and takes nothing; the next one follows the collection.
    const auto summary = Create<IKPLField>(CLSID_SummaryField);
    Bstr className;
    EXPECT_HR(early->get_ClassName(className.Put()), E_NOTIMPL);
    EXPECT_TRUE(className.IsNull());
    EXPECT_HR(early->Add(summary.Get()), E_NOTIMPL);
    EXPECT_EQ(Fetch(early, &IKPLFields::get_Count), 0);
    ASSERT_OK(results->Add(summary.Get()));
    EXPECT_TRUE(ItemsOf(early).empty());
    EXPECT_EQ(ItemsOf(Fetch(definition, &Definition::get_SummaryFields)), FieldList{summary});
}

}  // namespace
}  // namespace tarnel::test
