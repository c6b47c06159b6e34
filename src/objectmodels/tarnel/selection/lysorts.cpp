/*
 * Defines the collection of sorts, each under the name Sort. Matching goes by value, so it need
 * not be the same object that is found.
 */
#include "objectmodels/lib/collection.h"

namespace tarnel {
namespace {

class CLySorts : public PersistentCollection<CLySorts, IKPLSorts> {
public:
    static constexpr auto kTypeName = L"BrimvaleReports.Sorts";
    static constexpr Matching kMatching{Match::byValue, S_FALSE};

    using InterfaceMap = InterfacesWithMarshalerLast;

    static MemberTable Members() { return {Items(L"Sort")}; }
};

}  // namespace

extern const com::ClassDefinition kSortsClass = com::Define<CLySorts>();

}  // namespace tarnel
