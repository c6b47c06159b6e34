#include "examples/sales_report.h"
#include "tests/support/failing_method.h"
#include "tests/support/xml_testing.h"

namespace tarnel::test {
namespace {

using Document = IKPLDataDocument;
using Definition = IKPLDataDefinition;

TEST(DataDocument, HasThisXmlForm) {
    const auto document = Create<Document>(CLSID_DataDocument);
    document->put_Name(L"Sales"_b);
    document->put_RemoteID(L"r-17"_b);
    document->put_Options(-1);
    document->put_Timestamp(Variant(20050307L));
    ExpectXmlForm(document.Get(),
                  LR"(
        <Name>Sales</Name>
        <RemoteID>r-17</RemoteID>
        <UID/>
        <Options>-1</Options>
        <Timestamp VariantType='Integer'>20050307</Timestamp>
        <Database/>
        <DataDefinition/>)");
}

TEST(DataDefinition, HasThisXmlFormWithoutItsSummaryFields) {
    const auto definition = Create<Definition>(CLSID_DataDefinition);
    Fetch(definition, &Definition::get_SummaryFields);
    ExpectXmlForm(definition.Get(),
                  LR"(
        <ResultFields/>
        <Groups/><Sorts/><FormulaFields/><ParameterFields/><RecordFilter/><GroupFilter/><RunningTotalFields/>)");
}

TEST(DataDocument, CreatesAChildEvenForACallThatFails) {
    const auto document = Create<Document>(CLSID_DataDocument);
    EXPECT_HR(document->get_Database(nullptr), E_POINTER);
    EXPECT_NE(SavedMembers(XmlPath::dom, document.Get()).find(L"BrimvaleReports.Database"), std::wstring::npos);
}

TEST(DataDocument, StoresThePlainFormOfATimestampOrItsFailure) {
    const auto document = Create<Document>(CLSID_DataDocument);
    Variant noon = Variant::FromDate(38418.5);
    ASSERT_OK(document->put_Timestamp(ByReference(noon)));
    EXPECT_EQ(Fetch(document, &Document::get_Timestamp), noon);

    VARIANT malformed{};
    malformed.vt = VT_VECTOR | VT_I4;
    EXPECT_HR(document->put_Timestamp(malformed), DISP_E_BADVARTYPE);
    const Variant stored = Fetch(document, &Document::get_Timestamp);
    EXPECT_EQ(stored.vt, VT_ERROR);
    EXPECT_HR(stored.scode, DISP_E_BADVARTYPE);
}

TEST(DataDocument, KeepsTheTextsOfAWholeReportOnBothPaths) {
    const auto report = examples::BuildSalesReport();
    for (const XmlPath path : kBothPaths) {
        SCOPED_TRACE(testing::PrintToString(path));
        const auto loaded = Create<Document>(CLSID_DataDocument);
        ASSERT_OK(LoadMembers(path, loaded.Get(), SavedMembers(path, report.Get())));

        const auto definition = Fetch(loaded, &Document::get_DataDefinition);
        EXPECT_EQ(Fetch(Fetch(definition, &Definition::get_RecordFilter), &IKPLFilter::ComputeText),
                  LR"({Customers.Region} in ["North", "West"]  AND  {Orders.Amount} >= {?MinimumAmount} )");
        const auto summaries = ItemsOf(Fetch(definition, &Definition::get_SummaryFields));
        ASSERT_EQ(summaries.size(), 1U);
        EXPECT_EQ(Fetch(summaries[0], &IKPLField::get_FormulaForm), L"Sum ({Orders.Amount}, {Customers.Region})");
    }
}

TEST(DataDocument, ComparesAFieldThatItReachesTwiceAsItIsNow) {
    const auto report = examples::BuildSalesReport();
    const auto copy = CloneOf(report);
    ASSERT_TRUE(Equal(report, copy));

    // Each comparison finds the copy's first result field, a column, in the database first.
    const auto shown = Fetch(Fetch(copy, &Document::get_DataDefinition), &Definition::get_ResultFields);
    const auto column = Fetch(shown, &IKPLFields::get_Item, 0);
    const Bstr name = Fetch(column, &IKPLField::get_Name);
    ASSERT_OK(column->put_Name(L"Renamed"_b));
    EXPECT_FALSE(Equal(report, copy));
    ASSERT_OK(column->put_Name(name.Get()));
    EXPECT_TRUE(Equal(report, copy));

    // The database still equals the source's, but the definition now shows another column.
    ASSERT_OK(shown->put_Item(0, Fetch(shown, &IKPLFields::get_Item, 1).Get()));
    EXPECT_FALSE(Equal(report, copy));
}

using GetItem = HRESULT STDMETHODCALLTYPE(IKPLFields*, long, IKPLField**);
const Patch* copyingView = nullptr;

/// IKPLFields::get_Item of a view that hands out a new copy of the item at each read. A copy that is released leaves
/// its address to the next.
HRESULT STDMETHODCALLTYPE GetCopyOfItem(IKPLFields* self, long index, IKPLField** item) {
    ComPtr<IKPLField> stored;
    const HRESULT result = copyingView->Original<GetItem>()(self, index, stored.Put());
    return SUCCEEDED(result) ? stored->Clone(VARIANT_TRUE, item) : result;
}

TEST(DataDefinition, ComparesEachObjectThatAViewHandsOut) {
    const Patch view = ReplacedMethod(Create<IKPLFields>(CLSID_Fields).Get(), &IKPLFields::get_Item, GetCopyOfItem);
    copyingView = &view;

    const auto column = [](const wchar_t* name) {
        const auto field = Create<IKPLField>(CLSID_DBField);
        Check(field->put_Name(Bstr(name).Get()));
        return field;
    };
    const auto amount = column(L"Amount");
    const auto definition = Create<Definition>(CLSID_DataDefinition);
    ASSERT_OK(definition->put_ResultFields(CollectionOf<IKPLFields>(CLSID_Fields, amount, amount).Get()));
    const auto other = Create<Definition>(CLSID_DataDefinition);
    ASSERT_OK(other->put_ResultFields(CollectionOf<IKPLFields>(CLSID_Fields, amount, column(L"Date")).Get()));
    EXPECT_FALSE(Equal(definition, other));
    EXPECT_TRUE(Equal(definition, CloneOf(definition)));
}

}  // namespace
}  // namespace tarnel::test
