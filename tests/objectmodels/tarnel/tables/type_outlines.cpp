#include "tests/objectmodels/tarnel/type_outline.h"

namespace tarnel::test {
namespace {

const ExpectedOutlines kOutlines{
    {L"ZtTableJoinTypeEnum",
     L"ztTableJoinType: EqualJoin=0 LeftOuterJoin RightOuterJoin OuterJoin GreaterThanJoin LessThanJoin "
     L"GreaterOrEqualJoin LessOrEqualJoin NotEqualJoin Advance"},
    {L"ZtFieldLinkOperatorEnum",
     L"hidden ztFieldLinkOperator: AndLink=1 OrLink EqualLink=4 NotEqualLink=8 LessThanLink=16 "
     L"LessThanOrEqualLink=32 GreaterThanLink=64 GreaterThanOrEqualLink=128 PlusLink=256 MinusLink=512 "
     L"MultiplyLink=1024 DivideLink=2048 UnknownLink=4096"},
    {L"ZtTableJoinOperatorEnum",
     L"hidden ztTableJoinOperator: UnknownJoin=0 InnerJoin LeftOuterJoin RightOuterJoin=4 FullOuterJoin=8 "
     L"UnionJoin=16 CrossJoin=32 ParallelJoin=64 SeriesJoin=128 ProductJoin=256 TableRelationJoin=512"},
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

}  // namespace
}  // namespace tarnel::test
