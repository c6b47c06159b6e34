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

const ExpectedHelpStrings kHelpStrings{
    {L"FieldRangeFilterItem",
     L"The FieldRangeFilterItem is used to represent a primitive expression in a filter string."},
    {L"OperatorFilterItem",
     L"The OperatorFilterItem is used to represent the operator that is used to combine two primitive expressions in a "
     L"filter's parsed formula string."},
    {L"Filter",
     L"Filters are used in record selection and group selection. As the name implies they are used to select "
     L"specified data."},
    {L"FilterItems",
     L"The FilterItems collection is used to contain a list of FieldRangeFilterItem and OperatorFilterItem objects "
     L"that contain parsed information about a filter string."},
    {L"Filters", L"A collection of Filter objects."},
    {L"Alert", L"Alert Class"},
    {L"Alerts", L"Alerts Class"},
    {L"Group",
     L"The Group object stores information on how data is grouped in the report and which options are set for the "
     L"group."},
    {L"Groups", L"The Groups collection contains an array of Group Objects."},
    {L"GroupOptions",
     L"GroupOptions is used as a base class for groups that group data according to specific options or for unusual "
     L"fields that require options."},
    {L"DateGroupOptions",
     L"This object is used to contain options that are available if data is grouped by a date field."},
    {L"IKPLDateGroupOptions.DateCondition",
     L"This indicates how the data will be grouped if the grouping is based on a date."},
    {L"SpecifiedGroupOptions",
     L"This is used to store options for data that is grouped according to user specified options."},
    {L"ZtUnspecifiedValuesTypeEnum",
     L"Indicates what should be done with records that do not fall under a specified group."},
    {L"ZtUnspecifiedValuesTypeEnum.ztUnspecifiedValuesTypeMergeValues", L"Merge the unspecified values into a group."},
    {L"ZtUnspecifiedValuesTypeEnum.ztUnspecifiedValuesTypeDiscardValues", L"Discard the unspecified values."},
    {L"ZtUnspecifiedValuesTypeEnum.ztUnspecifiedValuesTypeSeparateValues",
     L"Leave the unspecified values in their own groups."},
    {L"Sort", L"This is used to indicate how data is sorted."},
    {L"TopNSort", L"Defines a Top N sort order."},
    {L"ZtSortDirectionEnum", L"Defines how fields are sorted."},
    {L"ZtSortDirectionEnum.ztSortDirectionAscendingOrder", L"Ascending order."},
    {L"ZtSortDirectionEnum.ztSortDirectionDescendingOrder", L"Descending order."},
    {L"ZtSortDirectionEnum.ztSortDirectionTopNOrder", L"Only the top N are sorted."},
    {L"ZtSortDirectionEnum.ztSortDirectionBottomNOrder", L"Only the bottom N are sorted."},
    {L"ZtSortDirectionEnum.ztSortDirectionTopNPercentage", L""},
    {L"ZtSortDirectionEnum.ztSortDirectionBottomNPercentage", L""},
    {L"Sorts", L"Stores a collection of Sort objects that indicate how the RowSet in the report should be sorted."},
    {L"SummaryInfo", L"This is used to store summary information about the report."},
};

}  // namespace
}  // namespace tarnel::test
