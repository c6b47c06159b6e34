#include "tests/objectmodels/tarnel/contract_row.h"

namespace tarnel::test {
namespace {

void FillFieldRangeFilterItem(IKPLFieldRangeFilterItem& item) {
    item.put_RangeField(Filled<IKPLField>(CLSID_DBField).Get());
    item.put_Inclusive(VARIANT_FALSE);
    item.put_Operation(ztSelectionOperationOneOf);
    item.put_Values(Filled<IKPLValues>(CLSID_Values).Get());
}

void FillOperatorFilterItem(IKPLOperatorFilterItem& item) {
    item.put_Operator(L"AND"_b);
}

void FillFilterItems(IKPLFilterItems& items) {
    items.Add(Filled<IKPLFilterItem>(CLSID_FieldRangeFilterItem).Get());
    items.Add(Filled<IKPLFilterItem>(CLSID_OperatorFilterItem).Get());
}

void FillFilter(IKPLFilter& filter) {
    filter.put_Name(L"Small"_b);
    filter.put_FreeEditingText(L"{Orders.Total} < 5"_b);
    filter.put_FilterItems(Filled<IKPLFilterItems>(CLSID_FilterItems).Get());
}

void FillFilters(IKPLFilters& filters) {
    filters.Add(Filled<IKPLFilter>(CLSID_Filter).Get());
}

void FillAlert(IKPLAlert& alert) {
    alert.put_Name(L"Overdue"_b);
    alert.put_Enable(VARIANT_FALSE);
    alert.put_ConditionFilter(Filled<IKPLFilter>(CLSID_Filter).Get());
    alert.put_Message(L"Pay now"_b);
    alert.put_MessageFormula(Filled<IKPLFormulaField>(CLSID_FormulaField).Get());
}

void FillAlerts(IKPLAlerts& alerts) {
    alerts.Add(Filled<IKPLAlert>(CLSID_Alert).Get());
}

void FillGroup(IKPLGroup& group) {
    group.put_ConditionField(Filled<IKPLField>(CLSID_DBField).Get());
    group.put_Options(Filled<IKPLGroupOptions>(CLSID_DateGroupOptions).Get());
}

void FillGroups(IKPLGroups& groups) {
    groups.Add(Filled<IKPLGroup>(CLSID_Group).Get());
}

void FillGroupOptions(IKPLGroupOptions&) {}

void FillDateGroupOptions(IKPLDateGroupOptions& options) {
    options.put_DateCondition(ztDateConditionQuarterly);
}

void FillBooleanGroupOptions(IKPLBooleanGroupOptions& options) {
    options.put_BooleanCondition(ztBooleanConditionNextIsNo);
}

void FillSpecifiedGroupOptions(IKPLSpecifiedGroupOptions& options) {
    options.put_UnspecifiedValuesName(L"Rest"_b);
    options.put_UnspecifiedValuesType(ztUnspecifiedValuesTypeSeparateValues);
    options.put_SpecifiedValueFilters(Filled<IKPLFilters>(CLSID_Filters).Get());
}

void FillSort(IKPLSort& sort) {
    sort.put_SortField(Filled<IKPLField>(CLSID_DBField).Get());
    sort.put_Direction(ztSortDirectionDescendingOrder);
}

void FillTopNSort(IKPLTopNSort& sort) {
    FillSort(sort);
    sort.put_DiscardOthers(VARIANT_TRUE);
    sort.put_NIndividualGroups(-3);
    sort.put_NotInTopBottomName(L"OTHERS"_b);
}

void FillSorts(IKPLSorts& sorts) {
    sorts.Add(Filled<IKPLSort>(CLSID_Sort).Get());
    sorts.Add(Filled<IKPLSort>(CLSID_TopNSort).Get());
}

void FillSummaryInfo(IKPLSummaryInfo& info) {
    info.put_Title(L"Sales"_b);
    info.put_Subject(L"Regions"_b);
    info.put_Author(L"Ann"_b);
    info.put_Keywords(L"north, south"_b);
    info.put_Comments(L"Draft"_b);
    info.put_IsSavingWithPreview(VARIANT_TRUE);
}

const ContractRows kRows{
    Row(CLSID_FieldRangeFilterItem, FillFieldRangeFilterItem,
        {.opensWith = {IID_IKPLFieldRangeFilterItem, IID_IKPLFilterItem}}),
    Row(CLSID_OperatorFilterItem, FillOperatorFilterItem,
        {.interfaces = {IID_IKPLOperatorFilterItem, IID_IKPLFilterItem, __uuidof(IZtSAXEventHandler),
                        __uuidof(IZtXmlSerialize), IID_IDispatch, __uuidof(ISPersistXml), IID_IMarshal,
                        IID_IKPLObject}}),
    Row(CLSID_FilterItems, FillFilterItems, {.marshalerLast = true}),
    Row(CLSID_Filter, FillFilter),
    Row(CLSID_Filters, FillFilters, {.marshalerLast = true}),
    Row(CLSID_Alert, FillAlert,
        {.interfaces = {IID_IKPLAlert, IID_IDispatch, __uuidof(IZtSAXEventHandler), __uuidof(IZtXmlSerialize),
                        __uuidof(ISPersistXml), IID_ISupportErrorInfo, IID_IMarshal, IID_IKPLObject},
         .refusesAggregation = true}),
    Row(CLSID_Alerts, FillAlerts,
        {.interfaces = {IID_IKPLAlerts, IID_IDispatch, IID_ISupportErrorInfo, __uuidof(IZtSAXEventHandler),
                        __uuidof(IZtXmlSerialize), __uuidof(ISPersistXml), IID_IMarshal, IID_IKPLObject},
         .refusesAggregation = true}),
    Row(CLSID_Group, FillGroup),
    Row(CLSID_Groups, FillGroups, {.marshalerLast = true}),
    Row(CLSID_GroupOptions, FillGroupOptions, {.filledEqualsNew = true}),
    Row(CLSID_DateGroupOptions, FillDateGroupOptions, {.opensWith = {IID_IKPLDateGroupOptions, IID_IKPLGroupOptions}}),
    Row(CLSID_BooleanGroupOptions, FillBooleanGroupOptions,
        {.opensWith = {IID_IKPLBooleanGroupOptions, IID_IKPLGroupOptions}}),
    Row(CLSID_SpecifiedGroupOptions, FillSpecifiedGroupOptions,
        {.opensWith = {IID_IKPLSpecifiedGroupOptions, IID_IKPLGroupOptions}}),
    Row(CLSID_Sort, FillSort),
    Row(CLSID_TopNSort, FillTopNSort),
    Row(CLSID_Sorts, FillSorts, {.marshalerLast = true}),
    Row(CLSID_SummaryInfo, FillSummaryInfo),
};

}  // namespace
}  // namespace tarnel::test
