#include "objectmodels/lib/collection.h"

namespace tarnel {
namespace {

class CLyGroups : public PersistentCollection<CLyGroups, IKPLGroups> {
public:
    static constexpr auto kTypeName = L"BrimvaleReports.Groups";
    static constexpr Matching kMatching{Match::byValue, S_FALSE};

    using InterfaceMap = InterfacesWithMarshalerLast;

    static MemberTable Members() { return {Items(L"Group")}; }
};

}  // namespace

extern const com::ClassDefinition kGroupsClass = com::Define<CLyGroups>();

}  // namespace tarnel
