#include "tests/objectmodels/tarnel/contract_row.h"

namespace tarnel::test {
namespace {

void FillTable(IKPLTable& table) {
    table.put_Name(L"Orders"_b);
    table.put_Description(L"One row per order"_b);
    table.put_Alias(L"Orders_1"_b);
    table.put_QualifiedName(L"shop.dbo.Orders"_b);
    table.put_ConnectionInfo(Filled<IKPLConnectionInfo>(CLSID_ConnectionInfo).Get());
    Fetch(table, &IKPLTable::get_DataFields)->Add(Filled<IKPLField>(CLSID_DBField).Get());
    table.put_Attributes(Filled<IKPLPropertyBag>(CLSID_PropertyBag).Get());
}

void FillProcedure(IKPLProcedure& procedure) {
    FillTable(procedure);
    Fetch(procedure, &IKPLProcedure::get_Parameters)->Add(Create<IKPLField>(CLSID_ParameterField).Get());
}

void FillCommandTable(IKPLCommandTable& command) {
    FillProcedure(command);
    command.put_CommandText(L"SELECT *\nFROM Orders WHERE Total < 10"_b);
}

void FillTables(IKPLTables& tables) {
    for (const CLSID& clsid : {CLSID_Table, CLSID_Procedure, CLSID_CommandTable}) {
        tables.Add(Filled<IKPLTable>(clsid).Get());
    }
}

void FillTableLink(IKPLTableLink& link) {
    link.put_SourceTableAlias(L"Orders"_b);
    link.put_TargetTableAlias(L"Customers"_b);
    link.put_JoinType(ztTableJoinTypeLeftOuterJoin);
    Fetch(link, &IKPLTableLink::get_SourceFieldNames)->Add(L"CustomerId"_b);
    Fetch(link, &IKPLTableLink::get_TargetFieldNames)->Add(L"Id"_b);
}

void FillTableLinks(IKPLTableLinks& links) {
    links.Add(Filled<IKPLTableLink>(CLSID_TableLink).Get());
    links.Add(Create<IKPLTableLink>(CLSID_TableLink).Get());
}

void FillFieldLink(IKPLFieldLink& link) {
    link.put_FromField(Filled<IKPLField>(CLSID_DBField).Get());
    link.put_ToField(Create<IKPLField>(CLSID_DBField).Get());
    link.put_LinkOperator(ztFieldLinkOperatorEqualLink);
}

void FillFieldLinks(IKPLFieldLinks& links) {
    links.Add(Filled<IKPLFieldLink>(CLSID_FieldLink).Get());
    links.Add(Create<IKPLFieldLink>(CLSID_FieldLink).Get());
}

void FillTableJoin(IKPLTableJoin& join) {
    join.put_SourceTableAlias(L"Orders"_b);
    join.put_TargetTableAlias(L"Customers"_b);
    join.put_FieldLinks(Filled<IKPLFieldLinks>(CLSID_FieldLinks).Get());
    join.put_JoinOperator(ztTableJoinOperatorInnerJoin);
    join.put_EnforceJoin(ztTableJoinEnforcedBoth);
}

void FillTableJoins(IKPLTableJoins& joins) {
    joins.Add(Filled<IKPLTableJoin>(CLSID_TableJoin).Get());
    joins.Add(Create<IKPLTableJoin>(CLSID_TableJoin).Get());
}

void FillDatabase(IKPLDatabase& database) {
    database.put_Tables(Filled<IKPLTables>(CLSID_Tables).Get());
    database.put_TableLinks(Filled<IKPLTableLinks>(CLSID_TableLinks).Get());
    database.put_TableJoins(Filled<IKPLTableJoins>(CLSID_TableJoins).Get());
}

const ContractRows kRows{
    Row(CLSID_Table, FillTable),
    Row(CLSID_Procedure, FillProcedure, {.opensWith = {IID_IKPLProcedure, IID_IKPLTable}}),
    Row(CLSID_CommandTable, FillCommandTable, {.opensWith = {IID_IKPLCommandTable, IID_IKPLProcedure, IID_IKPLTable}}),
    Row(CLSID_Tables, FillTables, {.marshalerLast = true}),
    Row(CLSID_TableLink, FillTableLink),
    Row(CLSID_TableLinks, FillTableLinks, {.marshalerLast = true}),
    Row(CLSID_FieldLink, FillFieldLink),
    Row(CLSID_FieldLinks, FillFieldLinks),
    Row(CLSID_TableJoin, FillTableJoin),
    Row(CLSID_TableJoins, FillTableJoins, {.marshalerLast = true}),
    Row(CLSID_Database, FillDatabase),
};

}  // namespace
}  // namespace tarnel::test
