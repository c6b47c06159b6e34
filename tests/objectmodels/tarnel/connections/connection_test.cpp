#include "tests/support/xml_testing.h"

namespace tarnel::test {
namespace {

TEST(Connections, HaveThisXmlForm) {
    const auto connection = Create<IKPLConnection>(CLSID_Connection);
    connection->put_Name(L"Shop"_b);
    connection->put_Location(L"odbc:shop"_b);
    connection->put_TablesFetched(1);
    Fetch(connection, &IKPLConnection::get_TableLinks);
    ExpectXmlForm(CollectionOf<IKPLConnections>(CLSID_Connections, connection).Get(),
                  LR"(
        <Connection xsi:type='BrimvaleReports.Connection' version='2'>
            <Name>Shop</Name><Location>odbc:shop</Location><TablesFetched>true</TablesFetched>
            <Tables/><Links xsi:type='BrimvaleReports.TableLinks' version='2'/>
        </Connection>)");
}

TEST(ConnectionDirectory, HasThisXmlForm) {
    const auto item = Create<IKPLConnectionDirectoryItem>(CLSID_ConnectionDirectoryItem);
    item->put_Type(ztDirectoryItemTypeConnection);
    const auto directory = Create<IKPLConnectionDirectory>(CLSID_ConnectionDirectory);
    directory->put_Name(L"Main"_b);
    directory->put_RemoteID(L"17"_b);
    Fetch(directory, &IKPLConnectionDirectory::get_Roots)->Add(item.Get());
    ExpectXmlForm(directory.Get(),
                  LR"(
        <Name>Main</Name><RemoteID>17</RemoteID>
        <RootItems xsi:type='BrimvaleReports.DirectoryItems' version='2'>
            <Item xsi:type='BrimvaleReports.ConnectionDirectoryItem' version='2'>
                <Type>Connection</Type><Name/><UID/><UserName/><Password EncrAlgo='HX8-EncryptPasswordDB'/>
                <IsLeaf>false</IsLeaf><Children/><ChildrenFetched>false</ChildrenFetched><Connection/>
            </Item>
        </RootItems>)");
}

TEST(ConnectionDirectory, ComparesItsRootsFirstAndItsTextsWithCase) {
    const auto a = Create<IKPLConnectionDirectory>(CLSID_ConnectionDirectory);
    const auto b = CloneOf(a);
    a->put_Name(L"main"_b);
    b->put_Name(L"MAIN"_b);
    EXPECT_FALSE(Equal(a, b));
    // Only a comparison that got as far as the roots has created them.
    EXPECT_NE(SavedMembers(XmlPath::streaming, a.Get()).find(L"DirectoryItems"), std::wstring::npos);
}

TEST(ConnectionDirectoryItem, TakesFromAPlainItemButGivesNothingToOne) {
    const auto plain = Create<IKPLDirectoryItem>(CLSID_DirectoryItem);
    const auto item = Create<IKPLConnectionDirectoryItem>(CLSID_ConnectionDirectoryItem);
    const auto connection = Fetch(item, &IKPLConnectionDirectoryItem::get_Connection);
    EXPECT_TRUE(Equal(plain, item));
    EXPECT_FALSE(Equal(item, plain));

    plain->put_Name(L"plain"_b);
    EXPECT_HR(item->CopyTo(plain.Get(), VARIANT_TRUE), E_NOINTERFACE);
    EXPECT_OK(plain->CopyTo(item.Get(), VARIANT_TRUE));
    EXPECT_EQ(Fetch(item, &IKPLDirectoryItem::get_Name), L"plain");
    EXPECT_EQ(Fetch(item, &IKPLConnectionDirectoryItem::get_Connection), connection);
}

}  // namespace
}  // namespace tarnel::test
