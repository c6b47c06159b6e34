/*
 * Answers from constant data what kind of value a summary operation yields and what its name
 * pattern is. ResultOf and NameTemplateOf look the operation up in one table through Find, while
 * percentages of a summary take their patterns from a separate switch. An operation missing from
 * the table is no error: it gives kUnknown or an empty text. The data is fixed at compile time, so
 * the calls need no order, and only localized patterns are loaded when asked for.
 */
#include "objectmodels/tarnel/fields/summary_operation.h"

#include <algorithm>

#include "resources/string_ids.h"
#include "uvel_util/xplatlib/ly_resource_x.h"

namespace tarnel {
namespace {

using enum SummaryResult;

// Holds the formula text as a pointer, so it must be given a string literal or something that
// lives as long.
struct NameTemplate {
    const wchar_t* formula;
    UINT localizedId;

    // Only the neutral locale bypasses the resources, which keeps formula names the same whatever
    // language the user has.
    std::wstring In(HxLocale locale) const {
        return locale == hxLocaleNeutral ? formula : LyError::LoadResourceText(locale, localizedId);
    }
};

// Formulas have always had the question marks.
constexpr NameTemplate kPercentageNotSupported{L"Percentage not supported???", IDS_PERCENTAGE_NOT_SUPPORTED};

struct Operation {
    ZtSummaryOperationEnum operation;
    SummaryResult result;
    NameTemplate name;
};

// The order of rows is free, because Find compares the operation and not the position; of two rows
// for one operation the first would win. Variance is kNumber but standard deviation kAmount: for 2
// m and 4 m the population variance is 1 square metre, while the deviation is 1 m again.
constexpr Operation kOperations[] = {
    {ztSummaryOperationSum, kAmount, {L"Sum (...)", IDS_SUMMARY_SUM}},
    {ztSummaryOperationAverage, kAmount, {L"Average (...)", IDS_SUMMARY_AVERAGE}},
    {ztSummaryOperationVariance, kNumber, {L"Variance (...)", IDS_SUMMARY_VARIANCE}},
    {ztSummaryOperationStandardDeviation, kAmount, {L"StdDev (...)", IDS_SUMMARY_STD_DEV}},
    {ztSummaryOperationMaximum, kFieldValue, {L"Maximum (...)", IDS_SUMMARY_MAXIMUM}},
    {ztSummaryOperationMinimum, kFieldValue, {L"Minimum (...)", IDS_SUMMARY_MINIMUM}},
    {ztSummaryOperationCount, kCount, {L"Count (...)", IDS_SUMMARY_COUNT}},
    {ztSummaryOperationPopVariance, kNumber, {L"PopulationVariance (...)", IDS_SUMMARY_POP_VARIANCE}},
    {ztSummaryOperationPopStandardDeviation, kAmount, {L"PopulationStdDev (...)", IDS_SUMMARY_POP_STD_DEV}},
    {ztSummaryOperationDistinctCount, kCount, {L"DistinctCount (...)", IDS_SUMMARY_DISTINCT_COUNT}},
    {ztSummaryOperationCorrelation, kNumber, {L"Correlation (...)", IDS_SUMMARY_CORRELATION}},
    {ztSummaryOperationCovariance, kNumber, {L"Covariance (...)", IDS_SUMMARY_COVARIANCE}},
    {ztSummaryOperationWeightedAvg, kAmount, {L"WeightedAverage (...)", IDS_SUMMARY_WEIGHTED_AVERAGE}},
    {ztSummaryOperationMedian, kAmount, {L"Median (...)", IDS_SUMMARY_MEDIAN}},
    {ztSummaryOperationPercentile, kAmount, {L"PthPercentile (%N, ...)", IDS_SUMMARY_PERCENTILE}},
    {ztSummaryOperationNthLargest, kFieldValue, {L"NthLargest (%N, ...)", IDS_SUMMARY_NTH_LARGEST}},
    {ztSummaryOperationNthSmallest, kFieldValue, {L"NthSmallest (%N, ...)", IDS_SUMMARY_NTH_SMALLEST}},
    {ztSummaryOperationMode, kFieldValue, {L"Mode (...)", IDS_SUMMARY_MODE}},
    {ztSummaryOperationNthMostFrequent, kFieldValue, {L"NthMostFrequent (%N, ...)", IDS_SUMMARY_NTH_MOST_FREQUENT}},
    {ztSummaryOperationPercentage, kNumber, kPercentageNotSupported},  // Unless it is of a summary.
};

// Null means that the stored number has no row, so callers must test the result. The pointer leads
// into the constant table and stays valid.
const Operation* Find(ZtSummaryOperationEnum operation) noexcept {
    const Operation* found = std::ranges::find(kOperations, operation, &Operation::operation);
    return found == std::end(kOperations) ? nullptr : found;
}

// Six operations have a percentage form. The default takes in every other number,
// ztSummaryOperationPercentage included.
NameTemplate PercentageOf(ZtSummaryOperationEnum operation) noexcept {
    switch (operation) {
    case ztSummaryOperationSum: return {L"PercentOfSum (...)", IDS_PERCENTAGE_OF_SUM};
    case ztSummaryOperationAverage: return {L"PercentOfAverage (...)", IDS_PERCENTAGE_OF_AVERAGE};
    case ztSummaryOperationMaximum: return {L"PercentOfMaximum (...)", IDS_PERCENTAGE_OF_MAXIMUM};
    case ztSummaryOperationMinimum: return {L"PercentOfMinimum (...)", IDS_PERCENTAGE_OF_MINIMUM};
    case ztSummaryOperationCount: return {L"PercentOfCount (...)", IDS_PERCENTAGE_OF_COUNT};
    case ztSummaryOperationDistinctCount: return {L"PercentOfDistinctCount (...)", IDS_PERCENTAGE_OF_DISTINCT_COUNT};
    default: return kPercentageNotSupported;
    }
}

}  // namespace

SummaryResult ResultOf(ZtSummaryOperationEnum operation) noexcept {
    const Operation* known = Find(operation);
    return known ? known->result : kUnknown;
}

// Placeholders are left in the text for the caller to fill: the neutral pattern for a percentile
// is "PthPercentile (%N, ...)".
std::wstring NameTemplateOf(ZtSummaryOperationEnum operation, HxLocale locale) {
    const Operation* known = Find(operation);
    return known ? known->name.In(locale) : std::wstring();
}

std::wstring PercentageTemplateOf(ZtSummaryOperationEnum operation, HxLocale locale) {
    return PercentageOf(operation).In(locale);
}

}  // namespace tarnel
