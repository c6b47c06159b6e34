/*
 * Holds one setting for grouping by date, a condition that can be changed through its accessors.
 * The member table ties the name DateCondition to the record's member, the accessor pair and the
 * tags for its values.
 */
#include "objectmodels/tarnel/selection/ikplgroupoptionsimpl.h"

namespace tarnel {
namespace {

struct CLyDateGroupOptionsData : DataRecord {
    // CreateOptionsFor in lygroup.cpp relies on this default: it sets a condition only for a time
    // field, to the hour, and leaves other date fields with the day.
    ZtDateConditionEnum condition = ztDateConditionDaily;
};

/// The period by which dates and times are grouped.
class CLyDateGroupOptions
    : public IKPLGroupOptionsImpl<CLyDateGroupOptions, IKPLDateGroupOptions, CLyDateGroupOptionsData> {
public:
    static constexpr auto kTypeName = L"BrimvaleReports.DateGroupOptions";

    static MemberTable Members() {
        using Data = CLyDateGroupOptionsData;
        using I = IKPLDateGroupOptions;
        return {
            Tagged(L"DateCondition", &Data::condition, &I::get_DateCondition, &I::put_DateCondition,
                   kDateConditionTags),
        };
    }

    STDMETHODIMP get_DateCondition(ZtDateConditionEnum* value) override { return Get(condition, value); }
    STDMETHODIMP put_DateCondition(ZtDateConditionEnum value) override { return Put(condition, value); }
};

}  // namespace

extern const com::ClassDefinition kDateGroupOptionsClass = com::Define<CLyDateGroupOptions>();

}  // namespace tarnel
