/*
 * Defines a collection of tables that can be searched by alias, either for a position or for the
 * table itself. The second search calls the first through the public interface and turns its index
 * into an item, so both follow one matching rule.
 */
#include "objectmodels/lib/collection.h"

namespace tarnel {
namespace {

class CLyTables : public PersistentCollection<CLyTables, IKPLTables> {
public:
    static constexpr auto kTypeName = L"BrimvaleReports.Tables";
    static constexpr Matching kMatching{Match::byValue, S_FALSE};
    using InterfaceMap = InterfacesWithMarshalerLast;

    static MemberTable Members() { return {Items(L"Table")}; }

    /// "Not found" is S_OK and -1. A table without an alias is never found.
    STDMETHODIMP FindByAlias(BSTR alias, long* index) override {
        const auto hasAlias = [&](IKPLTable* table) {
            if (!alias || !table) return false;
            const Bstr own = Fetch(table, &IKPLTable::get_Alias);
            // The null test comes first so that a search for an empty alias cannot find a table
            // that has none.
            return !own.IsNull() && IgnoringCase(own.Get(), alias);
        };
        return FindIndex(hasAlias, index, S_OK);
    }

    STDMETHODIMP FindTableByAlias(BSTR alias, IKPLTable** table) override {
        return HandOut(table, [&] {
            const long index = Fetch(Self(), &IKPLTables::FindByAlias, alias);
            // An index of -1 is not valid, so an unknown alias gives a null table together with
            // S_OK. Callers must test the pointer and not just the result code.
            return IsValidIndex(items, index) ? items[index] : nullptr;
        });
    }
};

}  // namespace

extern const com::ClassDefinition kTablesClass = com::Define<CLyTables>();

}  // namespace tarnel
