/*
 * Holds the field collection of a rowset and persists it as the DataFields child.
 */
#include "objectmodels/lib/persistent.h"

namespace tarnel {
namespace {

struct CLyRowsetMetaDataData : DataRecord {
    // Null in a new object, until the property is read or set or a load fills it.
    ComPtr<IKPLFields> dataFields;
};

/// The columns of a rowset.
class CLyRowsetMetaData : public Persistent<CLyRowsetMetaData, IKPLRowsetMetaData, CLyRowsetMetaDataData> {
public:
    static constexpr auto kTypeName = L"BrimvaleReports.RowsetMetaData";

    static MemberTable Members() {
        using Data = CLyRowsetMetaDataData;
        using I = IKPLRowsetMetaData;
        return {Child(L"DataFields", &Data::dataFields, &I::get_DataFields, &I::put_DataFields)};
    }

    // Creates the collection on first read, so a caller can add fields without having to set a
    // collection first.
    STDMETHODIMP get_DataFields(IKPLFields** value) override { return GetOrCreate(dataFields, CLSID_Fields, value); }
    STDMETHODIMP put_DataFields(IKPLFields* value) override { return Put(dataFields, value); }
};

}  // namespace

extern const com::ClassDefinition kRowsetMetaDataClass = com::Define<CLyRowsetMetaData>();

}  // namespace tarnel
