#include "objectmodels/lib/collection.h"

namespace tarnel {
namespace {

class CLyFields : public PersistentCollection<CLyFields, IKPLFields> {
public:
    static constexpr auto kTypeName = L"BrimvaleReports.Fields";
    static constexpr Matching kMatching{Match::byValue, S_FALSE};

    using InterfaceMap = InterfacesWithMarshalerLast;

    static MemberTable Members() { return {Items(L"Field")}; }

    /// Unlike FindIndexOf, it answers "not found" with S_OK. A field without such a name never matches.
    STDMETHODIMP Find(BSTR name, ZtFieldDisplayNameTypeEnum nameType, HxLocale locale, long* index) override {
        if (!name) return E_POINTER;
        const auto hasName = [&](IKPLField* field) {
            const Bstr displayName = field ? Fetch(field, &IKPLField::get_DisplayName, nameType, locale) : Bstr();
            return !displayName.IsNull() && IgnoringCase(displayName.Get(), name);
        };
        return FindIndex(hasName, index, S_OK);
    }

    STDMETHODIMP FindField(BSTR name, ZtFieldDisplayNameTypeEnum nameType, HxLocale locale,
                           IKPLField** field) override {
        return HandOut(field, [&] {
            const long index = Fetch(Self(), &IKPLFields::Find, name, nameType, locale);
            return IsValidIndex(items, index) ? items[index] : nullptr;
        });
    }
};

}  // namespace

extern const com::ClassDefinition kFieldsClass = com::Define<CLyFields>();

}  // namespace tarnel
