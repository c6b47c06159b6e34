// The tags under which enumerations are persisted. Stored files depend on every spelling here.
#pragma once

#include "tarnel.h"
#include "xml_util/enum_xml_tag.h"

namespace tarnel {

using _xml_util::CEnumXmlTag;
using _xml_util::EnumTag;

// The map below keeps a span of this list, not a copy, so the list needs static storage and must
// stand before the map. Being inline, it is one and the same object in every source file that
// includes it. The order of entries matters only if a value or a tag occurs twice, because a
// lookup takes the first match.
inline constexpr EnumTag kConnectionInfoKindTagList[] = {
    {ztConnectionInfoKindUnknown, L"Unknown"}, {ztConnectionInfoKindSQL, L"SQL"},
    {ztConnectionInfoKindQuery, L"Query"},     {ztConnectionInfoKindMetaData, L"MetaData"},
    {ztConnectionInfoKindDBFile, L"DBFile"},   {ztConnectionInfoKindZTQE, L"ZTQE"},
    {ztConnectionInfoKindOLAP, L"OLAP"},
};
// "Unknown" is an ordinary tag here, not a catch-all. A text outside the list, such as "sql" in
// lower case, reads as the fallback that the caller passes, and a value outside the list has an
// empty tag.
inline constexpr CEnumXmlTag kConnectionInfoKindTags{kConnectionInfoKindTagList};

// "Unknown" is missing on purpose, as the map below supplies it. "All" and "AllFolders" are
// entries like the others: ValueToTag compares whole values, so a combination of several types is
// named only if it equals one entry's value.
inline constexpr EnumTag kDirectoryItemTypeTagList[] = {
    {ztDirectoryItemTypeServer, L"Server"},   {ztDirectoryItemTypeFolder, L"Folder"},
    {ztDirectoryItemTypeReport, L"Report"},   {ztDirectoryItemTypeConnection, L"Connection"},
    {ztDirectoryItemTypeService, L"Service"}, {ztDirectoryItemTypeAllFolders, L"AllFolders"},
    {ztDirectoryItemTypeCube, L"Cube"},       {ztDirectoryItemTypeCubeView, L"CubeView"},
    {ztDirectoryItemTypeCubeDef, L"CubeDef"}, {ztDirectoryItemTypeNewConnection, L"NewConnection"},
    {ztDirectoryItemTypeAll, L"All"},
};
// The second argument works both ways. A value outside the list is written as "Unknown", and a
// text outside it, "Unknown" included, reads as ztDirectoryItemTypeUnknown. The fallback given to
// TagToValue therefore has no effect with this map.
inline constexpr CEnumXmlTag kDirectoryItemTypeTags{kDirectoryItemTypeTagList,
                                                    EnumTag{ztDirectoryItemTypeUnknown, L"Unknown"}};

// Each tag equals its enumerator without the ztDateCondition prefix, but nothing ties the two
// together: renaming an enumerator must leave its tag alone, or files already stored would no
// longer be recognised.
inline constexpr EnumTag kDateConditionTagList[] = {
    {ztDateConditionDaily, L"Daily"},
    {ztDateConditionWeekly, L"Weekly"},
    {ztDateConditionBiweekly, L"Biweekly"},
    {ztDateConditionSemimonthly, L"Semimonthly"},
    {ztDateConditionMonthly, L"Monthly"},
    {ztDateConditionQuarterly, L"Quarterly"},
    {ztDateConditionSemiannually, L"Semiannually"},
    {ztDateConditionAnnually, L"Annually"},
    {ztDateConditionSecond, L"Second"},
    {ztDateConditionMinute, L"Minute"},
    {ztDateConditionHour, L"Hour"},
    {ztDateConditionAmPm, L"AmPm"},
};
// Case counts: "Biweekly" is found, while "BiWeekly" reads as the caller's fallback.
inline constexpr CEnumXmlTag kDateConditionTags{kDateConditionTagList};

// The whole text must match, so "Yes" alone finds nothing, although three of the tags end in it.
inline constexpr EnumTag kBooleanConditionTagList[] = {
    {ztBooleanConditionToYes, L"ToYes"},         {ztBooleanConditionToNo, L"ToNo"},
    {ztBooleanConditionEveryYes, L"EveryYes"},   {ztBooleanConditionEveryNo, L"EveryNo"},
    {ztBooleanConditionNextIsYes, L"NextIsYes"}, {ztBooleanConditionNextIsNo, L"NextIsNo"},
};
inline constexpr CEnumXmlTag kBooleanConditionTags{kBooleanConditionTagList};

// The "xsd:" prefix is plain text here and is not resolved as a namespace, so it must be kept when
// comparing: "xsd:decimal" is the number field, but "decimal" is the decimal field. The names do
// not follow the widths of XML Schema either. There a long has 64 bits, whereas "xsd:long" here is
// the 32-bit signed field and the 64-bit ones are "int64s" and "int64u". Changing "int64s" to
// "xsd:long" would make it read back as the 32-bit type.
inline constexpr EnumTag kFieldValueTypeTagList[] = {
    {ztFieldValueTypeInt8sField, L"xsd:byte"},
    {ztFieldValueTypeInt8uField, L"xsd:unsignedByte"},
    {ztFieldValueTypeInt16sField, L"xsd:short"},
    {ztFieldValueTypeInt16uField, L"xsd:unsignedShort"},
    {ztFieldValueTypeInt32sField, L"xsd:long"},
    {ztFieldValueTypeInt32uField, L"xsd:unsignedLong"},
    {ztFieldValueTypeNumberField, L"xsd:decimal"},
    {ztFieldValueTypeCurrencyField, L"currency"},
    {ztFieldValueTypeBooleanField, L"xsd:boolean"},
    {ztFieldValueTypeDateField, L"xsd:date"},
    {ztFieldValueTypeTimeField, L"xsd:time"},
    {ztFieldValueTypeStringField, L"xsd:string"},
    {ztFieldValueTypeTransientMemoField, L"transientMemo"},
    {ztFieldValueTypePersistentMemoField, L"persistentMemo"},
    {ztFieldValueTypeBlobField, L"blob"},
    {ztFieldValueTypeDateTimeField, L"xsd:dateTime"},
    {ztFieldValueTypeDecimalField, L"decimal"},
    {ztFieldValueTypeInt64sField, L"int64s"},
    {ztFieldValueTypeInt64uField, L"int64u"},
    {ztFieldValueTypeBitmapField, L"bitmap"},
    {ztFieldValueTypeIconField, L"icon"},
    {ztFieldValueTypePictureField, L"picture"},
    {ztFieldValueTypeOleField, L"ole"},
    {ztFieldValueTypeChartField, L"chart"},
    {ztFieldValueTypeSameAsInputField, L"sameAsInput"},
    {ztFieldValueTypeUnknownField, L"unknown"},
};
// "unknown", in lower case unlike in the other lists, is found as a listed tag. A type name that
// is not in the list gives ztFieldValueTypeUnknownField only if the caller passes that as the
// fallback.
inline constexpr CEnumXmlTag kFieldValueTypeTags{kFieldValueTypeTagList};

// At most and at least are spelled as negations, "NotGreaterThan" and "NotLessThan". The
// "LessThanOrEqual" of kFieldLinkOperatorTagList is no tag here, so the two lists cannot stand in
// for each other.
inline constexpr EnumTag kSelectionOperationTagList[] = {
    {ztSelectionOperationAnyValue, L"AnyValue"},
    {ztSelectionOperationEqual, L"Equal"},
    {ztSelectionOperationNotEqual, L"NotEqual"},
    {ztSelectionOperationLessThan, L"LessThan"},
    {ztSelectionOperationGreaterThan, L"GreaterThan"},
    {ztSelectionOperationNotGreaterThan, L"NotGreaterThan"},
    {ztSelectionOperationNotLessThan, L"NotLessThan"},
    {ztSelectionOperationInRange, L"InRange"},
    {ztSelectionOperationNotInRange, L"NotInRange"},
    {ztSelectionOperationOneOf, L"OneOf"},
    {ztSelectionOperationNotOneOf, L"NotOneOf"},
    {ztSelectionOperationOneOfNRanges, L"OneOfNRanges"},
    {ztSelectionOperationNotOneOfNRanges, L"NotOneOfNRanges"},
    {ztSelectionOperationInPeriod, L"InPeriod"},
    {ztSelectionOperationNotInPeriod, L"NotInPeriod"},
    {ztSelectionOperationIsTrue, L"IsTrue"},
    {ztSelectionOperationIsFalse, L"IsFalse"},
    {ztSelectionOperationLike, L"Like"},
    {ztSelectionOperationNotLike, L"NotLike"},
    {ztSelectionOperationLikeOneOf, L"LikeOneOf"},
    {ztSelectionOperationNotLikeOneOf, L"NotLikeOneOf"},
    {ztSelectionOperationStartWith, L"StartWith"},
    {ztSelectionOperationNotStartWith, L"NotStartWith"},
    {ztSelectionOperationStartWithOneOf, L"StartWithOneOf"},
    {ztSelectionOperationNotStartWithOneOf, L"NotStartWithOneOf"},
    {ztSelectionOperationFormula, L"Formula"},
    {ztSelectionOperationIsNull, L"IsNull"},
    {ztSelectionOperationIsNotNull, L"IsNotNull"},
};
// Tags are compared whole, so "NotOneOf" is not taken for "OneOf", nor "OneOfNRanges" for its
// beginning.
inline constexpr CEnumXmlTag kSelectionOperationTags{kSelectionOperationTagList};

// "SQL" is also a tag in kConnectionInfoKindTagList. A tag has a meaning only together with its
// map, so the reader must choose the map by the attribute or element that it is reading.
inline constexpr EnumTag kFormulaSyntaxTagList[] = {
    {ztFormulaSyntaxSQL, L"SQL"},
    {ztFormulaSyntaxBrimvale, L"Brimvale"},
    {ztFormulaSyntaxBasic, L"Basic"},
};
inline constexpr CEnumXmlTag kFormulaSyntaxTags{kFormulaSyntaxTagList};

// These tags keep the word "Parameter" at the end: "MetaDataParameter" belongs here, while the
// bare "MetaData" is a connection kind.
inline constexpr EnumTag kParameterFieldTypeTagList[] = {
    {ztParameterFieldTypeReportParameter, L"ReportParameter"},
    {ztParameterFieldTypeStoredProcedureParameter, L"StoredProcedureParameter"},
    {ztParameterFieldTypeQueryParameter, L"QueryParameter"},
    {ztParameterFieldTypeConnectionParameter, L"ConnectionParameter"},
    {ztParameterFieldTypeMetaDataParameter, L"MetaDataParameter"},
};
inline constexpr CEnumXmlTag kParameterFieldTypeTags{kParameterFieldTypeTagList};

// What is compared and in which direction are held in one tag, so "Ascending" alone finds nothing.
// The "AscendingOrder" of kSortDirectionTagList is no tag here either.
inline constexpr EnumTag kParameterSortOrderTagList[] = {
    {ztParameterSortOrderNoSort, L"NoSort"},
    {ztParameterSortOrderAlphabeticalAscending, L"AlphabeticalAscending"},
    {ztParameterSortOrderAlphabeticalDescending, L"AlphabeticalDescending"},
    {ztParameterSortOrderNumericalAscending, L"NumericalAscending"},
    {ztParameterSortOrderNumericalDescending, L"NumericalDescending"},
    {ztParameterSortOrderDateTimeAscending, L"DateTimeAscending"},
    {ztParameterSortOrderDateTimeDescending, L"DateTimeDescending"},
};
inline constexpr CEnumXmlTag kParameterSortOrderTags{kParameterSortOrderTagList};

// There is no entry for an unset method, so a value outside these two is written as an empty tag.
inline constexpr EnumTag kParameterSortMethodTagList[] = {
    {ztParameterSortMethodBasedOnValue, L"BasedOnValue"},
    {ztParameterSortMethodBasedOnDescription, L"BasedOnDescription"},
};
inline constexpr CEnumXmlTag kParameterSortMethodTags{kParameterSortMethodTagList};

// A tag names the operation and nothing more. The N of "NthLargest", "NthSmallest" and
// "NthMostFrequent" is not part of it and cannot be recovered from it. "WeightedAvg" is shortened
// although "Average" is not; "WeightedAverage" would not be found.
inline constexpr EnumTag kSummaryOperationTagList[] = {
    {ztSummaryOperationSum, L"Sum"},
    {ztSummaryOperationAverage, L"Average"},
    {ztSummaryOperationVariance, L"Variance"},
    {ztSummaryOperationStandardDeviation, L"StandardDeviation"},
    {ztSummaryOperationMaximum, L"Maximum"},
    {ztSummaryOperationMinimum, L"Minimum"},
    {ztSummaryOperationCount, L"Count"},
    {ztSummaryOperationPopVariance, L"PopVariance"},
    {ztSummaryOperationPopStandardDeviation, L"PopStandardDeviation"},
    {ztSummaryOperationDistinctCount, L"DistinctCount"},
    {ztSummaryOperationCorrelation, L"Correlation"},
    {ztSummaryOperationCovariance, L"Covariance"},
    {ztSummaryOperationWeightedAvg, L"WeightedAvg"},
    {ztSummaryOperationMedian, L"Median"},
    {ztSummaryOperationPercentile, L"Percentile"},
    {ztSummaryOperationNthLargest, L"NthLargest"},
    {ztSummaryOperationNthSmallest, L"NthSmallest"},
    {ztSummaryOperationMode, L"Mode"},
    {ztSummaryOperationNthMostFrequent, L"NthMostFrequent"},
    {ztSummaryOperationPercentage, L"Percentage"},
};
inline constexpr CEnumXmlTag kSummaryOperationTags{kSummaryOperationTagList};

// "OnChangeOfField" and "OnChangeOfGroup" do not say which field or group is meant; the tag
// carries the kind of condition only.
inline constexpr EnumTag kRunningTotalConditionTagList[] = {
    {ztRunningTotalConditionNoCondition, L"NoCondition"},
    {ztRunningTotalConditionOnChangeOfField, L"OnChangeOfField"},
    {ztRunningTotalConditionOnChangeOfGroup, L"OnChangeOfGroup"},
    {ztRunningTotalConditionOnFormula, L"OnFormula"},
};
inline constexpr CEnumXmlTag kRunningTotalConditionTags{kRunningTotalConditionTagList};

// "TopNOrder" and "TopNPercentage" are separate values, as are their "Bottom" counterparts, and
// the letter N is literal: "Top5Order" would not be found.
inline constexpr EnumTag kSortDirectionTagList[] = {
    {ztSortDirectionAscendingOrder, L"AscendingOrder"}, {ztSortDirectionDescendingOrder, L"DescendingOrder"},
    {ztSortDirectionTopNOrder, L"TopNOrder"},           {ztSortDirectionBottomNOrder, L"BottomNOrder"},
    {ztSortDirectionTopNPercentage, L"TopNPercentage"}, {ztSortDirectionBottomNPercentage, L"BottomNPercentage"},
};
inline constexpr CEnumXmlTag kSortDirectionTags{kSortDirectionTagList};

// "PageNofM" has a small "o", unlike its enumerator. As matching is exact, respelling it to agree
// with the enumerator would make the stored tag unreadable.
inline constexpr EnumTag kSpecialFieldTypeTagList[] = {
    {ztSpecialFieldTypeRecordKey, L"RecordKey"},
    {ztSpecialFieldTypeRecordGroupPath, L"RecordGroupPath"},
    {ztSpecialFieldTypePrintDate, L"PrintDate"},
    {ztSpecialFieldTypePrintTime, L"PrintTime"},
    {ztSpecialFieldTypeModificationDate, L"ModificationDate"},
    {ztSpecialFieldTypeModificationTime, L"ModificationTime"},
    {ztSpecialFieldTypeDataDate, L"DataDate"},
    {ztSpecialFieldTypeDataTime, L"DataTime"},
    {ztSpecialFieldTypeRecordNumber, L"RecordNumber"},
    {ztSpecialFieldTypePageNumber, L"PageNumber"},
    {ztSpecialFieldTypeGroupNumber, L"GroupNumber"},
    {ztSpecialFieldTypeTotalPageCount, L"TotalPageCount"},
    {ztSpecialFieldTypeReportTitle, L"ReportTitle"},
    {ztSpecialFieldTypeReportComments, L"ReportComments"},
    {ztSpecialFieldTypeRecordSelection, L"RecordSelection"},
    {ztSpecialFieldTypeGroupSelection, L"GroupSelection"},
    {ztSpecialFieldTypeFileName, L"FileName"},
    {ztSpecialFieldTypeFileAuthor, L"FileAuthor"},
    {ztSpecialFieldTypeFileCreationDate, L"FileCreationDate"},
    {ztSpecialFieldTypePageNOfM, L"PageNofM"},
    {ztSpecialFieldTypeReportPath, L"ReportPath"},
    {ztSpecialFieldTypeRecordGroupNamePath, L"RecordGroupNamePath"},
};
// "RecordGroupPath" and "RecordGroupNamePath" are different fields, and neither is accepted for
// the other.
inline constexpr CEnumXmlTag kSpecialFieldTypeTags{kSpecialFieldTypeTagList};

inline constexpr EnumTag kUnspecifiedValuesTypeTagList[] = {
    {ztUnspecifiedValuesTypeMergeValues, L"MergeValues"},
    {ztUnspecifiedValuesTypeDiscardValues, L"DiscardValues"},
    {ztUnspecifiedValuesTypeSeparateValues, L"SeperateValues"},  // stored files spell it this way
};
// "SeparateValues" is not recognised and reads as the caller's fallback. A second entry for the
// same value, placed after the first, would be accepted by TagToValue while ValueToTag went on
// writing the first.
inline constexpr CEnumXmlTag kUnspecifiedValuesTypeTags{kUnspecifiedValuesTypeTagList};

// Nearly every tag here ends in "Join", "Advance" being the exception, whereas
// kTableJoinOperatorTagList leaves the word out: a left outer join is "LeftOuterJoin" here and
// "LeftOuter" there. Reading one with the other's map gives the fallback.
inline constexpr EnumTag kTableJoinTypeTagList[] = {
    {ztTableJoinTypeEqualJoin, L"EqualJoin"},
    {ztTableJoinTypeLeftOuterJoin, L"LeftOuterJoin"},
    {ztTableJoinTypeRightOuterJoin, L"RightOuterJoin"},
    {ztTableJoinTypeOuterJoin, L"OuterJoin"},
    {ztTableJoinTypeGreaterThanJoin, L"GreaterThanJoin"},
    {ztTableJoinTypeLessThanJoin, L"LessThanJoin"},
    {ztTableJoinTypeGreaterOrEqualJoin, L"GreaterOrEqualJoin"},
    {ztTableJoinTypeLessOrEqualJoin, L"LessOrEqualJoin"},
    {ztTableJoinTypeNotEqualJoin, L"NotEqualJoin"},
    {ztTableJoinTypeAdvance, L"Advance"},
};
inline constexpr CEnumXmlTag kTableJoinTypeTags{kTableJoinTypeTagList};

// "DiscreteAndRange" is one tag. TagToValue does not split its text, so "Discrete, Range" would
// not be found.
inline constexpr EnumTag kParameterValueRangeKindTagList[] = {
    {ztParameterValueRangeKindRange, L"Range"},
    {ztParameterValueRangeKindDiscrete, L"Discrete"},
    {ztParameterValueRangeKindDiscreteAndRange, L"DiscreteAndRange"},
};
inline constexpr CEnumXmlTag kParameterValueRangeKindTags{kParameterValueRangeKindTagList};

// The tag for ztRangeValueBoundTypeNoBound is "Unbounded", so it cannot be derived from the
// enumerator's name.
inline constexpr EnumTag kRangeValueBoundTypeTagList[] = {
    {ztRangeValueBoundTypeNoBound, L"Unbounded"},
    {ztRangeValueBoundTypeExclusive, L"Exclusive"},
    {ztRangeValueBoundTypeInclusive, L"Inclusive"},
};
inline constexpr CEnumXmlTag kRangeValueBoundTypeTags{kRangeValueBoundTypeTagList};

// Some tags begin with "DependsOn" and others with "DependentOn", and the difference is part of
// the spelling. Read by TagsToFlags, "HasSideEffects, DependentOnDateTime" gives the two values
// joined by a bitwise or.
inline constexpr EnumTag kFormulaFieldOptionsTagList[] = {
    {ztFormulaFieldOptionsHasSideEffects, L"HasSideEffects"},
    {ztFormulaFieldOptionsDependsOnRecurringField, L"DependsOnRecurringField"},
    {ztFormulaFieldOptionsDependsOnSummaryField, L"DependsOnSummaryField"},
    {ztFormulaFieldOptionsDependsOnRunningTotalField, L"DependsOnRunningTotalField"},
    {ztFormulaFieldOptionsDependsOnPrintOrderField, L"DependsOnPrintOrderField"},
    {ztFormulaFieldOptionsDependentOnDateTime, L"DependentOnDateTime"},
    {ztFormulaFieldOptionsDependentOnStringComparison, L"DependentOnStringComparison"},
    {ztFormulaFieldOptionsDependentOnDefaultAttribute, L"DependentOnDefaultAttribute"},
    {ztFormulaFieldOptionsDependentOnCurrentFieldValue, L"DependentOnCurrentFieldValue"},
};
// Without an unlisted entry, TagsToFlags returns 0 for a text in which no name is known, and
// FlagsToTags returns an empty text when no tag applies.
inline constexpr CEnumXmlTag kFormulaFieldOptionsTags{kFormulaFieldOptionsTagList};

// With a single entry, FlagsToTags can keep only the bits of this option. Others are lost on
// writing, so a new option needs its entry here before it can be stored.
inline constexpr EnumTag kTotallerNodeOptionsTagList[] = {
    {ztTotallerNodeOptionsIsLeafNode, L"IsLeafNode"},
};
inline constexpr CEnumXmlTag kTotallerNodeOptionsTags{kTotallerNodeOptionsTagList};

// Read by TagsToFlags, "EmptyBracket, Other" gives just ztSQLFunctionOptionsEmptyBracket, since
// the unknown name is passed over.
inline constexpr EnumTag kSQLFunctionOptionsTagList[] = {
    {ztSQLFunctionOptionsEmptyBracket, L"EmptyBracket"},
};
inline constexpr CEnumXmlTag kSQLFunctionOptionsTags{kSQLFunctionOptionsTagList};

// The database field is written out as "DatabaseField", although its enumerator says DBField; the
// other tags follow their enumerators.
inline constexpr EnumTag kFieldKindTagList[] = {
    {ztFieldKindDBField, L"DatabaseField"},         {ztFieldKindFormulaField, L"FormulaField"},
    {ztFieldKindParameterField, L"ParameterField"}, {ztFieldKindSpecialField, L"SpecialField"},
    {ztFieldKindSummaryField, L"SummaryField"},     {ztFieldKindGroupNameField, L"GroupNameField"},
};
inline constexpr CEnumXmlTag kFieldKindTags{kFieldKindTagList};

// The tags do not follow from the enumerators: ztFieldDisplayNameShort is "ShortName" and
// ztFieldDisplayNameFormula is "FormulaForm", but ztFieldDisplayNameDescription is plain
// "Description".
inline constexpr EnumTag kFieldDisplayNameTypeTagList[] = {
    {ztFieldDisplayNameName, L"Name"},           {ztFieldDisplayNameShort, L"ShortName"},
    {ztFieldDisplayNameLong, L"LongName"},       {ztFieldDisplayNameDescription, L"Description"},
    {ztFieldDisplayNameFormula, L"FormulaForm"}, {ztFieldDisplayNameHeadingText, L"HeadingText"},
};
inline constexpr CEnumXmlTag kFieldDisplayNameTypeTags{kFieldDisplayNameTypeTagList};

// "ReadWrite" lacks the "And" of its enumerator; "ReadAndWrite" would read as the fallback.
inline constexpr EnumTag kCursorTypeTagList[] = {
    {ztCursorTypeReadOnly, L"ReadOnly"},
    {ztCursorTypeReadAndWrite, L"ReadWrite"},
};
inline constexpr CEnumXmlTag kCursorTypeTags{kCursorTypeTagList};

// The full outer join is "FullOuter" here but "OuterJoin" in kTableJoinTypeTagList, so dropping or
// adding "Join" does not turn one list's tags into the other's.
inline constexpr EnumTag kTableJoinOperatorTagList[] = {
    {ztTableJoinOperatorUnknownJoin, L"Unknown"},
    {ztTableJoinOperatorInnerJoin, L"Inner"},
    {ztTableJoinOperatorLeftOuterJoin, L"LeftOuter"},
    {ztTableJoinOperatorRightOuterJoin, L"RightOuter"},
    {ztTableJoinOperatorFullOuterJoin, L"FullOuter"},
    {ztTableJoinOperatorUnionJoin, L"Union"},
    {ztTableJoinOperatorCrossJoin, L"Cross"},
    {ztTableJoinOperatorParallelJoin, L"Parallel"},
    {ztTableJoinOperatorSeriesJoin, L"Series"},
    {ztTableJoinOperatorProductJoin, L"Product"},
    {ztTableJoinOperatorTableRelationJoin, L"TableRelation"},
};
inline constexpr CEnumXmlTag kTableJoinOperatorTags{kTableJoinOperatorTagList};

// "Both" has an entry of its own, so TagToValue finds it directly; "From, To" is a list that only
// TagsToFlags would take apart.
inline constexpr EnumTag kTableJoinEnforcedTagList[] = {
    {ztTableJoinEnforcedNotEnforced, L"NotEnforced"},
    {ztTableJoinEnforcedFrom, L"From"},
    {ztTableJoinEnforcedTo, L"To"},
    {ztTableJoinEnforcedBoth, L"Both"},
};
inline constexpr CEnumXmlTag kTableJoinEnforcedTags{kTableJoinEnforcedTagList};

// "LessThanOrEqual" here corresponds in wording to "LessOrEqualJoin" among the table join types.
// "Unknown" stands last, but its place has no effect: it is matched like any other tag.
inline constexpr EnumTag kFieldLinkOperatorTagList[] = {
    {ztFieldLinkOperatorAndLink, L"And"},
    {ztFieldLinkOperatorOrLink, L"Or"},
    {ztFieldLinkOperatorEqualLink, L"Equal"},
    {ztFieldLinkOperatorNotEqualLink, L"NotEqual"},
    {ztFieldLinkOperatorLessThanLink, L"LessThan"},
    {ztFieldLinkOperatorLessThanOrEqualLink, L"LessThanOrEqual"},
    {ztFieldLinkOperatorGreaterThanLink, L"GreaterThan"},
    {ztFieldLinkOperatorGreaterThanOrEqualLink, L"GreaterThanOrEqual"},
    {ztFieldLinkOperatorPlusLink, L"Plus"},
    {ztFieldLinkOperatorMinusLink, L"Minus"},
    {ztFieldLinkOperatorMultiplyLink, L"Multiply"},
    {ztFieldLinkOperatorDivideLink, L"Divide"},
    {ztFieldLinkOperatorUnknownLink, L"Unknown"},
};
inline constexpr CEnumXmlTag kFieldLinkOperatorTags{kFieldLinkOperatorTagList};

inline constexpr EnumTag kParameterFieldUsageTagList[] = {
    {ztParameterFieldUsageInUse, L"InUse"},
    {ztParameterFieldUsageNotInUse, L"NotInUse"},
    {ztParameterFieldUsageCurrentValuesProvidedByServer, L"CurrentValuesProvidedByServer"},
};
// The unlisted entry also serves the flag methods. FlagsToTags writes "Unknown" when no listed tag
// applies, and TagsToFlags returns ztParameterFieldUsageUnknown when no name is known. One known
// name is enough to set it aside: "InUse, Other" reads as ztParameterFieldUsageInUse alone.
inline constexpr CEnumXmlTag kParameterFieldUsageTags{kParameterFieldUsageTagList,
                                                      EnumTag{ztParameterFieldUsageUnknown, L"Unknown"}};

// "DescriptionAndValue" is a single choice, and there is no tag for showing the value alone.
inline constexpr EnumTag kParameterDefaultValueDisplayTypeTagList[] = {
    {ztParameterDefaultValueDisplayTypeDescriptionOnly, L"DescriptionOnly"},
    {ztParameterDefaultValueDisplayTypeDescriptionAndValue, L"DescriptionAndValue"},
};
inline constexpr CEnumXmlTag kParameterDefaultValueDisplayTypeTags{kParameterDefaultValueDisplayTypeTagList};

}  // namespace tarnel
