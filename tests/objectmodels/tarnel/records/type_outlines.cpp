#include "tests/objectmodels/tarnel/type_outline.h"

namespace tarnel::test {
namespace {

const ExpectedOutlines kOutlines{
    {L"ZtCursorTypeEnum", L"ztCursorType: ReadOnly=0 ReadAndWrite"},
    {L"ZtTotallerNodeOptionsEnum", L"ztTotallerNodeOptions: IsLeafNode=1"},
    {L"IKPLRecord",
     L"IDispatch: <common> get_Count=1 Item=0 get__NewEnum=-4 Add=2 Insert=3 Remove=4 RemoveAll=5 EnsureCapacity=6 "
     L"BindItem=7"},
    {L"IKPLRecords", L"IDispatch: <common> <collection>"},
    {L"IKPLCursor",
     L"IDispatch: get_CurrentRecord=1 MoveFirst=2 MoveLast=3 MoveNext=4 MovePrevious=5 MoveTo(0)=6 AddNew=7 Delete=8 "
     L"get_RecordCount=9 get_IsTotalRecordKnown=10 get_CurrentRecordNumber=11 get_IsEOF=12 reserved10..1"},
    {L"Cursor", L"noncreatable IKPLCursor"},
    {L"Cursor2", L"hidden noncreatable IKPLCursor"},
    {L"RecordBatchCursor", L"hidden IKPLCursor"},
    {L"IKPLCompositeCursor", L"hidden IKPLCursor: <collection> get_ActiveCursorIndex=13"},
    {L"CompositeCursor", L"hidden IKPLCompositeCursor"},
    {L"IKPLRecordBatch",
     L"IDispatch: <common> FirstRecordKey=1 get_RecordCount=2 CreateCursor(0)=3 EnsureCapacity=4 RemoveAll=5"},
    {L"IKPLRecordBatches", L"IDispatch: <common> <collection>"},
    {L"IKPLGroupPath",
     L"IDispatch: <common> get_Count=1 get_Item=0 Add=2 ToString=3 FromString=4 Remove=5 RemoveAll=6 EnsureCapacity=7 "
     L"GetQualifierItem=8 GetValueItem=9"},
    {L"NullGroupPath", L"IKPLGroupPath"},
    {L"IKPLTotallerNode",
     L"IDispatch: <common> Name=1 FirstRecordKey=2 RecordCount=3 Children=4 Options=5 GroupPath=6"},
    {L"IKPLTotallerNodes", L"IDispatch: <common> <collection>"},
    {L"IKPLRowsetMetaData", L"IDispatch: <common> DataFields=1"},
    {L"IKPLRowset",
     L"IDispatch: <common> MetaData=1 TotalRecordCount=2 get_IsTotalRecordKnown=3 BatchSize=4 RecordBatches=5 "
     L"IsRecordKeyConsecutive=6 LoadFromXML=7 SaveToXML=8 XMLData=9 SaveToXMLEx(0,0,-1,-1,-1)=10 FirstRecordKey=11"},
    {L"IKPLRowsets", L"IDispatch: <common> <collection>"},
    {L"IKPLDataSet", L"IDispatch: <common> Tables=1 TableLinks=2 Rowsets=3"},
    {L"IKPLAdoNetDataSetWrapper", L"hidden IUnknown: <common> DotNetDataSet=1 Xml=2"},
    {L"IKPLAdoNetDataSet", L"hidden IDispatch: <common> AdoNetDataSetWrapper=1 DotNetDelegate=2"},
};

}  // namespace
}  // namespace tarnel::test
