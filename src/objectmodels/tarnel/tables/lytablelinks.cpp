#include "objectmodels/lib/collection.h"

namespace tarnel {
namespace {

class CLyTableLinks : public PersistentCollection<CLyTableLinks, IKPLTableLinks> {
public:
    static constexpr auto kTypeName = L"BrimvaleReports.TableLinks";
    static constexpr Matching kMatching{Match::byValue, S_FALSE};
    using InterfaceMap = InterfacesWithMarshalerLast;

    static MemberTable Members() { return {Items(L"TableLink")}; }

    /// The first link that matches in an allowed direction, even when a later one matches as given. "Not found" is
    /// S_FALSE and -1.
    STDMETHODIMP Find(BSTR sourceAlias, BSTR targetAlias, VARIANT_BOOL anyDirection, long* index) override {
        const auto connectsThem = [&](IKPLTableLink* link) {
            if (!link) return false;
            const Bstr source = Fetch(link, &IKPLTableLink::get_SourceTableAlias);
            const Bstr target = Fetch(link, &IKPLTableLink::get_TargetTableAlias);
            const auto leads = [&](BSTR from, BSTR to) {
                return IgnoringCase(source.Get(), from) && IgnoringCase(target.Get(), to);
            };
            return leads(sourceAlias, targetAlias) || (anyDirection && leads(targetAlias, sourceAlias));
        };
        return FindIndex(connectsThem, index, S_FALSE);
    }
};

}  // namespace

extern const com::ClassDefinition kTableLinksClass = com::Define<CLyTableLinks>();

}  // namespace tarnel
