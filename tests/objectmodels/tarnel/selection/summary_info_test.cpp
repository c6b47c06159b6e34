#include "tests/support/xml_testing.h"

namespace tarnel::test {
namespace {

TEST(SummaryInfo, HasThisXmlForm) {
    const auto info = Create<IKPLSummaryInfo>(CLSID_SummaryInfo);
    info->put_Title(L"Sales\0, cut off here"_b);
    info->put_Subject(L"Regions"_b);
    info->put_Author(L"Ann"_b);
    info->put_Keywords(L"north, south"_b);
    info->put_Comments(L"Draft"_b);
    ExpectXmlForm(info.Get(),
                  LR"(
        <Title>Sales</Title>
        <Subject>Regions</Subject>
        <Author>Ann</Author>
        <Keywords>north, south</Keywords>
        <Comments>Draft</Comments>
        <IsSavingWithPreview>false</IsSavingWithPreview>)");
}

}  // namespace
}  // namespace tarnel::test
