// The two texts of a condition: its formula form, `{Orders.Total} in 1 to 5`, and its display form,
// `Total is between 1 and 5`.
#pragma once

#include <string>

#include "platform/com/com_ptr.h"
#include "tarnel.h"

namespace tarnel {

struct Condition {
    ComPtr<IKPLField> field;
    ZtSelectionOperationEnum operation;
    bool inclusive;
    ComPtr<IKPLValues> values;
};

/// The formula form for ztFieldDisplayNameFormula, otherwise the display form; empty for an operation that has no text.
/// A condition without a field is E_UNEXPECTED. Values that the operation wants and the condition lacks are left out.
/// A name or a value that cannot be read is left out of the display form too, but fails the formula form, which would
/// otherwise select other records.
std::wstring BuildText(const Condition& condition, ZtFieldDisplayNameTypeEnum type, HxLocale locale);

}  // namespace tarnel
