#include "objectmodels/tarnel/selection/ikplgroupoptionsimpl.h"

namespace tarnel {
namespace {

/// Options without a setting. Having nothing to differ in, they find options of every class equal.
class CLyGroupOptions : public IKPLGroupOptionsImpl<CLyGroupOptions, IKPLGroupOptions> {
public:
    static constexpr auto kTypeName = L"BrimvaleReports.GroupOptions";

    static MemberTable Members() { return {}; }
};

}  // namespace

extern const com::ClassDefinition kGroupOptionsClass = com::Define<CLyGroupOptions>();

}  // namespace tarnel
