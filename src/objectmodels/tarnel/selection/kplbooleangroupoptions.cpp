/*
 * Defines the options object for grouping by a boolean field, whose whole state is one condition.
 * The member table ties that condition to its name, its accessors and its tags, and the accessors
 * go through the inherited Get and Put.
 */
#include "objectmodels/tarnel/selection/ikplgroupoptionsimpl.h"

namespace tarnel {
namespace {

struct CKPLBooleanGroupOptionsData : DataRecord {
    // A new object starts with this condition until one is put.
    ZtBooleanConditionEnum booleanCondition = ztBooleanConditionToYes;
};

/// How the values of a boolean field form groups. A group never creates these options by itself.
class CKPLBooleanGroupOptions
    : public IKPLGroupOptionsImpl<CKPLBooleanGroupOptions, IKPLBooleanGroupOptions, CKPLBooleanGroupOptionsData> {
public:
    static constexpr auto kTypeName = L"BrimvaleReports.BooleanGroupOptions";

    static MemberTable Members() {
        using Data = CKPLBooleanGroupOptionsData;
        using I = IKPLBooleanGroupOptions;
        return {
            Tagged(L"BooleanCondition", &Data::booleanCondition, &I::get_BooleanCondition, &I::put_BooleanCondition,
                   kBooleanConditionTags),
        };
    }

    STDMETHODIMP get_BooleanCondition(ZtBooleanConditionEnum* value) override { return Get(booleanCondition, value); }
    STDMETHODIMP put_BooleanCondition(ZtBooleanConditionEnum value) override { return Put(booleanCondition, value); }
};

}  // namespace

// Without extern, a const at namespace scope would be visible in this source alone. The class
// itself is in an unnamed namespace, so other code reaches it through this definition.
extern const com::ClassDefinition kBooleanGroupOptionsClass = com::Define<CKPLBooleanGroupOptions>();

}  // namespace tarnel
