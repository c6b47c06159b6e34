/*
 * Keeps a report's tables, table links and rowsets as three child objects of one persistent COM
 * object. Each child has a field in the data struct, a getter and putter that work on that field,
 * and an entry in the member table that ties the three together under a name. The class definition
 * at the end is declared extern because a const object would otherwise be visible in this source
 * only.
 */
#include "objectmodels/lib/persistent.h"

namespace tarnel {
namespace {

struct CDataSetData : DataRecord {
    ComPtr<IKPLTables> tables;
    ComPtr<IKPLTableLinks> tableLinks;
    ComPtr<IKPLRowsets> rowsets;
};

/// Where a report's data comes from, and the data itself: one rowset per table.
class CDataSet : public Persistent<CDataSet, IKPLDataSet, CDataSetData> {
public:
    static constexpr auto kTypeName = L"BrimvaleReports.DataSet";

    static MemberTable Members() {
        using Data = CDataSetData;
        using I = IKPLDataSet;
        return {
            Child(L"Tables", &Data::tables, &I::get_Tables, &I::put_Tables),
            Child(L"TableLinks", &Data::tableLinks, &I::get_TableLinks, &I::put_TableLinks),
            Child(L"Rowsets", &Data::rowsets, &I::get_Rowsets, &I::put_Rowsets),
        };
    }

    // The getter passes a class id along with the field, so a child that has not been set is
    // created on demand rather than read as null.
    STDMETHODIMP get_Tables(IKPLTables** value) override { return GetOrCreate(tables, CLSID_Tables, value); }
    STDMETHODIMP put_Tables(IKPLTables* value) override { return Put(tables, value); }
    STDMETHODIMP get_TableLinks(IKPLTableLinks** value) override {
        return GetOrCreate(tableLinks, CLSID_TableLinks, value);
    }
    STDMETHODIMP put_TableLinks(IKPLTableLinks* value) override { return Put(tableLinks, value); }
    STDMETHODIMP get_Rowsets(IKPLRowsets** value) override { return GetOrCreate(rowsets, CLSID_Rowsets, value); }
    STDMETHODIMP put_Rowsets(IKPLRowsets* value) override { return Put(rowsets, value); }
};

}  // namespace

extern const com::ClassDefinition kDataSetClass = com::Define<CDataSet>();

}  // namespace tarnel
