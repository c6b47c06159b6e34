#include "objectmodels/lib/persistent.h"

namespace tarnel {
namespace {

struct CLyConnectionData : DataRecord {
    Bstr name;
    Bstr location;
    bool tablesFetched = false;
    ComPtr<IKPLTables> tables;
    ComPtr<IKPLTableLinks> tableLinks;
};

/// One data source as the connection directory shows it.
class CLyConnection : public Persistent<CLyConnection, IKPLConnection, CLyConnectionData> {
public:
    static constexpr auto kTypeName = L"BrimvaleReports.Connection";

    static MemberTable Members() {
        using Data = CLyConnectionData;
        using I = IKPLConnection;
        return {
            Text(L"Name", &Data::name, &I::get_Name, &I::put_Name),
            Text(L"Location", &Data::location, &I::get_Location, &I::put_Location),
            Boolean(L"TablesFetched", &Data::tablesFetched, &I::get_TablesFetched, &I::put_TablesFetched),
            Child(L"Tables", &Data::tables, &I::get_Tables, &I::put_Tables),
            Child(L"Links", &Data::tableLinks, &I::get_TableLinks, &I::put_TableLinks),
        };
    }

    STDMETHODIMP get_Name(BSTR* value) override { return Get(name, value); }
    STDMETHODIMP put_Name(BSTR value) override { return Put(name, value); }
    STDMETHODIMP get_Location(BSTR* value) override { return Get(location, value); }
    STDMETHODIMP put_Location(BSTR value) override { return Put(location, value); }
    STDMETHODIMP get_TablesFetched(VARIANT_BOOL* value) override { return Get(tablesFetched, value); }
    STDMETHODIMP put_TablesFetched(VARIANT_BOOL value) override { return Put(tablesFetched, value); }
    STDMETHODIMP get_Tables(IKPLTables** value) override { return GetOrCreate(tables, CLSID_Tables, value); }
    STDMETHODIMP put_Tables(IKPLTables* value) override { return Put(tables, value); }
    STDMETHODIMP get_TableLinks(IKPLTableLinks** value) override {
        return GetOrCreate(tableLinks, CLSID_TableLinks, value);
    }
    STDMETHODIMP put_TableLinks(IKPLTableLinks* value) override { return Put(tableLinks, value); }
};

}  // namespace

extern const com::ClassDefinition kConnectionClass = com::Define<CLyConnection>();

}  // namespace tarnel
