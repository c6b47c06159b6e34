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
    // The one collection whose common operations do not come first: it has none.
    {L"IKPLCompositeCursor", L"hidden IKPLCursor: <collection> get_ActiveCursorIndex=13"},
    {L"CompositeCursor", L"hidden IKPLCompositeCursor"},
    {L"IKPLRecordBatch",
     L"IDispatch: <common> FirstRecordKey=1 get_RecordCount=2 CreateCursor(0)=3 EnsureCapacity=4 RemoveAll=5"},
    {L"IKPLRecordBatches", L"IDispatch: <common> <collection>"},
    {L"IKPLGroupPath",
     L"IDispatch: <common> get_Count=1 get_Item=0 Add=2 ToString=3 FromString=4 Remove=5 RemoveAll=6 "
     L"EnsureCapacity=7 GetQualifierItem=8 GetValueItem=9"},
    {L"NullGroupPath", L"IKPLGroupPath"},
    {L"IKPLTotallerNode",
     L"IDispatch: <common> Name=1 FirstRecordKey=2 RecordCount=3 Children=4 Options=5 GroupPath=6"},
    {L"IKPLTotallerNodes", L"IDispatch: <common> <collection>"},
};

}  // namespace
}  // namespace tarnel::test
