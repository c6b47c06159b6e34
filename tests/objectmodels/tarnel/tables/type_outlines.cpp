/*
 * Holds the expected descriptions of the database part of the type library: join and link
 * enumerations, tables, procedures, links, joins and the database object. Three tables cover
 * outlines, help strings and argument names, each as pairs of a place in the library and the text
 * expected there. The tests in type_library_test.cpp read such pairs through the All() function of
 * each table's type, look the place up in the registered library and compare the texts exactly. An
 * intended change to the library's interface therefore has to be made here too.
 */
#include "tests/objectmodels/tarnel/type_outline.h"

namespace tarnel::test {
namespace {

// The right-hand texts use the notation that OutlineOf produces, so spacing and order count. An
// enumeration constant without a number is one more than the constant before it: EqualJoin=0 makes
// LeftOuterJoin 1 and Advance 9. Members stand in the order of the interface's own methods, and
// "reserved15..6" stands for ten placeholders in falling order. A class that merely implements
// "IKPL" plus its own name, such as Table, needs no entry, because the test assumes that outline;
// Table2 has one because it is hidden and noncreatable.
const ExpectedOutlines kOutlines{
    {L"ZtTableJoinTypeEnum",
     L"ztTableJoinType: EqualJoin=0 LeftOuterJoin RightOuterJoin OuterJoin GreaterThanJoin LessThanJoin "
     L"GreaterOrEqualJoin LessOrEqualJoin NotEqualJoin Advance"},
    {L"ZtFieldLinkOperatorEnum",
     L"hidden ztFieldLinkOperator: AndLink=1 OrLink EqualLink=4 NotEqualLink=8 LessThanLink=16 LessThanOrEqualLink=32 "
     L"GreaterThanLink=64 GreaterThanOrEqualLink=128 PlusLink=256 MinusLink=512 MultiplyLink=1024 DivideLink=2048 "
     L"UnknownLink=4096"},
    {L"ZtTableJoinOperatorEnum",
     L"hidden ztTableJoinOperator: UnknownJoin=0 InnerJoin LeftOuterJoin RightOuterJoin=4 FullOuterJoin=8 UnionJoin=16 "
     L"CrossJoin=32 ParallelJoin=64 SeriesJoin=128 ProductJoin=256 TableRelationJoin=512"},
    {L"ZtTableJoinEnforcedEnum", L"hidden ztTableJoinEnforced: NotEnforced=1 From To=4 Both=8"},
    {L"IKPLTable",
     L"IDispatch: <common> DataFields=1 Name=2 Description=3 ConnectionInfo=4 Alias=5 QualifiedName=6 Attributes=7 "
     L"reserved1"},
    {L"Table2", L"hidden noncreatable IKPLTable"},
    {L"IKPLProcedure", L"IKPLTable: Parameters=100 reserved15..6"},
    {L"Procedure2", L"hidden noncreatable IKPLProcedure"},
    {L"IKPLCommandTable", L"IKPLProcedure: CommandText=200 reserved25..16"},
    {L"IKPLTables", L"IDispatch: <common> <collection> FindByAlias=1 FindTableByAlias=2"},
    {L"IKPLTableLink",
     L"IDispatch: <common> SourceTableAlias=1 TargetTableAlias=2 SourceFieldNames=3 TargetFieldNames=4 JoinType=5"},
    {L"IKPLTableLinks", L"IDispatch: <common> <collection> Find=1"},
    {L"IKPLFieldLink", L"hidden IDispatch: <common> FromField=1 ToField=2 LinkOperator=3"},
    {L"FieldLink", L"hidden IKPLFieldLink"},
    {L"IKPLFieldLinks", L"hidden IDispatch: <common> <collection>"},
    {L"FieldLinks", L"hidden IKPLFieldLinks"},
    {L"IKPLTableJoin",
     L"IDispatch: <common> SourceTableAlias=1 TargetTableAlias=2 FieldLinks=3 JoinOperator=4 EnforceJoin=5"},
    {L"TableJoin", L"hidden IKPLTableJoin"},
    {L"IKPLTableJoins", L"IDispatch: <common> <collection>"},
    {L"TableJoins", L"hidden IKPLTableJoins"},
    {L"IKPLDatabase", L"IDispatch: <common> Tables=2 TableLinks=3 TableJoins=4"},
};

// A key without a dot asks for the help string of the type itself; with a dot, the part after it
// is looked up as a member of the type before it. Constants are therefore keyed by their full
// names, such as ztTableJoinTypeEqualJoin, although the outlines above cut the common beginning
// off. A key that names an unknown type makes the test throw.
const ExpectedHelpStrings kHelpStrings{
    {L"Table", L"A table from a database."},
    {L"IKPLTable.DataFields", L"The data fields the table contains."},
    {L"IKPLTable.Name", L"The name of the table."},
    {L"IKPLTable.Description", L"A description of the table."},
    {L"IKPLTable.ConnectionInfo", L"Information about the connection to the database that the table belongs to."},
    {L"IKPLTable.Alias", L"This is the alias that is used to identify the table."},
    {L"IKPLTable.QualifiedName", L"The fully qualified name of the table."},
    {L"Table2", L"Table2 Class"},
    {L"Tables", L"Contains a collection of database tables."},
    {L"IKPLTables.FindByAlias", L"Returns a particular table's index when given its alias."},
    {L"IKPLTables.FindTableByAlias", L"Returns a particular table when given its alias."},
    {L"Procedure", L"Represents a procedure that is stored in the database."},
    {L"IKPLProcedure.Parameters", L"The stored procedure's parameters."},
    {L"IKPLCommandTable.CommandText", L"property CommandText (SQL statement)"},
    {L"TableLink", L"A link between two tables."},
    {L"IKPLTableLink.SourceTableAlias", L"The source table's alias."},
    {L"IKPLTableLink.TargetTableAlias", L"The target table's alias."},
    {L"IKPLTableLink.SourceFieldNames", L"The names of the fields contained in the source table to be linked."},
    {L"IKPLTableLink.TargetFieldNames", L"The names of the fields contained in the target table to be linked."},
    {L"IKPLTableLink.JoinType", L"Indicates the manner in which the tables are joined."},
    {L"ZtTableJoinTypeEnum", L"Indicates how tables are linked, specifically the join type."},
    {L"ZtTableJoinTypeEnum.ztTableJoinTypeEqualJoin", L"Equal join."},
    {L"ZtTableJoinTypeEnum.ztTableJoinTypeLeftOuterJoin", L"Left outer join."},
    {L"ZtTableJoinTypeEnum.ztTableJoinTypeRightOuterJoin", L"Right outer join."},
    {L"ZtTableJoinTypeEnum.ztTableJoinTypeOuterJoin", L"Outer join."},
    {L"ZtTableJoinTypeEnum.ztTableJoinTypeGreaterThanJoin", L"Greater than join."},
    {L"ZtTableJoinTypeEnum.ztTableJoinTypeLessThanJoin", L"Less than join."},
    {L"ZtTableJoinTypeEnum.ztTableJoinTypeGreaterOrEqualJoin", L"Greater than or equal join."},
    {L"ZtTableJoinTypeEnum.ztTableJoinTypeLessOrEqualJoin", L"Less than or equal join."},
    {L"ZtTableJoinTypeEnum.ztTableJoinTypeNotEqualJoin", L"Not equal join."},
    {L"ZtTableJoinTypeEnum.ztTableJoinTypeAdvance", L"Advance join."},
    {L"TableLinks", L"Contains a collection of TableLink objects."},
    {L"IKPLTableLinks.Find", L"Returns the index of a particular TableLink object stored in the collection."},
    {L"IKPLFieldLink", L"IKPLFieldLink Interface"},
    {L"IKPLFieldLinks", L"IKPLFieldLinks Interface"},
    {L"IKPLTableJoin", L"IKPLTableJoin Interface"},
    {L"IKPLTableJoins", L"IKPLTableJoins Interface"},
    {L"Database",
     L"The Database object contains a collection of tables from one ore more databases as well as a collection of "
     L"TableLink objects that define how the tables are linked."},
    {L"IKPLDatabase.Tables", L"These are the tables that are contained in the database."},
    {L"IKPLDatabase.TableLinks", L"This property indicates how the tables in the database are linked."},
};

// The names follow the order of the parameters and are separated by single spaces, without the
// method's own name: CopyTo has "Table DeepCopy". The test fetches at most eight names including
// the method's, so an entry can list up to seven arguments. Renaming a parameter breaks callers
// that pass arguments by name, even though slots and identifiers stay the same.
const ExpectedArgumentNames kArgumentNames{
    {L"IKPLTable.CopyTo", L"Table DeepCopy"},
    {L"IKPLTables.Add", L"Table"},
    {L"IKPLTables.Insert", L"Index Table"},
    {L"IKPLTables.FindIndexOf", L"Table"},
    {L"IKPLTables.FindByAlias", L"AliasName"},
    {L"IKPLTables.FindTableByAlias", L"AliasName"},
    {L"IKPLTableLink.CopyTo", L"TableLink DeepCopy"},
    {L"IKPLTableLinks.Find", L"SourceTableAlias TargetTableAlias AnyDirection"},
    {L"IKPLFieldLinks.Add", L"FieldLink"},
    {L"IKPLTableJoins.Add", L"TableJoin"},
    {L"IKPLDatabase.CopyTo", L"Database DeepCopy"},
};

}  // namespace
}  // namespace tarnel::test
