#include "objectmodels/lib/collection.h"

namespace tarnel {
namespace {

class CLyTotallerNodes : public PersistentCollection<CLyTotallerNodes, IKPLTotallerNodes> {
public:
    static constexpr auto kTypeName = L"BrimvaleReports.TotallerNodes";
    static constexpr Matching kMatching{Match::byValue, S_FALSE};

    using InterfaceMap = InterfacesWithMarshalerLast;

    static MemberTable Members() { return {Items(L"TotallerNode")}; }
};

}  // namespace

extern const com::ClassDefinition kTotallerNodesClass = com::Define<CLyTotallerNodes>();

}  // namespace tarnel
