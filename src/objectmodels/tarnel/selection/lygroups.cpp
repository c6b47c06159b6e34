#include "objectmodels/lib/collection.h"

namespace tarnel {
namespace {

class CLyGroups : public PersistentCollection<CLyGroups, IKPLGroups> {
public:
    static constexpr auto kTypeName = L"BrimvaleReports.Groups";
    static constexpr Matching kMatching{Match::byValue, S_FALSE};

    using InterfaceMap = InterfacesWithMarshalerLast;

    /// Unlike most collections, a streaming load adds no null entry for an item element that names no object.
    static MemberTable Members() { return {Items<_sax_util::NullItems::passedOver>(L"Group")}; }
};

}  // namespace

extern const com::ClassDefinition kGroupsClass = com::Define<CLyGroups>();

}  // namespace tarnel
