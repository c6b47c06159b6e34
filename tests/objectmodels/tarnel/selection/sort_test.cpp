#include "tests/support/xml_testing.h"

namespace tarnel::test {
namespace {

TEST(Sorts, HaveThisXmlFormWhenNew) {
    const auto sorts =
        CollectionOf<IKPLSorts>(CLSID_Sorts, Create<IKPLSort>(CLSID_Sort), Create<IKPLSort>(CLSID_TopNSort));
    ExpectXmlForm(sorts.Get(),
                  LR"(
        <Sort xsi:type='BrimvaleReports.Sort' version='2'>
            <SortField/>
            <Direction>AscendingOrder</Direction>
        </Sort>
        <Sort xsi:type='BrimvaleReports.TopNSort' version='2'>
            <SortField/>
            <Direction>TopNOrder</Direction>
            <DiscardOthers>false</DiscardOthers>
            <NIndividualGroups>5</NIndividualGroups>
            <NotInTopBottomName>Others</NotInTopBottomName>
        </Sort>)");
}

TEST(Sort, TakesATopNSortForAPlainOneButNotTheOtherWayRound) {
    const auto plain = Create<IKPLSort>(CLSID_Sort);
    const auto top = Create<IKPLTopNSort>(CLSID_TopNSort);
    top->put_NIndividualGroups(-3);
    EXPECT_HR(top->CopyTo(plain.Get(), VARIANT_TRUE), E_NOINTERFACE);
    EXPECT_FALSE(Equal(plain, top));

    ASSERT_OK(plain->CopyTo(top.Get(), VARIANT_TRUE));
    EXPECT_EQ(Fetch(top, &IKPLSort::get_Direction), ztSortDirectionAscendingOrder);
    EXPECT_EQ(Fetch(top, &IKPLTopNSort::get_NIndividualGroups), -3);
    EXPECT_TRUE(Equal(plain, top));
    EXPECT_FALSE(Equal(top, plain));
    EXPECT_EQ(Fetch(CollectionOf<IKPLSorts>(CLSID_Sorts, top), &IKPLSorts::FindIndexOf, plain.Get()), 0);
    EXPECT_EQ(Fetch(CollectionOf<IKPLSorts>(CLSID_Sorts, plain), &IKPLSorts::FindIndexOf, top.Get()), -1);
}

TEST(TopNSort, LosesItsDefaultsToATreeThatLacksThem) {
    const auto top = Create<IKPLTopNSort>(CLSID_TopNSort);
    ASSERT_OK(LoadMembers(XmlPath::dom, top.Get(), L"<Direction>BottomNPercentage</Direction>"));
    EXPECT_EQ(Fetch(top, &IKPLSort::get_Direction), 7);
    EXPECT_EQ(Fetch(top, &IKPLTopNSort::get_NIndividualGroups), 0);
    EXPECT_EQ(Fetch(top, &IKPLTopNSort::get_NotInTopBottomName), nullptr);
}

}  // namespace
}  // namespace tarnel::test
