/*
 * Gathers the parts of a query, its connection, tables, joins, data definition, SQL text,
 * attributes, saved result set and options, in one persistent COM object. Object parts are created
 * when first read, while the two texts are handed out as they stand. The accessors work on one
 * record field each, so the parts can be set in any order and a change to one leaves the others as
 * they were.
 */
#include "objectmodels/lib/persistent.h"

namespace tarnel {
namespace {

struct CQueryDefinitionData : DataRecord {
    ComPtr<IKPLConnectionInfo> connectionInfo;
    ComPtr<IKPLTables> tables;
    ComPtr<IKPLTableJoins> tableJoins;
    ComPtr<IKPLDataDefinition> dataDefinition;
    // Nothing here derives this text from the tables and joins or checks it against them, so
    // whoever changes one side has to bring the other into line.
    Bstr sql;
    ComPtr<IKPLPropertyBag> attributes;
    Bstr savedResultSet;
    ComPtr<IKPLQueryDefinitionOptions> options;
};

/// Describes one query for whoever runs it. Unlike a document's, its deep copy re-binds no field references.
class CQueryDefinition : public Persistent<CQueryDefinition, IKPLQueryDefinition, CQueryDefinitionData> {
public:
    static constexpr auto kTypeName = L"BrimvaleReports.QueryDefinition";
    static constexpr bool kSharesObjects = true;

    // Child rows are for parts that are objects, Text rows for strings held in the record itself.
    // A new member needs a field, a row and a pair of accessors, or the table and the interface no
    // longer agree.
    static MemberTable Members() {
        using Data = CQueryDefinitionData;
        using I = IKPLQueryDefinition;
        return {
            Child(L"ConnectionInfo", &Data::connectionInfo, &I::get_ConnectionInfo, &I::put_ConnectionInfo),
            Child(L"Tables", &Data::tables, &I::get_Tables, &I::put_Tables),
            Child(L"TableJoins", &Data::tableJoins, &I::get_TableJoins, &I::put_TableJoins),
            Child(L"DataDefinition", &Data::dataDefinition, &I::get_DataDefinition, &I::put_DataDefinition),
            Text(L"SQL", &Data::sql, &I::get_SQL, &I::put_SQL),
            Child(L"Attributes", &Data::attributes, &I::get_Attributes, &I::put_Attributes),
            Text(L"SavedResultSet", &Data::savedResultSet, &I::get_SavedResultSet, &I::put_SavedResultSet),
            Child(L"Options", &Data::options, &I::get_Options, &I::put_Options),
        };
    }

    STDMETHODIMP get_ConnectionInfo(IKPLConnectionInfo** value) override {
        return GetOrCreate(connectionInfo, CLSID_ConnectionInfo, value);
    }
    STDMETHODIMP put_ConnectionInfo(IKPLConnectionInfo* value) override { return Put(connectionInfo, value); }
    STDMETHODIMP get_Tables(IKPLTables** value) override { return GetOrCreate(tables, CLSID_Tables, value); }
    STDMETHODIMP put_Tables(IKPLTables* value) override { return Put(tables, value); }
    STDMETHODIMP get_TableJoins(IKPLTableJoins** value) override {
        return GetOrCreate(tableJoins, CLSID_TableJoins, value);
    }
    STDMETHODIMP put_TableJoins(IKPLTableJoins* value) override { return Put(tableJoins, value); }
    // The data definition is created by class ID because its C++ class sits in an unnamed
    // namespace in another source file and cannot be named here.
    STDMETHODIMP get_DataDefinition(IKPLDataDefinition** value) override {
        return GetOrCreate(dataDefinition, CLSID_DataDefinition, value);
    }
    STDMETHODIMP put_DataDefinition(IKPLDataDefinition* value) override { return Put(dataDefinition, value); }
    // Reading a text adds nothing to the record, whereas reading an object part such as Tables may
    // leave a new object in it.
    STDMETHODIMP get_SQL(BSTR* value) override { return Get(sql, value); }
    STDMETHODIMP put_SQL(BSTR value) override { return Put(sql, value); }
    STDMETHODIMP get_Attributes(IKPLPropertyBag** value) override {
        return GetOrCreate(attributes, CLSID_PropertyBag, value);
    }
    STDMETHODIMP put_Attributes(IKPLPropertyBag* value) override { return Put(attributes, value); }
    STDMETHODIMP get_SavedResultSet(BSTR* value) override { return Get(savedResultSet, value); }
    STDMETHODIMP put_SavedResultSet(BSTR value) override { return Put(savedResultSet, value); }
    STDMETHODIMP get_Options(IKPLQueryDefinitionOptions** value) override {
        return GetOrCreate(options, CLSID_QueryDefinitionOptions, value);
    }
    STDMETHODIMP put_Options(IKPLQueryDefinitionOptions* value) override { return Put(options, value); }
};

}  // namespace

extern const com::ClassDefinition kQueryDefinitionClass = com::Define<CQueryDefinition>();

}  // namespace tarnel
