/*
 * Defines the collection of field links, each under the name FieldLink and matched by value. It
 * keeps the interface map that it inherits.
 */
#include "objectmodels/lib/collection.h"

namespace tarnel {
namespace {

class CKPLFieldLinks : public PersistentCollection<CKPLFieldLinks, IKPLFieldLinks> {
public:
    static constexpr auto kTypeName = L"BrimvaleReports.FieldLinks";
    static constexpr Matching kMatching{Match::byValue, S_FALSE};

    static MemberTable Members() { return {Items(L"FieldLink")}; }
};

}  // namespace

extern const com::ClassDefinition kFieldLinksClass = com::Define<CKPLFieldLinks>();

}  // namespace tarnel
