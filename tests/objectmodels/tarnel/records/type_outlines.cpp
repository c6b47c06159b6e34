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

const ExpectedHelpStrings kHelpStrings{
    {L"Records",
     L"Contains a list of records. The collection allows you to add, remove, copy and compare records in the "
     L"collection."},
    {L"IKPLRecords", L"IKPLRecords Interface"},
    {L"RecordBatches", L"RecordBatches Class"},
    {L"IKPLRecordBatches", L"IKPLRecordBatches Interface"},
    {L"GroupPath", L"GroupPath is used to identify the location of a node in the totaller tree."},
    {L"NullGroupPath", L"This represents an empty GroupPath object."},
    {L"TotallerNode", L"TotallerNode Class"},
    {L"IKPLTotallerNode", L"IKPLTotallerNode Interface"},
    {L"IKPLTotallerNode.Name", L"Name of the Totaller Node"},
    {L"IKPLTotallerNode.FirstRecordKey", L"Key of the first record contained in the Totaller Node"},
    {L"IKPLTotallerNode.RecordCount", L"Number of records contained in the Totaller Node"},
    {L"IKPLTotallerNode.Children", L"Next level totaller nodes contained within the Totaller Node"},
    {L"IKPLTotallerNode.Options", L"Determines the behaviour of the Totaller Node"},
    {L"IKPLTotallerNode.GroupPath", L"Group path for the records contained in the Totaller Node"},
    {L"TotallerNodes", L"TotallerNodes Class"},
    {L"IKPLTotallerNodes", L"IKPLTotallerNodes Interface"},
    {L"ZtTotallerNodeOptionsEnum", L"Used to store information about a totaller node."},
    {L"ZtTotallerNodeOptionsEnum.ztTotallerNodeOptionsIsLeafNode", L"The node is a leaf in the tree."},
    {L"Rowset", L"Rowset Class"},
    {L"IKPLRowset.Clone", L"method Clone"},
    {L"IKPLRowset.CopyTo", L"method CopyTo"},
    {L"IKPLRowset.Equals", L"method Equals"},
    {L"IKPLRowset.ClassName", L"property ClassName"},
    {L"IKPLRowset.MetaData", L"Lists the fields contained in the rowset"},
    {L"IKPLRowset.TotalRecordCount",
     L"The number of records currently in the cursor.  If IsTotalRecordKnown is False, this may not be the total "
     L"number of records"},
    {L"IKPLRowset.IsTotalRecordKnown",
     L"Is the total number of records known.  If this is True, then RecordCount will be the final total number of "
     L"records"},
    {L"IKPLRowset.BatchSize", L"Number of records to fetch in each batch"},
    {L"IKPLRowset.RecordBatches", L"Collection of record batches"},
    {L"IKPLRowset.IsRecordKeyConsecutive", L"Are the keys of the records in the rowset consecutive"},
    {L"IKPLRowset.LoadFromXML", L"Load the rowset from an XML document"},
    {L"IKPLRowset.SaveToXML", L"Save the rowset to an XML document"},
    {L"IKPLRowset.XMLData", L"property XMLData"},
    {L"IKPLRowset.SaveToXMLEx", L"Save the rowset to an XML document"},
    {L"IKPLRowset.FirstRecordKey", L"Key of the first record in the rowset"},
    {L"Rowsets", L"Rowsets Class"},
    {L"AdoNetDataSet", L"AdoNetDataSet Class"},
};

const ExpectedArgumentNames kArgumentNames{
    {L"IKPLRecord.Add", L"FieldValue"},
    {L"IKPLRecord.Insert", L"Index FieldValue"},
    {L"IKPLRecords.Add", L"Record"},
    {L"IKPLCursor.MoveTo", L"Index reserved"},
    {L"IKPLCompositeCursor.Add", L"Cursor"},
    {L"IKPLRecordBatch.CreateCursor", L"CursorType reserved"},
    {L"IKPLRecordBatches.Add", L"RecordBatch"},
    {L"IKPLGroupPath.Add", L"Item"},
    {L"IKPLGroupPath.FromString", L"StringValue"},
    {L"IKPLTotallerNodes.Add", L"TotallerNode"},
    {L"IKPLRowset.LoadFromXML", L"XmlSource"},
    {L"IKPLRowset.SaveToXML", L"Desination"},
    {L"IKPLRowset.SaveToXMLEx", L"Desination lStartRow lStartCol cRows cCols vbSpecialField"},
};

}  // namespace
}  // namespace tarnel::test
