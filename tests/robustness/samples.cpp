#include "tests/robustness/samples.h"

#include "examples/sales_report.h"
#include "tests/objectmodels/tarnel/records/rowset_testing.h"

namespace tarnel::test {

ComPtr<IKPLDataDocument> SampleDocument() {
    return examples::BuildSalesReport();
}

ComPtr<IKPLRowset> SampleRowset() {
    const Columns columns{{L"Name", ztFieldValueTypeStringField, 20}, {L"Amount", ztFieldValueTypeCurrencyField, 8},
                          {L"Ratio", ztFieldValueTypeNumberField, 8}, {L"Paid", ztFieldValueTypeBooleanField, 2},
                          {L"Due", ztFieldValueTypeDateTimeField, 8}, {L"Photo", ztFieldValueTypeBlobField, 0},
                          {L"Count", ztFieldValueTypeInt32sField, 4}};
    const Batches batches{
        {0,
         {{Variant(L"<a> & \"b\""), Variant(12.5), Variant(0.25), Variant(true),
           VariantOf(VT_DATE, L"2004-03-07 09:05:00"), Bytes("\xFF\x01"), Variant(7L)},
          {Variant(L""), Variant(), Variant(-1e300), Variant(false), Variant(), Variant(), Variant(-7L)}}},
        {2,
         {{Variant(L"third"), Variant(-0.0001), Variant(1.5), Variant(), Variant(), Variant(), Variant(2147483647L)}}}};
    auto rowset = NewRowset(columns, batches);
    Check(rowset->put_TotalRecordCount(3));
    Check(rowset->put_BatchSize(2));
    return rowset;
}

}  // namespace tarnel::test
