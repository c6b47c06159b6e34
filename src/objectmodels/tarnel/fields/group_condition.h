#pragma once

#include <optional>

#include "platform/com/bstr.h"
#include "tarnel.h"

namespace tarnel {

/// What a group goes by in the names of the fields that refer to it.
struct GroupCondition {
    Bstr fieldName;
    /// One of the enumeration's constants, when the field holds dates or times and the group has date options.
    std::optional<ZtDateConditionEnum> period;
};

/// Nothing for a null group or one without a condition field. A field that cannot give its name is a failure;
/// whatever else cannot be read is left out.
std::optional<GroupCondition> ConditionOf(IKPLGroup* group, ZtFieldDisplayNameTypeEnum nameType, HxLocale locale);

}  // namespace tarnel
