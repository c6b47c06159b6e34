/*
 * Defines the collection of filters, each under the name Filter. Items are matched by value, so a
 * separate filter with equal contents counts as a match.
 */
#include "objectmodels/lib/collection.h"

namespace tarnel {
namespace {

class CLyFilters : public PersistentCollection<CLyFilters, IKPLFilters> {
public:
    static constexpr auto kTypeName = L"BrimvaleReports.Filters";
    static constexpr Matching kMatching{Match::byValue, S_FALSE};

    using InterfaceMap = InterfacesWithMarshalerLast;

    static MemberTable Members() { return {Items(L"Filter")}; }
};

}  // namespace

extern const com::ClassDefinition kFiltersClass = com::Define<CLyFilters>();

}  // namespace tarnel
