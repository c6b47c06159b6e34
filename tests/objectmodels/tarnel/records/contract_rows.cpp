#include "tests/objectmodels/tarnel/contract_row.h"
#include "tests/objectmodels/tarnel/records/batches.h"

namespace tarnel::test {
namespace {

void FillRecord(IKPLRecord& record) {
    AddValues(record, {Variant(7L), Variant(L" <a> & b "), Variant::Zeroed(VT_NULL), Variant::FromDate(38418.5)});
}

void FillRecords(IKPLRecords& records) {
    records.Add(Filled<IKPLRecord>(CLSID_Record).Get());
    records.Add(NewRecord({}).Get());
}

void FillRecordBatch(IKPLRecordBatch& batch) {
    batch.put_FirstRecordKey(-1);
    AddRow(batch, {Variant(1L), Variant(L"one")});
    AddRow(batch, {});
}

void FillRecordBatches(IKPLRecordBatches& batches) {
    batches.Add(Filled<IKPLRecordBatch>(CLSID_RecordBatch).Get());
}

void FillCompositeCursor(IKPLCompositeCursor& composite) {
    composite.Add(NewCursor(*NumberedBatch(0, 2)).Get());
    composite.MoveFirst();
}

void FillGroupPath(IKPLGroupPath& path) {
    path.FromString(L"/Country[USA]/Region[CA]"_b);
}

void FillTotallerNode(IKPLTotallerNode& node) {
    node.put_Name(L"USA"_b);
    node.put_FirstRecordKey(10);
    node.put_RecordCount(3);
    Fetch(node, &IKPLTotallerNode::get_Children)->Add(Create<IKPLTotallerNode>(CLSID_TotallerNode).Get());
    node.put_Options(ztTotallerNodeOptionsIsLeafNode);
    node.put_GroupPath(Filled<IKPLGroupPath>(CLSID_GroupPath).Get());
}

void FillTotallerNodes(IKPLTotallerNodes& nodes) {
    nodes.Add(Filled<IKPLTotallerNode>(CLSID_TotallerNode).Get());
}

template <class Interface>
void FillNothing(Interface&) {}

const ContractRows kRows{
    Row(CLSID_Record, FillRecord,
        {.interfaces = {IID_IKPLRecord, IID_IDispatch, IID_IKPLObject, __uuidof(IZtSAXEventHandler),
                        __uuidof(IZtXmlSerialize), __uuidof(ISPersistXml), IID_IMarshal}}),
    Row(CLSID_Records, FillRecords, {.marshalerLast = true}),
    Row(CLSID_RecordBatch, FillRecordBatch,
        {.interfaces = {IID_IKPLRecordBatch, IID_IDispatch, IID_IMarshal, IID_IKPLObject}, .className = L""}),
    Row(CLSID_RecordBatches, FillRecordBatches, {.marshalerLast = true, .xmlLosesContent = true}),
    Row(CLSID_RecordBatchCursor, FillNothing<IKPLCursor>,
        {.interfaces = {IID_IKPLCursor, IID_IDispatch, IID_ISupportErrorInfo, IID_IMarshal}}),
    Row(CLSID_CompositeCursor, FillCompositeCursor,
        {.interfaces = {IID_IKPLCompositeCursor, IID_IKPLCursor, IID_IDispatch, IID_ISupportErrorInfo, IID_IMarshal}}),
    Row(CLSID_GroupPath, FillGroupPath),
    Row(CLSID_NullGroupPath, FillNothing<IKPLGroupPath>, {.filledEqualsNew = true}),
    // A group path has no "version" attribute on the DOM path.
    Row(CLSID_TotallerNode, FillTotallerNode, {.pathsDiffer = true}),
    Row(CLSID_TotallerNodes, FillTotallerNodes, {.marshalerLast = true, .pathsDiffer = true}),
};

}  // namespace
}  // namespace tarnel::test
