// The host with the library's own objects.

#include "tests/support/xml_testing.h"

namespace tarnel::test {
namespace {

using Bag = IKPLPropertyBag;

/// The text of a bag that holds a bag, and so on, `depth` bags in all.
std::wstring NestedBags(int depth) {
    std::wstring xml = L"<Object xmlns:xsi='http://www.w3.org/2001/XMLSchema-instance'>";
    for (int level = 1; level < depth; ++level) {
        xml += L"<Property><Name>inner</Name><Value VariantType='Object' xsi:type='BrimvaleReports.PropertyBag'>";
    }
    for (int level = 1; level < depth; ++level) {
        xml += L"</Value></Property>";
    }
    return xml + L"</Object>";
}

TEST(XmlReader, LoadsObjectsNested256DeepAndNoDeeper) {
    ComPtr<Bag> bag = Create<Bag>(CLSID_PropertyBag);
    EXPECT_HR(Guard([&] { host::ReadXml(bag.Get(), NestedBags(257)); }), E_FAIL);

    host::ReadXml(bag.Get(), NestedBags(256));
    int depth = 1;
    for (; Fetch(bag, &Bag::get_Count) != 0; ++depth) {
        bag = QueryAs<Bag>(Fetch(bag, &Bag::get_ObjectValue, L"inner"_b));
    }
    EXPECT_EQ(depth, 256);
}

TEST(XmlReader, PassesOnTheRefusalOfAnObject) {
    const auto info = Create<IKPLConnectionInfo>(CLSID_ConnectionInfo);
    EXPECT_HR(LoadMembers(XmlPath::streaming, info.Get(), L"<Attributes xsi:type='BrimvaleReports.Strings'/>"),
              E_NOINTERFACE);
    EXPECT_HR(LoadMembers(XmlPath::streaming, info.Get(), L"<Attributes xsi:type='BrimvaleReports.Nonesuch'/>"),
              CO_E_CLASSSTRING);
}

TEST(Context, KeepsFindingAContentThatRecursAmongManyOthers) {
    const auto bags = Create<IKPLPropertyBags>(CLSID_PropertyBags);
    for (long index = 0; index < 400; ++index) {
        const auto bag = Create<Bag>(CLSID_PropertyBag);
        bag->put_LongValue(L"n"_b, index % 2 == 0 ? -1 : index);
        bags->Add(bag.Get());
    }
    const auto document = host::SaveToDom(bags.Get(), host::NewContext(ztPersistContentReferences).Get());
    const std::wstring xml = host::XmlOf(document.Get());
    EXPECT_EQ(xml.find(L">-1<"), xml.rfind(L">-1<"));

    const auto loaded = Create<IKPLPropertyBags>(CLSID_PropertyBags);
    host::LoadFromDom(loaded.Get(), document.Get(), host::NewContext().Get());
    EXPECT_TRUE(Equal(loaded, bags));
}

}  // namespace
}  // namespace tarnel::test
