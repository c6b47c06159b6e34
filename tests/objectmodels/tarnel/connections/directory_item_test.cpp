#include "tests/support/xml_testing.h"

namespace tarnel::test {
namespace {

using Item = IKPLDirectoryItem;

TEST(DirectoryItem, HasThisXmlForm) {
    const auto child = Create<Item>(CLSID_DirectoryItem);
    child->put_IsLeaf(VARIANT_TRUE);
    const auto item = Create<Item>(CLSID_DirectoryItem);
    item->put_Type(ztDirectoryItemTypeAllFolders);
    item->put_Name(L"Shared"_b);
    item->put_UserName(L"reader"_b);
    item->put_Children(CollectionOf<IKPLDirectoryItems>(CLSID_DirectoryItems, child).Get());
    item->put_ChildrenFetched(VARIANT_TRUE);

    ExpectXmlForm(item.Get(),
                  LR"(
        <Type>AllFolders</Type><Name>Shared</Name><UID/><UserName>reader</UserName>
        <Password EncrAlgo='HX8-EncryptPasswordDB'/><IsLeaf>false</IsLeaf>
        <Children xsi:type='BrimvaleReports.DirectoryItems' version='2'>
            <Item xsi:type='BrimvaleReports.DirectoryItem' version='2'>
                <Type>Unknown</Type><Name/><UID/><UserName/>
                <Password EncrAlgo='HX8-EncryptPasswordDB'/><IsLeaf>true</IsLeaf>
                <Children/><ChildrenFetched>false</ChildrenFetched>
            </Item>
        </Children>
        <ChildrenFetched>true</ChildrenFetched>)");
}

TEST(DirectoryItem, KeepsATypeWithoutATagUntilItIsSavedAsUnknown) {
    const auto item = Create<Item>(CLSID_DirectoryItem);
    item->put_Type(static_cast<ZtDirectoryItemTypeEnum>(3));
    EXPECT_EQ(Fetch(item, &Item::get_Type), 3);
    for (const XmlPath path : kBothPaths) {
        SCOPED_TRACE(testing::PrintToString(path));
        EXPECT_NE(SavedMembers(path, item.Get()).find(L"<Type>Unknown</Type>"), std::wstring::npos);

        const auto loaded = Create<Item>(CLSID_DirectoryItem);
        loaded->put_Type(ztDirectoryItemTypeServer);
        ASSERT_OK(LoadMembers(path, loaded.Get(), L"<Type>server</Type>"));
        EXPECT_EQ(Fetch(loaded, &Item::get_Type), ztDirectoryItemTypeUnknown);
    }
}

TEST(DirectoryItem, ComparesNamesWithCase) {
    const auto item = Create<Item>(CLSID_DirectoryItem);
    const auto other = Create<Item>(CLSID_DirectoryItem);
    item->put_Name(L"abc"_b);
    other->put_Name(L"ABC"_b);
    EXPECT_FALSE(Equal(item, other));
}

}  // namespace
}  // namespace tarnel::test
