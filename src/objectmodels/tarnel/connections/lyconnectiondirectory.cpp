#include "objectmodels/lib/persistent.h"

namespace tarnel {
namespace {

struct CLyConnectionDirectoryData : DataRecord {
    Bstr name;
    Bstr remoteId;
    ComPtr<IKPLDirectoryItems> roots;
};

/// The root of a server's tree of data sources.
class CLyConnectionDirectory
    : public Persistent<CLyConnectionDirectory, IKPLConnectionDirectory, CLyConnectionDirectoryData> {
public:
    static constexpr auto kTypeName = L"BrimvaleReports.ConnectionDirectory";

    static MemberTable Members() {
        using Data = CLyConnectionDirectoryData;
        using I = IKPLConnectionDirectory;
        return MemberTable{
            Text(L"Name", &Data::name, &I::get_Name, &I::put_Name),
            Text(L"RemoteID", &Data::remoteId, &I::get_RemoteID, &I::put_RemoteID),
            Child(L"RootItems", &Data::roots, &I::get_Roots, &I::put_Roots),
        }
            .CopiedInOrder({L"RootItems", L"Name", L"RemoteID"});
    }

    STDMETHODIMP get_Name(BSTR* value) override { return Get(name, value); }
    STDMETHODIMP put_Name(BSTR value) override { return Put(name, value); }
    STDMETHODIMP get_RemoteID(BSTR* value) override { return Get(remoteId, value); }
    STDMETHODIMP put_RemoteID(BSTR value) override { return Put(remoteId, value); }
    STDMETHODIMP get_Roots(IKPLDirectoryItems** value) override {
        return GetOrCreate(roots, CLSID_DirectoryItems, value);
    }
    STDMETHODIMP put_Roots(IKPLDirectoryItems* value) override { return Put(roots, value); }
};

}  // namespace

extern const com::ClassDefinition kConnectionDirectoryClass = com::Define<CLyConnectionDirectory>();

}  // namespace tarnel
