#include "objectmodels/lib/collection.h"

namespace tarnel {
namespace {

class CLyTotallerNodes : public PersistentCollection<CLyTotallerNodes, IKPLTotallerNodes> {
public:
    static constexpr auto kTypeName = L"BrimvaleReports.TotallerNodes";
    static constexpr Matching kMatching{Match::byValue, S_FALSE};

    using InterfaceMap = InterfacesWithMarshalerLast;

    /// As records and batches, a streaming load adds no null entry for an item element that names no object.
    static MemberTable Members() { return {Items<_sax_util::NullItems::passedOver>(L"TotallerNode")}; }
};

}  // namespace

extern const com::ClassDefinition kTotallerNodesClass = com::Define<CLyTotallerNodes>();

}  // namespace tarnel
