#include "tests/objectmodels/tarnel/contract_row.h"

namespace tarnel::test {
namespace {

void FillField(IKPLField& field) {
    field.put_Name(L"Amount"_b);
    field.put_Description(L"Net amount"_b);
    field.put_Type(ztFieldValueTypeCurrencyField);
    field.put_Length(8);
    field.put_HeadingText(L"Net"_b);
    field.put_Attributes(Filled<IKPLPropertyBag>(CLSID_PropertyBag).Get());
}

void FillDBField(IKPLDBField& field) {
    FillField(field);
    field.put_TableAlias(L"Orders"_b);
}

void FillFormulaField(IKPLFormulaField& field) {
    FillField(field);
    field.put_Text(L"if {Orders.Amount} < 0\nthen 0"_b);
    field.put_Syntax(ztFormulaSyntaxSQL);
    field.put_Options(ztFormulaFieldOptionsHasSideEffects | ztFormulaFieldOptionsDependentOnDateTime);
}

void FillSpecialField(IKPLSpecialField& field) {
    FillField(field);
    field.put_SpecialType(ztSpecialFieldTypePageNumber);
}

void FillParameterField(IKPLParameterField& field) {
    FillField(field);
    field.put_BrowseField(Filled<IKPLField>(CLSID_DBField).Get());
    field.put_AllowMultiValue(VARIANT_TRUE);
    field.put_DefaultValues(Filled<IKPLValues>(CLSID_Values).Get());
    Fetch(field, &IKPLParameterField::get_CurrentValues)->Add(Variant(7L));
    field.put_ReportName(L"Sales"_b);
    field.put_ParameterType(ztParameterFieldTypeQueryParameter);
    field.put_AllowCustomCurrentValues(VARIANT_FALSE);
    field.put_AllowNullValue(VARIANT_TRUE);
    field.put_EditMask(L"000"_b);
    field.put_MinimumValue(Create<IKPLParameterFieldDiscreteValue>(CLSID_ParameterFieldDiscreteValue).Get());
    field.put_MaximumValue(Filled<IKPLParameterFieldDiscreteValue>(CLSID_ParameterFieldDiscreteValue).Get());
    field.put_DefaultValueSortOrder(ztParameterSortOrderNumericalDescending);
    field.put_DefaultValueSortMethod(ztParameterSortMethodBasedOnDescription);
    field.put_ValueRangeKind(ztParameterValueRangeKindDiscreteAndRange);
    field.put_Usage(ztParameterFieldUsageInUse | ztParameterFieldUsageCurrentValuesProvidedByServer);
    field.put_DefaultValueDisplayType(ztParameterDefaultValueDisplayTypeDescriptionOnly);
}

void FillSummaryField(IKPLSummaryField& field) {
    FillField(field);
    field.put_Group(Filled<IKPLGroup>(CLSID_Group).Get());
    field.put_SummarizedField(Filled<IKPLField>(CLSID_DBField).Get());
    field.put_Operation(ztSummaryOperationNthLargest);
    field.put_SecondGroup(Create<IKPLGroup>(CLSID_Group).Get());
    field.put_OperationParameter(3);
}

void FillRunningTotalField(IKPLRunningTotalField& field) {
    FillField(field);
    field.put_SummarizedField(Filled<IKPLField>(CLSID_DBField).Get());
    field.put_SecondarySummarizedField(Filled<IKPLField>(CLSID_FormulaField).Get());
    field.put_Operation(ztSummaryOperationWeightedAvg);
    field.put_OperationParameter(3);
    field.put_EvaluateConditionType(ztRunningTotalConditionOnFormula);
    field.put_ResetConditionType(ztRunningTotalConditionOnChangeOfGroup);
    field.put_EvaluateCondition(Variant(L"{Orders.Amount} > 0"));
    field.put_ResetCondition(Variant(1L));
}

void FillGroupNameField(IKPLGroupNameField& field) {
    FillField(field);
    field.put_Group(Filled<IKPLGroup>(CLSID_Group).Get());
}

void FillFields(IKPLFields& fields) {
    fields.Add(Filled<IKPLField>(CLSID_DBField).Get());
    fields.Add(Filled<IKPLField>(CLSID_FormulaField).Get());
}

void FillConstantValue(IKPLConstantValue& value) {
    value.put_Value(Variant(2.5));
}

void FillExpressionValue(IKPLExpressionValue& value) {
    value.put_Expression(L"CurrentDate - 7"_b);
}

void FillDiscreteValue(IKPLParameterFieldDiscreteValue& value) {
    value.put_Description(L"The most"_b);
    value.put_Value(Variant(100L));
}

void FillRangeValue(IKPLParameterFieldRangeValue& value) {
    value.put_Description(L"First half"_b);
    value.put_LowerBoundType(ztRangeValueBoundTypeInclusive);
    value.put_UpperBoundType(ztRangeValueBoundTypeExclusive);
    value.put_BeginValue(Variant(L"A"));
    value.put_EndValue(Variant(L"M"));
}

void FillValues(IKPLValues& values) {
    values.Add(Variant(L"North"));
    values.Add(Variant::FromDispatch(Filled<IKPLValue>(CLSID_ParameterFieldRangeValue)));
}

const ContractRows kRows{
    Row(CLSID_DBField, FillDBField, {.sharesContent = true}),
    Row(CLSID_FormulaField, FillFormulaField),
    Row(CLSID_SpecialField, FillSpecialField, {.newDiffersFromItsCopy = true}),
    Row(CLSID_ParameterField, FillParameterField),
    Row(CLSID_SummaryField, FillSummaryField),
    Row(CLSID_RunningTotalField, FillRunningTotalField),
    Row(CLSID_GroupNameField, FillGroupNameField),
    Row(CLSID_Fields, FillFields, {.marshalerLast = true}),
    Row(CLSID_ConstantValue, FillConstantValue),
    Row(CLSID_ExpressionValue, FillExpressionValue),
    Row(CLSID_ParameterFieldDiscreteValue, FillDiscreteValue,
        {.opensWith = {IID_IKPLValue, IID_IKPLParameterFieldValue, IID_IKPLParameterFieldDiscreteValue}}),
    Row(CLSID_ParameterFieldRangeValue, FillRangeValue,
        {.opensWith = {IID_IKPLValue, IID_IKPLParameterFieldValue, IID_IKPLParameterFieldRangeValue}}),
    Row(CLSID_Values, FillValues),
};

}  // namespace
}  // namespace tarnel::test
