#include "examples/sales_report.h"
#include "tests/objectmodels/tarnel/contract_row.h"

namespace tarnel::test {
namespace {

void FillDataDefinition(IKPLDataDefinition& definition) {
    definition.put_ResultFields(Filled<IKPLFields>(CLSID_Fields).Get());
    definition.put_Groups(Filled<IKPLGroups>(CLSID_Groups).Get());
    definition.put_Sorts(Filled<IKPLSorts>(CLSID_Sorts).Get());
    definition.put_FormulaFields(CollectionOf<IKPLFields>(CLSID_Fields, Filled<IKPLField>(CLSID_FormulaField)).Get());
    definition.put_ParameterFields(
        CollectionOf<IKPLFields>(CLSID_Fields, Filled<IKPLField>(CLSID_ParameterField)).Get());
    definition.put_RecordFilter(Filled<IKPLFilter>(CLSID_Filter).Get());
    Fetch(definition, &IKPLDataDefinition::get_GroupFilter)->put_FreeEditingText(L"Sum ({Orders.Amount}) > 100"_b);
    definition.put_RunningTotalFields(
        CollectionOf<IKPLFields>(CLSID_Fields, Filled<IKPLField>(CLSID_RunningTotalField)).Get());
}

void FillDataDocument(IKPLDataDocument& document) {
    // A deep copy needs a definition whose references all lead into the database.
    examples::BuildSalesReport()->CopyTo(&document, VARIANT_FALSE);
    document.put_RemoteID(L"remote-17"_b);
    document.put_UID(Filled<IKPLPropertyBag>(CLSID_PropertyBag).Get());
    document.put_Options(ztDocumentOptionsReadOnly | ztDocumentOptionsHasSubreport);
    document.put_Timestamp(Variant::FromDate(38418.5));
}

void FillQueryDefinitionOptions(IKPLQueryDefinitionOptions& options) {
    options.put_EnableSelectDistinctRecords(VARIANT_TRUE);
    options.put_EnableAsyncQuery(VARIANT_TRUE);
}

void FillQueryDefinition(IKPLQueryDefinition& query) {
    query.put_ConnectionInfo(Filled<IKPLConnectionInfo>(CLSID_ConnectionInfo).Get());
    query.put_Tables(Filled<IKPLTables>(CLSID_Tables).Get());
    query.put_TableJoins(Filled<IKPLTableJoins>(CLSID_TableJoins).Get());
    query.put_DataDefinition(Filled<IKPLDataDefinition>(CLSID_DataDefinition).Get());
    query.put_SQL(L"SELECT * FROM Orders WHERE Amount < 100"_b);
    query.put_Attributes(Filled<IKPLPropertyBag>(CLSID_PropertyBag).Get());
    query.put_SavedResultSet(L"<rows/>"_b);
    query.put_Options(Filled<IKPLQueryDefinitionOptions>(CLSID_QueryDefinitionOptions).Get());
}

void FillCustomFunction(IKPLCustomFunction& function) {
    function.put_Name(L"Twice"_b);
    function.put_Text(L"Function Twice (x As Number)\nTwice = 2 * x\nEnd Function"_b);
    function.put_Syntax(ztFormulaSyntaxBasic);
}

void FillCustomFunctions(IKPLCustomFunctions& functions) {
    functions.Add(Filled<IKPLCustomFunction>(CLSID_CustomFunction).Get());
    functions.Add(Create<IKPLCustomFunction>(CLSID_CustomFunction).Get());
}

const ContractRows kRows{
    Row(CLSID_DataDefinition, FillDataDefinition, {.marshalerLast = true}),
    Row(CLSID_DataDocument, FillDataDocument, {.opensWith = {IID_IKPLDataDocument, IID_IKPLDocument}}),
    Row(CLSID_QueryDefinitionOptions, FillQueryDefinitionOptions),
    Row(CLSID_QueryDefinition, FillQueryDefinition),
    Row(CLSID_CustomFunction, FillCustomFunction),
    Row(CLSID_CustomFunctions, FillCustomFunctions),
};

}  // namespace
}  // namespace tarnel::test
