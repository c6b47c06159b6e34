#include "tests/support/xml_testing.h"

namespace tarnel::test {
namespace {

using Node = IKPLTotallerNode;

TEST(TotallerNode, HasThisXmlForm) {
    const auto node = Create<Node>(CLSID_TotallerNode);
    node->put_Name(L"USA"_b);
    node->put_FirstRecordKey(10);
    node->put_RecordCount(3);
    node->put_Options(ztTotallerNodeOptionsIsLeafNode);
    Fetch(node, &Node::get_Children)->Add(Create<Node>(CLSID_TotallerNode).Get());
    ExpectXmlForm(node.Get(),
                  LR"(
        <Name>USA</Name><RecordCount>3</RecordCount><FirstRecordKey>10</FirstRecordKey>
        <Children xsi:type='BrimvaleReports.TotallerNodes' version='2'>
            <TotallerNode xsi:type='BrimvaleReports.TotallerNode' version='2'>
                <Name/><RecordCount>-1</RecordCount><FirstRecordKey>-1</FirstRecordKey>
                <Children/><GroupPath/><Options/>
            </TotallerNode>
        </Children>
        <GroupPath/>
        <Options>IsLeafNode</Options>)");
}

TEST(TotallerNode, SavesItsGroupPathWithoutAVersionAndOnlyTaggedOptions) {
    const auto node = Create<Node>(CLSID_TotallerNode);
    node->put_Options(3);
    Fetch(node, &Node::get_GroupPath)->FromString(L"0-2"_b);
    EXPECT_EQ(SavedMembers(XmlPath::dom, node.Get()), Members(LR"(
        <Name/><RecordCount>-1</RecordCount><FirstRecordKey>-1</FirstRecordKey><Children/>
        <GroupPath xsi:type='BrimvaleReports.GroupPath'><Path>0-2</Path></GroupPath>
        <Options>IsLeafNode</Options>)"));
}

TEST(TotallerNode, LoadsAMissingCountAsZeroOnlyOnTheDomPath) {
    for (const XmlPath path : kBothPaths) {
        const auto node = Create<Node>(CLSID_TotallerNode);
        ASSERT_OK(LoadMembers(path, node.Get(), L"<Options> IsLeafNode , Other</Options>"));
        EXPECT_EQ(Fetch(node, &Node::get_RecordCount), path == XmlPath::dom ? 0 : -1);
        EXPECT_EQ(Fetch(node, &Node::get_Options), ztTotallerNodeOptionsIsLeafNode);
    }
}

TEST(TotallerNode, FailsWhileItLiesInItsOwnSubtree) {
    const auto first = Create<Node>(CLSID_TotallerNode);
    const auto second = Create<Node>(CLSID_TotallerNode);
    for (const ComPtr<Node>& node : {first, second}) {
        ASSERT_OK(Fetch(node, &Node::get_Children)->Add(node.Get()));
    }
    EXPECT_HR(Guard([&] { CloneOf(first); }), E_FAIL);
    EXPECT_HR(Guard([&] { Equal(first, second); }), E_FAIL);
    for (const XmlPath path : kBothPaths) {
        EXPECT_HR(Guard([&] { SavedMembers(path, first.Get()); }), E_FAIL);
    }

    for (const ComPtr<Node>& node : {first, second}) {
        ASSERT_OK(node->put_Children(nullptr));
    }
    EXPECT_TRUE(Equal(first, second));
}

}  // namespace
}  // namespace tarnel::test
