#include "tests/objectmodels/tarnel/type_outline.h"

namespace tarnel::test {
namespace {

const ExpectedOutlines kOutlines{
    {L"ZtDocumentOptionsEnum",
     L"ztDocumentOptions: ReadOnly=1 HasSubreport IncludeBinaryData=4 HasRowRestriction=8 HasColumnRestriction=16 "
     L"HasDataConnectionRestriction=32 HasUserSpecificData=64"},
    {L"IKPLDataDefinition",
     L"IDispatch: <common> ResultFields=1 Groups=2 Sorts=3 FormulaFields=4 ParameterFields=5 RecordFilter=6 "
     L"GroupFilter=7 get_SummaryFields=9 RunningTotalFields=10"},
    {L"IKPLDocument", L"IDispatch: <common> Name=1 UID=2 Options=4 RemoteID=5 Timestamp=6 reserved3..1"},
    {L"IKPLDataDocument", L"IKPLDocument: Database=20 DataDefinition=21 reserved25..21"},
    {L"DataDocument2", L"hidden noncreatable IKPLDataDocument"},
    {L"IKPLQueryDefinition",
     L"hidden IDispatch: <common> ConnectionInfo=1 Tables=2 TableJoins=3 DataDefinition=4 SQL=5 Attributes=6 "
     L"SavedResultSet=7 Options=8"},
    {L"QueryDefinition", L"hidden IKPLQueryDefinition"},
    {L"IKPLQueryDefinitionOptions", L"hidden IDispatch: <common> EnableSelectDistinctRecords=1 EnableAsyncQuery=2"},
    {L"QueryDefinitionOptions", L"hidden IKPLQueryDefinitionOptions"},
    {L"IKPLCustomFunction", L"IDispatch: <common> Name=1 Text=2 Syntax=3 reserved10..1"},
    {L"IKPLCustomFunctions", L"IDispatch: <common> <collection> Find=1"},
};

const ExpectedHelpStrings kHelpStrings{
    {L"DataDefinition",
     L"The DataDefinition contains all the fields and groups in the report. This is used to define the structure of "
     L"the data that is being retrieved from the database."},
    {L"IKPLDocument.Options", L"property Options, values of ZtDocumentOptionsEnum"},
    {L"IKPLDocument.RemoteID", L"reference ID for remote opened document"},
    {L"ZtFormulaSyntaxEnum", L"Defines the syntax of a formula."},
};

const ExpectedArgumentNames kArgumentNames{
    {L"IKPLDataDefinition.CopyTo", L"DataDefinition DeepCopy"},   {L"IKPLDocument.CopyTo", L"Document DeepCopy"},
    {L"IKPLQueryDefinition.CopyTo", L"QueryDefinition DeepCopy"}, {L"IKPLCustomFunctions.Add", L"CustomFunction"},
    {L"IKPLCustomFunctions.Find", L"CustomFunctionName"},
};

}  // namespace
}  // namespace tarnel::test
