/*
 * Defines a persistent collection of connections on the shared base. It differs from a plain
 * collection class in choosing its own interface map, the one that puts the marshaler last.
 */
#include "objectmodels/lib/collection.h"

namespace tarnel {
namespace {

class CLyConnections : public PersistentCollection<CLyConnections, IKPLConnections> {
public:
    static constexpr auto kTypeName = L"BrimvaleReports.Connections";
    static constexpr Matching kMatching{Match::byValue, S_FALSE};
    using InterfaceMap = InterfacesWithMarshalerLast;

    static MemberTable Members() { return {Items(L"Connection")}; }
};

}  // namespace

extern const com::ClassDefinition kConnectionsClass = com::Define<CLyConnections>();

}  // namespace tarnel
