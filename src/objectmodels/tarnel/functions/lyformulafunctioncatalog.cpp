#include "objectmodels/lib/collection.h"

namespace tarnel {
namespace {

class CLyFormulaFunctionCatalog : public PersistentCollection<CLyFormulaFunctionCatalog, IKPLFormulaFunctionCatalog> {
public:
    using InterfaceMap = InterfacesWithMarshalerLast;

    static constexpr auto kTypeName = L"BrimvaleReports.FormulaFunctionCatalog";

    static MemberTable Members() { return {Items(L"Item")}; }
};

}  // namespace

extern const com::ClassDefinition kFormulaFunctionCatalogClass = com::Define<CLyFormulaFunctionCatalog>();

}  // namespace tarnel
