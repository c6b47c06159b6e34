/*
 * Defines the collection class for rowsets, which inherits its behavior and adds just a type name,
 * a matching rule and the item tag "Rowset".
 */
#include "objectmodels/lib/collection.h"

namespace tarnel {
namespace {

class CRowsets : public PersistentCollection<CRowsets, IKPLRowsets> {
public:
    static constexpr auto kTypeName = L"BrimvaleReports.Rowsets";
    static constexpr Matching kMatching{Match::byValue, S_FALSE};

    static MemberTable Members() { return {Items(L"Rowset")}; }
};

}  // namespace

extern const com::ClassDefinition kRowsetsClass = com::Define<CRowsets>();

}  // namespace tarnel
