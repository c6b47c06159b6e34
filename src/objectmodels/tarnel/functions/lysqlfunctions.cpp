/*
 * Defines the persistent list that the SQL function catalog uses for each category, with items
 * matched by value and kept under the tag SQLFunction.
 */
#include "objectmodels/lib/collection.h"

namespace tarnel {
namespace {

class CLySQLFunctions : public PersistentCollection<CLySQLFunctions, IKPLSQLFunctions> {
public:
    static constexpr auto kTypeName = L"BrimvaleReports.SQLFunctions";
    static constexpr Matching kMatching{Match::byValue, S_FALSE};

    using InterfaceMap = InterfacesWithMarshalerLast;

    static MemberTable Members() { return {Items(L"SQLFunction")}; }
};

}  // namespace

extern const com::ClassDefinition kSQLFunctionsClass = com::Define<CLySQLFunctions>();

}  // namespace tarnel
