#include "tests/objectmodels/tarnel/contract_row.h"
#include "tests/objectmodels/tarnel/records/rowset_testing.h"

namespace tarnel::test {
namespace {

void FillMetaData(IKPLRowsetMetaData& metaData) {
    metaData.put_DataFields(Filled<IKPLFields>(CLSID_Fields).Get());
}

void FillRowset(IKPLRowset& rowset) {
    AddContent(rowset,
               {{L"Name", ztFieldValueTypeStringField, 20},
                {L"Amount", ztFieldValueTypeCurrencyField, 8},
                {L"Photo", ztFieldValueTypeBlobField, 0}},
               {{10, {{Variant(L"<a> & \"b\""), Variant(12.5), Bytes("\xFF\x01")}}},
                {11, {{Variant(L""), Variant(), Variant()}}}});
    rowset.put_TotalRecordCount(2);
    rowset.put_FirstRecordKey(10);
    rowset.put_IsRecordKeyConsecutive(VARIANT_FALSE);
    rowset.put_BatchSize(1);
}

void FillRowsets(IKPLRowsets& rowsets) {
    rowsets.Add(Filled<IKPLRowset>(CLSID_Rowset).Get());
    rowsets.Add(Filled<IKPLRowset>(CLSID_Rowset).Get());
}

void FillDataSet(IKPLDataSet& dataSet) {
    dataSet.put_Tables(Filled<IKPLTables>(CLSID_Tables).Get());
    dataSet.put_TableLinks(Filled<IKPLTableLinks>(CLSID_TableLinks).Get());
    dataSet.put_Rowsets(Filled<IKPLRowsets>(CLSID_Rowsets).Get());
}

// Its wrapper is no class of the library and its delegate is not persisted; data_set_test.cpp has a stand-in for both.
void FillAdoNetDataSet(IKPLAdoNetDataSet&) {}

// The paths differ in that a rowset's element has a "version" only on the streaming path.
const ContractRows kRows{
    Row(CLSID_RowsetMetaData, FillMetaData),
    Row(CLSID_Rowset, FillRowset, {.uncheckedProperties = {L"XMLData"}}),
    Row(CLSID_Rowsets, FillRowsets, {.pathsDiffer = true}),
    Row(CLSID_DataSet, FillDataSet, {.pathsDiffer = true}),
    Row(CLSID_AdoNetDataSet, FillAdoNetDataSet,
        {.filledEqualsNew = true, .uncheckedProperties = {L"AdoNetDataSetWrapper", L"DotNetDelegate"}}),
};

}  // namespace
}  // namespace tarnel::test
