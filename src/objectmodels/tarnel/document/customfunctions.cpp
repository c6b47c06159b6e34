/*
 * Defines a persistent collection of custom functions that can also be searched by name, without
 * regard to case. The search runs through the shared base's index lookup.
 */
#include "objectmodels/lib/collection.h"

namespace tarnel {
namespace {

class CCustomFunctions : public PersistentCollection<CCustomFunctions, IKPLCustomFunctions> {
public:
    static constexpr auto kTypeName = L"BrimvaleReports.CustomFunctions";
    static constexpr Matching kMatching{Match::byValue, S_FALSE};

    static MemberTable Members() { return {Items(L"CustomFunction")}; }

    /// A function whose name is missing or cannot be read is passed over.
    STDMETHODIMP Find(BSTR name, long* index) override {
        const auto hasName = [&](IKPLCustomFunction* function) {
            Bstr own;
            return function && SUCCEEDED(function->get_Name(own.Put())) && !own.IsNull() &&
                   IgnoringCase(own.Get(), name);
        };
        // The index is set to -1 before the name is checked, so a null name (E_INVALIDARG) leaves
        // -1 behind, as does a name that is not found (S_FALSE).
        if (!index) return E_POINTER;
        *index = -1;
        return name ? FindIndex(hasName, index, S_FALSE) : E_INVALIDARG;
    }
};

}  // namespace

extern const com::ClassDefinition kCustomFunctionsClass = com::Define<CCustomFunctions>();

}  // namespace tarnel
