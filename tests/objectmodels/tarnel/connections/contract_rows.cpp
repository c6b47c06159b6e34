#include <ocidl.h>

#include "tests/objectmodels/tarnel/contract_row.h"

namespace tarnel::test {
namespace {

void FillStrings(IKPLStrings& strings) {
    strings.Add(L"first"_b);
    strings.Add(L" <second> &\r\n\"third\" "_b);
}

void FillPropertyBag(IKPLPropertyBag& bag) {
    bag.put_StringValue(L"Server Name"_b, L"db.example.org"_b);
    bag.put_LongValue(L"Port"_b, 1433);
    bag.put_BoolValue(L"Trusted"_b, VARIANT_TRUE);
    bag.put_Item(L"Seen"_b, Variant::FromDate(38418.5));
    bag.put_ObjectValue(L"Schemas"_b, Filled<IKPLStrings>(CLSID_Strings).Get());
}

void FillPropertyBags(IKPLPropertyBags& bags) {
    bags.Add(Filled<IKPLPropertyBag>(CLSID_PropertyBag).Get());
    bags.Add(Filled<IKPLPropertyBag>(CLSID_PropertyBag).Get());
}

void FillDirectoryItem(IKPLDirectoryItem& item) {
    item.put_Type(ztDirectoryItemTypeServer);
    item.put_Name(L"Main"_b);
    item.put_UID(Filled<IKPLPropertyBag>(CLSID_PropertyBag).Get());
    item.put_UserName(L"reader"_b);
    item.put_Password(L"p\u00E4ssw\u014Drd"_b);
    item.put_IsLeaf(VARIANT_TRUE);
    Fetch(item, &IKPLDirectoryItem::get_Children)->Add(Create<IKPLDirectoryItem>(CLSID_DirectoryItem).Get());
    item.put_ChildrenFetched(VARIANT_TRUE);
}

void FillDirectoryItems(IKPLDirectoryItems& items) {
    items.Add(Filled<IKPLDirectoryItem>(CLSID_DirectoryItem).Get());
}

void FillConnectionInfo(IKPLConnectionInfo& info) {
    info.put_UserName(L"reader"_b);
    info.put_Password(L"\u79D8\u5BC6"_b);
    info.put_Attributes(Filled<IKPLPropertyBag>(CLSID_PropertyBag).Get());
    info.put_Kind(ztConnectionInfoKindSQL);
}

void FillConnectionInfos(IKPLConnectionInfos& infos) {
    infos.Add(Filled<IKPLConnectionInfo>(CLSID_ConnectionInfo).Get());
    infos.Add(Create<IKPLConnectionInfo>(CLSID_ConnectionInfo).Get());
}

void FillConnection(IKPLConnection& connection) {
    connection.put_Name(L"Shop"_b);
    connection.put_Location(L"odbc:shop"_b);
    connection.put_TablesFetched(VARIANT_TRUE);
    connection.put_Tables(Filled<IKPLTables>(CLSID_Tables).Get());
    connection.put_TableLinks(Filled<IKPLTableLinks>(CLSID_TableLinks).Get());
}

void FillConnections(IKPLConnections& connections) {
    connections.Add(Filled<IKPLConnection>(CLSID_Connection).Get());
    connections.Add(Create<IKPLConnection>(CLSID_Connection).Get());
}

void FillConnectionDirectory(IKPLConnectionDirectory& directory) {
    directory.put_RemoteID(L"17"_b);
    directory.put_Name(L"Main"_b);
    directory.put_Roots(Filled<IKPLDirectoryItems>(CLSID_DirectoryItems).Get());
}

void FillConnectionDirectoryItem(IKPLConnectionDirectoryItem& item) {
    FillDirectoryItem(item);
    item.put_Connection(Filled<IKPLConnection>(CLSID_Connection).Get());
}

const ContractRows kRows{
    Row(CLSID_Strings, FillStrings),
    Row(CLSID_PropertyBag, FillPropertyBag,
        {.interfaces = {IID_IKPLPropertyBag, IID_IPropertyBag, IID_IDispatch, __uuidof(IZtSAXEventHandler),
                        __uuidof(IZtXmlSerialize), __uuidof(ISPersistXml), __uuidof(ISPersistXmlContentReference),
                        IID_IMarshal, IID_IKPLObject}}),
    Row(CLSID_PropertyBags, FillPropertyBags),
    Row(CLSID_DirectoryItem, FillDirectoryItem),
    Row(CLSID_DirectoryItems, FillDirectoryItems),
    Row(CLSID_ConnectionInfo, FillConnectionInfo, {.sharesContent = true}),
    Row(CLSID_ConnectionInfos, FillConnectionInfos),
    Row(CLSID_Connection, FillConnection),
    Row(CLSID_Connections, FillConnections, {.marshalerLast = true}),
    Row(CLSID_ConnectionDirectory, FillConnectionDirectory),
    Row(CLSID_ConnectionDirectoryItem, FillConnectionDirectoryItem,
        {.opensWith = {IID_IKPLConnectionDirectoryItem, IID_IKPLDirectoryItem}}),
};

}  // namespace
}  // namespace tarnel::test
