/*
 * Defines a persistent collection of property bags and its COM class definition. The shared base
 * does the work, given a type name, matching by value and an item name.
 */
#include "objectmodels/lib/collection.h"

namespace tarnel {
namespace {

class CPropertyBags : public PersistentCollection<CPropertyBags, IKPLPropertyBags> {
public:
    static constexpr auto kTypeName = L"BrimvaleReports.PropertyBags";
    static constexpr Matching kMatching{Match::byValue, S_FALSE};

    static MemberTable Members() { return {Items(L"PropertyBag")}; }
};

}  // namespace

extern const com::ClassDefinition kPropertyBagsClass = com::Define<CPropertyBags>();

}  // namespace tarnel
