#include "objectmodels/lib/collection.h"

namespace tarnel {
namespace {

class CLyFilterItems : public PersistentCollection<CLyFilterItems, IKPLFilterItems> {
public:
    static constexpr auto kTypeName = L"BrimvaleReports.FilterItems";

    using InterfaceMap = InterfacesWithMarshalerLast;

    static MemberTable Members() { return {Items(L"FilterItem")}; }

    /// By identity, since a filter is full of equal items: every "AND" equals every other.
    STDMETHODIMP FindIndexOf(IKPLFilterItem* item, long* index) override {
        return FindIndex([&](IKPLFilterItem* entry) { return IsSameObject(item, entry); }, index, S_FALSE);
    }
};

}  // namespace

extern const com::ClassDefinition kFilterItemsClass = com::Define<CLyFilterItems>();

}  // namespace tarnel
