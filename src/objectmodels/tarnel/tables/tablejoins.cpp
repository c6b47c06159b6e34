/*
 * Defines a collection of joins with no search of its own: the base template does the work, guided
 * by the matching rule, interface map and item name given here.
 */
#include "objectmodels/lib/collection.h"

namespace tarnel {
namespace {

class CKPLTableJoins : public PersistentCollection<CKPLTableJoins, IKPLTableJoins> {
public:
    static constexpr auto kTypeName = L"BrimvaleReports.TableJoins";
    static constexpr Matching kMatching{Match::byValue, S_FALSE};
    using InterfaceMap = InterfacesWithMarshalerLast;

    static MemberTable Members() { return {Items(L"TableJoin")}; }
};

}  // namespace

extern const com::ClassDefinition kTableJoinsClass = com::Define<CKPLTableJoins>();

}  // namespace tarnel
