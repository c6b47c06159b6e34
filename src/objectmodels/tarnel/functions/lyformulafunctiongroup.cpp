#include "objectmodels/lib/collection.h"

namespace tarnel {
namespace {

struct CLyFormulaFunctionGroupData : CollectionData<IKPLFormulaFunctionGroup> {
    Bstr name;
};

/// A group takes any object, so only a deep copy finds out that one is neither a group nor a function.
ComPtr<IDispatch> CloneItem(const ComPtr<IDispatch>& item) {
    if (const auto group = QueryAs<IKPLFormulaFunctionGroup>(item)) return CloneableUtil::CopyOf(group);
    return CloneableUtil::CopyOf(Require<IKPLFormulaFunction>(item.Get()));
}

/// A named list of formula functions and of further groups. It compares and finds its items by identity, so a deep
/// clone of a group that has items does not equal it.
class CLyFormulaFunctionGroup
    : public PersistentCollection<CLyFormulaFunctionGroup, IKPLFormulaFunctionGroup, CLyFormulaFunctionGroupData> {
public:
    static constexpr auto kTypeName = L"BrimvaleReports.FormulaFunctionGroup";
    static constexpr Matching kMatching{Match::byIdentity, S_OK};

    static MemberTable Members() {
        using Data = CLyFormulaFunctionGroupData;
        using I = IKPLFormulaFunctionGroup;
        const auto addCopy = [](I& target, const ComPtr<IDispatch>& item, bool deep) {
            return target.Add((deep ? CloneItem(item) : item).Get());
        };
        return {
            Text(L"Name", &Data::name, &I::get_Name, &I::put_Name),
            Items(L"Items/Item", addCopy),
        };
    }

    STDMETHODIMP get_Name(BSTR* value) override { return Get(name, value); }
    STDMETHODIMP put_Name(BSTR value) override { return Put(name, value); }
};

}  // namespace

extern const com::ClassDefinition kFormulaFunctionGroupClass = com::Define<CLyFormulaFunctionGroup>();

}  // namespace tarnel
