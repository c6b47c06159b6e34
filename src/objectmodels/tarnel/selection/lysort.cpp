#include "objectmodels/tarnel/selection/ikplsortimpl.h"

namespace tarnel {
namespace {

/// It sees no more of a top-N sort than the field and the direction, and so can equal one.
class CLySort : public IKPLSortImpl<CLySort, IKPLSort> {
public:
    static constexpr auto kTypeName = L"BrimvaleReports.Sort";
};

}  // namespace

extern const com::ClassDefinition kSortClass = com::Define<CLySort>();

}  // namespace tarnel
