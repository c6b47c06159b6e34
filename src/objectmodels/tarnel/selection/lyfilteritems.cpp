#include "objectmodels/lib/collection.h"

namespace tarnel {
namespace {

class CLyFilterItems : public PersistentCollection<CLyFilterItems, IKPLFilterItems> {
public:
    static constexpr auto kTypeName = L"BrimvaleReports.FilterItems";
    /// By identity, since a filter is full of equal items: every "AND" equals every other.
    static constexpr Matching kMatching{Match::byIdentity, S_FALSE};

    using InterfaceMap = InterfacesWithMarshalerLast;

    static MemberTable Members() { return {Items(L"FilterItem")}; }
};

}  // namespace

extern const com::ClassDefinition kFilterItemsClass = com::Define<CLyFilterItems>();

}  // namespace tarnel
