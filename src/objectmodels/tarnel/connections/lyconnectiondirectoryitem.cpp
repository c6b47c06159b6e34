#include "objectmodels/tarnel/connections/ilydirectoryitemimpl.h"

namespace tarnel {
namespace {

struct CLyConnectionDirectoryItemData : IKPLDirectoryItemImplData {
    ComPtr<IKPLConnection> connection;
};

/// The directory item that stands for one connection. A plain item can equal it, but not the reverse.
class CLyConnectionDirectoryItem : public IKPLDirectoryItemImpl<CLyConnectionDirectoryItem, IKPLConnectionDirectoryItem,
                                                                CLyConnectionDirectoryItemData> {
public:
    static constexpr auto kTypeName = L"BrimvaleReports.ConnectionDirectoryItem";
    using InterfaceMap = InterfacesOpeningWith<IKPLConnectionDirectoryItem, IKPLDirectoryItem>;

    static MemberTable Members() {
        using Data = CLyConnectionDirectoryItemData;
        using I = IKPLConnectionDirectoryItem;
        return IKPLDirectoryItemImpl::Members().Then({
            Child(L"Connection", &Data::connection, &I::get_Connection, &I::put_Connection),
        });
    }

    STDMETHODIMP get_Connection(IKPLConnection** value) override {
        return GetOrCreate(connection, CLSID_Connection, value);
    }
    STDMETHODIMP put_Connection(IKPLConnection* value) override { return Put(connection, value); }
};

}  // namespace

extern const com::ClassDefinition kConnectionDirectoryItemClass = com::Define<CLyConnectionDirectoryItem>();

}  // namespace tarnel
