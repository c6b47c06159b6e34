// What summaries and running totals know about their operations. Any number may be stored as an operation.
#pragma once

#include <string>

#include "tarnel.h"
#include "uvel_util/xplatlib/ly_error_x.h"

namespace tarnel {

enum class SummaryResult {
    kAmount,      ///< A number in the unit of the summarized values.
    kNumber,      ///< A number in another unit, or in none.
    kCount,       ///< A number of values.
    kFieldValue,  ///< One of the summarized values itself.
    kUnknown,
};

SummaryResult ResultOf(ZtSummaryOperationEnum operation) noexcept;

/// Copies the operation of `source`, a summary's or running total's data, onto `target`, which derives its type from
/// the operation, and from the summarized field where there is one. Without one there is nothing to derive it from, and
/// the copy keeps the type and length of its source.
template <class Data, class Total>
void CopyOperation(const Data& source, Total& target, bool) {
    Check(target.put_Operation(source.operation));
    if (source.summarizedField) return;
    Check(target.put_Type(source.type));
    Check(target.put_Length(source.length));
}

/// The pattern of a summary's name, in which "%N" stands for its parameter and "..." for its fields. The neutral
/// locale gives the one that formulas use. Empty for an operation that has none.
std::wstring NameTemplateOf(ZtSummaryOperationEnum operation, HxLocale locale);

/// The same for a percentage of a summary that has this operation.
std::wstring PercentageTemplateOf(ZtSummaryOperationEnum operation, HxLocale locale);

}  // namespace tarnel
