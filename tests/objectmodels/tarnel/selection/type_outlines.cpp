#include "tests/objectmodels/tarnel/type_outline.h"

namespace tarnel::test {
namespace {

const ExpectedOutlines kOutlines{
    {L"ZtSelectionOperationEnum",
     L"ztSelectionOperation: AnyValue=0 Equal NotEqual LessThan GreaterThan NotGreaterThan NotLessThan InRange "
     L"NotInRange OneOf NotOneOf OneOfNRanges NotOneOfNRanges InPeriod NotInPeriod IsTrue IsFalse Like NotLike "
     L"LikeOneOf NotLikeOneOf StartWith NotStartWith StartWithOneOf NotStartWithOneOf Formula IsNull IsNotNull"},
    {L"ZtDateConditionEnum",
     L"ztDateCondition: Daily=0 Weekly Biweekly Semimonthly Monthly Quarterly Semiannually Annually Second Minute "
     L"Hour AmPm"},
    {L"ZtBooleanConditionEnum", L"hidden ztBooleanCondition: ToYes=1 ToNo EveryYes EveryNo NextIsYes NextIsNo"},
    {L"ZtUnspecifiedValuesTypeEnum", L"ztUnspecifiedValuesType: MergeValues=0 DiscardValues SeparateValues"},
    {L"ZtSortDirectionEnum",
     L"ztSortDirection: AscendingOrder=0 DescendingOrder TopNOrder=4 BottomNOrder TopNPercentage BottomNPercentage"},
    {L"IKPLFilterItem", L"IDispatch: <common> ComputeText=1 DisplayText(1024)=2 reserved5..1"},
    {L"FilterItem", L"noncreatable IKPLFilterItem"},
    {L"FilterItem2", L"hidden noncreatable IKPLFilterItem"},
    {L"IKPLFieldRangeFilterItem", L"IKPLFilterItem: RangeField=11 Inclusive=12 Operation=13 Values=14"},
    {L"IKPLOperatorFilterItem", L"IKPLFilterItem: Operator=10"},
    {L"IKPLFilterItems", L"IDispatch: <common> <collection>"},
    {L"IKPLFilter",
     L"IDispatch: <common> Name=1 FilterItems=2 FreeEditingText=3 ComputeText=4 DisplayText(1024)=8 reserved10..1"},
    {L"IKPLFilters", L"IDispatch: <common> <collection>"},
    {L"IKPLAlert",
     L"IDispatch: <common> Name=1 Enable=2 ConditionFilter=3 Message=4 MessageFormula=5 ParseMessageFormula=6"},
    {L"IKPLAlerts", L"IDispatch: <common> <collection>"},
    {L"IKPLGroup", L"IDispatch: <common> ConditionField=1 Options=2"},
    {L"IKPLGroups", L"IDispatch: <common> <collection>"},
    {L"IKPLGroupOptions", L"IDispatch: <common> reserved5..1"},
    {L"GroupOptions2", L"hidden noncreatable IKPLGroupOptions"},
    {L"IKPLDateGroupOptions", L"IKPLGroupOptions: DateCondition=20"},
    {L"IKPLBooleanGroupOptions", L"hidden IKPLGroupOptions: BooleanCondition=20"},
    {L"BooleanGroupOptions", L"hidden IKPLBooleanGroupOptions"},
    {L"IKPLSpecifiedGroupOptions",
     L"IKPLGroupOptions: UnspecifiedValuesName=20 UnspecifiedValuesType=21 SpecifiedValueFilters=22"},
    {L"IKPLSort", L"IDispatch: <common> SortField=1 Direction=2 reserved5..1"},
    {L"Sort2", L"hidden noncreatable IKPLSort"},
    {L"IKPLTopNSort", L"IKPLSort: NotInTopBottomName=10 NIndividualGroups=11 DiscardOthers=12"},
    {L"IKPLSorts", L"IDispatch: <common> <collection>"},
    {L"IKPLSummaryInfo", L"IDispatch: <common> Title=1 Subject=2 Author=3 Keywords=4 Comments=5 IsSavingWithPreview=6"},
};

}  // namespace
}  // namespace tarnel::test
