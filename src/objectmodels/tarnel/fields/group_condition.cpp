/*
 * Reads from a group the name of its condition field and, for date fields, the period it groups
 * by.
 */
#include "objectmodels/tarnel/fields/group_condition.h"

#include "uvel_util/lib/fieldutil.h"
#include "uvel_util/xplatlib/fetch.h"

namespace tarnel {
namespace {

// The field type is checked first, so date options on a group over, say, a text field give no
// period.
std::optional<ZtDateConditionEnum> PeriodOf(IKPLGroup& group, IKPLField& field) noexcept {
    ZtFieldValueTypeEnum type = ztFieldValueTypeUnknownField;
    if (FAILED(field.get_Type(&type)) || !FieldUtil::IsDateTimeValueType(type)) return std::nullopt;

    ComPtr<IKPLGroupOptions> options;
    group.get_Options(options.Put());
    const auto dateOptions = QueryAs<IKPLDateGroupOptions>(options);
    ZtDateConditionEnum period = ztDateConditionDaily;
    if (!dateOptions || FAILED(dateOptions->get_DateCondition(&period))) return std::nullopt;
    // The cast lets one comparison reject both ends of the range: -1 becomes 4294967295, far above
    // ztDateConditionAmPm.
    return static_cast<unsigned>(period) <= ztDateConditionAmPm ? std::optional(period) : std::nullopt;
}

}  // namespace

std::optional<GroupCondition> ConditionOf(IKPLGroup* group, ZtFieldDisplayNameTypeEnum nameType, HxLocale locale) {
    ComPtr<IKPLField> field;
    if (!group || FAILED(group->get_ConditionField(field.Put())) || !field) return std::nullopt;
    return GroupCondition{Fetch(field, &IKPLField::get_DisplayName, nameType, locale), PeriodOf(*group, *field)};
}

}  // namespace tarnel
