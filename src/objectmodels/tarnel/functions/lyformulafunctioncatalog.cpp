/*
 * Defines a persistent collection that matches its items by value and keeps them under the tag
 * Item, and exports the class definition that the module's object map refers to.
 */
#include "objectmodels/lib/collection.h"

namespace tarnel {
namespace {

class CLyFormulaFunctionCatalog : public PersistentCollection<CLyFormulaFunctionCatalog, IKPLFormulaFunctionCatalog> {
public:
    static constexpr auto kTypeName = L"BrimvaleReports.FormulaFunctionCatalog";
    static constexpr Matching kMatching{Match::byValue, S_FALSE};

    using InterfaceMap = InterfacesWithMarshalerLast;

    static MemberTable Members() { return {Items(L"Item")}; }
};

}  // namespace

extern const com::ClassDefinition kFormulaFunctionCatalogClass = com::Define<CLyFormulaFunctionCatalog>();

}  // namespace tarnel
