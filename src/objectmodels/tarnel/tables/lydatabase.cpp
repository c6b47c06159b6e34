/*
 * Defines a persistent object that holds three child collections, and the class definition through
 * which it is created. The data record stores the children, the member table ties each name to its
 * field and accessor pair, and the accessors hand the work to helpers of the base. A new property
 * therefore needs three changes together: a field, a table row and a getter with its setter.
 */
#include "objectmodels/lib/persistent.h"

namespace tarnel {
namespace {

struct CLyDatabaseData : DataRecord {
    ComPtr<IKPLTables> tables;
    ComPtr<IKPLTableLinks> tableLinks;
    ComPtr<IKPLTableJoins> tableJoins;
};

/// A report's tables with their links and joins. It does not check that the aliases in those belong to its tables.
class CLyDatabase : public Persistent<CLyDatabase, IKPLDatabase, CLyDatabaseData> {
public:
    static constexpr auto kTypeName = L"BrimvaleReports.Database";

    static MemberTable Members() {
        using Data = CLyDatabaseData;
        using I = IKPLDatabase;
        return {
            Child(L"Tables", &Data::tables, &I::get_Tables, &I::put_Tables),
            Child(L"TableLinks", &Data::tableLinks, &I::get_TableLinks, &I::put_TableLinks),
            Child(L"TableJoins", &Data::tableJoins, &I::get_TableJoins, &I::put_TableJoins),
        };
    }

    // The field starts out null, which is why the getter names a class to create as well as the
    // field.
    STDMETHODIMP get_Tables(IKPLTables** value) override { return GetOrCreate(tables, CLSID_Tables, value); }
    STDMETHODIMP put_Tables(IKPLTables* value) override { return Put(tables, value); }
    STDMETHODIMP get_TableLinks(IKPLTableLinks** value) override {
        return GetOrCreate(tableLinks, CLSID_TableLinks, value);
    }
    STDMETHODIMP put_TableLinks(IKPLTableLinks* value) override { return Put(tableLinks, value); }
    STDMETHODIMP get_TableJoins(IKPLTableJoins** value) override {
        return GetOrCreate(tableJoins, CLSID_TableJoins, value);
    }
    STDMETHODIMP put_TableJoins(IKPLTableJoins* value) override { return Put(tableJoins, value); }
};

}  // namespace

// A const at namespace scope is local to its file by default, so without extern no other file
// could link to this definition.
extern const com::ClassDefinition kDatabaseClass = com::Define<CLyDatabase>();

}  // namespace tarnel
