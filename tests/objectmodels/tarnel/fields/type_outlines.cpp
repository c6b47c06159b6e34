/*
 * Holds, as plain text, the expected shape of the enumerations, interfaces and classes for fields
 * and their values, and the help strings of some of their members. It has no test of its own: both
 * constants are data whose types come from type_outline.h. The two tables meet in their names,
 * since a help string is keyed by an interface and a member that the outlines list as well. The
 * numbers are also the ones that summaries_test.cpp writes out, such as type 11 for a string field
 * or operation 6 for a count, so the two have to agree.
 */
#include "tests/objectmodels/tarnel/type_outline.h"

namespace tarnel::test {
namespace {

// An enumeration is its common prefix, then its names, with a number only at the start and where
// the count jumps: after Int8sField=0 comes Int8uField at 1, StringField is 11, and BitmapField=20
// skips 19. An interface is its base, then its own members with their numbers, so IKPLSummaryField
// does not repeat Name or Type from IKPLField. Position counts as well as number: some reserved
// entries of IKPLField stand between Name and Type, others at the end. A class is its flags, then
// its interface; RunningTotalField is hidden but, unlike Field, not marked noncreatable.
const ExpectedOutlines kOutlines{
    {L"ZtFieldValueTypeEnum",
     L"ztFieldValueType: Int8sField=0 Int8uField Int16sField Int16uField Int32sField Int32uField NumberField "
     L"CurrencyField BooleanField DateField TimeField StringField TransientMemoField PersistentMemoField BlobField "
     L"DateTimeField DecimalField Int64sField Int64uField BitmapField=20 IconField PictureField OleField ChartField "
     L"SameAsInputField PointerField=100 InterfacePointerField UnknownField=255"},
    {L"ZtFieldKindEnum",
     L"ztFieldKind: UnknownField=0 DBField FormulaField ParameterField SpecialField SummaryField GroupNameField "
     L"RunningTotalField"},
    {L"ZtFieldDisplayNameTypeEnum", L"ztFieldDisplayName: Name=0 Short Long Description Formula HeadingText"},
    {L"ZtFormulaSyntaxEnum", L"ztFormulaSyntax: SQL=-1 Brimvale=1 Basic"},
    {L"ZtFormulaFieldOptionsEnum",
     L"ztFormulaFieldOptions: HasSideEffects=1 DependsOnRecurringField DependsOnSummaryField=4 "
     L"DependsOnRunningTotalField=8 DependsOnPrintOrderField=16 DependentOnDateTime=32 DependentOnStringComparison=64 "
     L"DependentOnDefaultAttribute=128 DependentOnCurrentFieldValue=256"},
    {L"ZtSpecialFieldTypeEnum",
     L"ztSpecialFieldType: RecordKey=0 RecordGroupPath PrintDate PrintTime ModificationDate ModificationTime DataDate "
     L"DataTime RecordNumber PageNumber GroupNumber TotalPageCount ReportTitle ReportComments RecordSelection "
     L"GroupSelection FileName FileAuthor FileCreationDate PageNOfM ReportPath RecordGroupNamePath"},
    {L"ZtRangeValueBoundTypeEnum", L"ztRangeValueBoundType: NoBound=0 Exclusive Inclusive"},
    {L"ZtParameterFieldTypeEnum",
     L"ztParameterFieldType: ReportParameter=0 StoredProcedureParameter QueryParameter ConnectionParameter "
     L"MetaDataParameter"},
    {L"ZtParameterSortOrderEnum",
     L"ztParameterSortOrder: NoSort=0 AlphabeticalAscending AlphabeticalDescending NumericalAscending "
     L"NumericalDescending DateTimeAscending DateTimeDescending"},
    {L"ZtParameterSortMethodEnum", L"ztParameterSortMethod: BasedOnValue=0 BasedOnDescription"},
    {L"ZtParameterValueRangeKindEnum", L"ztParameterValueRangeKind: Range=0 Discrete DiscreteAndRange"},
    {L"ZtParameterFieldUsageEnum", L"ztParameterFieldUsage: Unknown=0 InUse NotInUse CurrentValuesProvidedByServer=4"},
    {L"ZtParameterDefaultValueDisplayTypeEnum",
     L"ztParameterDefaultValueDisplayType: DescriptionOnly=0 DescriptionAndValue"},
    {L"ZtSummaryOperationEnum",
     L"ztSummaryOperation: Sum=0 Average Variance StandardDeviation Maximum Minimum Count PopVariance "
     L"PopStandardDeviation DistinctCount Correlation Covariance WeightedAvg Median Percentile NthLargest NthSmallest "
     L"Mode NthMostFrequent Percentage"},
    {L"ZtRunningTotalConditionEnum",
     L"ztRunningTotalCondition: NoCondition=0 OnChangeOfField OnChangeOfGroup OnFormula"},
    {L"IKPLValue", L"IDispatch: <common> ComputeText=1 DisplayText(1024)=2 reserved5..1"},
    {L"Value", L"noncreatable IKPLValue"},
    {L"Value2", L"hidden noncreatable IKPLValue"},
    {L"IKPLConstantValue", L"IKPLValue: Value=100"},
    {L"IKPLExpressionValue", L"IKPLValue: Expression=100"},
    {L"IKPLParameterFieldValue", L"IKPLValue: Description=100 reserved10..6"},
    {L"ParameterFieldValue", L"noncreatable IKPLParameterFieldValue"},
    {L"ParameterFieldValue2", L"noncreatable IKPLParameterFieldValue"},
    {L"IKPLParameterFieldDiscreteValue", L"IKPLParameterFieldValue: Value=200"},
    {L"IKPLParameterFieldRangeValue",
     L"IKPLParameterFieldValue: UpperBoundType=200 LowerBoundType=201 BeginValue=202 EndValue=203"},
    {L"IKPLValues", L"IDispatch: <common> <collection> AddRangeValue=500"},
    {L"IKPLField",
     L"IDispatch: <common> Name=3 reserved12..9 Type=6 Length=7 Description=9 get_IsRecurring=10 get_FormulaForm=11 "
     L"get_ShortName(1024)=12 get_LongName(1024)=13 get_DisplayName(1024)=14 get_Kind=16 HeadingText=17 "
     L"Attributes=18 reserved6..1"},
    {L"Field", L"noncreatable IKPLField"},
    {L"Field2", L"hidden noncreatable IKPLField"},
    {L"IKPLFields", L"IDispatch: <common> <collection> Find(1024)=15 FindField(1024)=16"},
    {L"IKPLDBField", L"IKPLField: TableAlias=100 reserved22..13"},
    {L"IKPLFormulaField", L"IKPLField: Text=100 Syntax=101 Options=102 reserved24..13"},
    {L"IKPLSpecialField", L"IKPLField: SpecialType=100"},
    {L"IKPLParameterField",
     L"IKPLField: BrowseField=100 DefaultValues=101 CurrentValues=102 AllowMultiValue=103 get_Values=104 "
     L"ReportName=105 ParameterType=106 AllowNullValue=107 MinimumValue=108 MaximumValue=109 EditMask=110 "
     L"AllowCustomCurrentValues=111 DefaultValueSortOrder=112 DefaultValueSortMethod=113 ValueRangeKind=114 "
     L"Usage=115 DefaultValueDisplayType=116 reserved22..13"},
    {L"IKPLSummaryField",
     L"IKPLField: Group=100 SummarizedField=101 Operation=102 SecondGroup=103 OperationParameter=104 reserved17..13"},
    {L"IKPLRunningTotalField",
     L"hidden IKPLField: SummarizedField=200 SecondarySummarizedField=201 Operation=202 OperationParameter=203 "
     L"EvaluateConditionType=204 ResetConditionType=205 EvaluateCondition=206 ResetCondition=207 reserved23..18"},
    {L"RunningTotalField", L"hidden IKPLRunningTotalField"},
    {L"IKPLGroupNameField", L"IKPLField: Group=100"},
};

// Keys join an interface and a member with a dot, without get_ or put_. The texts are verbatim,
// uneven wording included: SecondGroup has a small "property", EvaluateConditionType a capital
// "Property", and the text of IKPLGroupNameField.Group lacks the full stop that
// IKPLSummaryField.Group has. Making them uniform would change what is expected. The entries cover
// all the members that the outlines give IKPLSummaryField, IKPLRunningTotalField and
// IKPLGroupNameField themselves: five, eight and one. A member added to one of those outlines
// therefore needs a look here too. What they inherit from IKPLField has no entry.
const ExpectedHelpStrings kHelpStrings{
    {L"IKPLFields.Find", L"Searches for a field with a particular name and returns its index."},
    {L"IKPLFields.FindField", L"Searches for a field with a particular name and returns the field."},
    {L"IKPLSummaryField.Group", L"The group for which the summary is being calculated."},
    {L"IKPLSummaryField.SummarizedField", L"The field that is being used to calculate the summary."},
    {L"IKPLSummaryField.Operation", L"The manner in which the summary will be calculated."},
    {L"IKPLSummaryField.SecondGroup", L"property SecondGroup"},
    {L"IKPLSummaryField.OperationParameter", L"property OperationParameter"},
    {L"IKPLRunningTotalField.SummarizedField", L"The field that is being used to calculate the summary."},
    {L"IKPLRunningTotalField.SecondarySummarizedField",
     L"The second field that is being used to calculate the summary."},
    {L"IKPLRunningTotalField.Operation", L"The manner in which the summary will be calculated."},
    {L"IKPLRunningTotalField.OperationParameter", L"property OperationParameter"},
    {L"IKPLRunningTotalField.EvaluateConditionType", L"Property EvaluateConditionType"},
    {L"IKPLRunningTotalField.ResetConditionType", L"Property ResetConditionType"},
    {L"IKPLRunningTotalField.EvaluateCondition", L"Property EvaluateCondition"},
    {L"IKPLRunningTotalField.ResetCondition", L"Property ResetCondition"},
    {L"IKPLGroupNameField.Group", L"The group to get the name from"},
};

}  // namespace
}  // namespace tarnel::test
