#include "sax_util/serializers.h"

#include "objectmodels/lib/member_table.h"
#include "platform/com/object.h"
#include "tests/support/xml_testing.h"

namespace tarnel::test {
namespace {

using namespace _sax_util;

/// A serializer as a form that has no DOM path.
template <class Serializer>
struct StreamingOnly : Serializer {
    static void Save(Element&, const ElementName&, auto&) {}
    static void Load(Element&, const ElementName&, auto&) {}
};

/// A member for each serializer that no class of the library uses in this way.
struct Assorted : com::ObjectRoot, IZtSAXEventHandlerImpl, IZtXmlSerializeImpl, DataRecord {
    using InterfaceMap = com::Interfaces<IZtSAXEventHandler, IZtXmlSerialize>;

    template <class Serializer>
    static Member Row(const wchar_t* name, auto member) {
        return Member(name).PersistedAs(member, StreamingOnly<Serializer>());
    }

    const wchar_t* TypeName() const noexcept override { return L"Assorted"; }
    MappedMembers GetMappedMembers() noexcept override { return {table.GetElementMap(), *this}; }

    signed char tiny = 0;
    unsigned short port = 0;
    double real = 0;
    VARIANT_BOOL flag = VARIANT_FALSE;
    Variant any;
    ComPtr<IKPLStrings> child;
    std::vector<long> numbers;
    KeyedMember<std::map<std::wstring, ComPtr<IUnknown>>> objects;

    const MemberTable table{
        Row<CSAXIntegerSerializer<signed char>>(L"Tiny", &Assorted::tiny),
        Row<CSAXUIntegerSerializer<unsigned short>>(L"Port", &Assorted::port),
        Row<CSAXDoubleSerializer>(L"Real", &Assorted::real),
        Row<CSAXVBoolSerializer>(L"Flag", &Assorted::flag),
        Row<CSAXVariantSerializer>(L"Any", &Assorted::any),
        Row<CSAXObjectSerializer>(L"Child", &Assorted::child),
        Row<CSAXIntegerVectorSerializer>(L"Numbers/N", &Assorted::numbers),
        Row<CSAXAtlBSTR2ObjectMapSerializer>(L"Objects/Pair/[Key,Value]", &Assorted::objects),
    };
};

TEST(Serializers, WriteAndLoadEveryKindOfMember) {
    const auto object = com::Make<Assorted>();
    object->numbers = {9};
    ASSERT_OK(LoadMembers(XmlPath::streaming, object->GetControllingUnknown(),
                          LR"(
        <Tiny>300</Tiny><Port>65537</Port><Real>2.5</Real><Flag>true</Flag><Unknown><Tiny>1</Tiny></Unknown>
        <Any VariantType='Object' xsi:type='BrimvaleReports.Strings'/>
        <Numbers><N>1</N><N>-2</N></Numbers>
        <Objects>
            <Pair><Key>k</Key><Value xsi:type='BrimvaleReports.Strings'/></Pair>
            <Pair><Key>k</Key><Value xsi:type='BrimvaleReports.PropertyBag'/></Pair>
            <Pair><Key>none</Key><Value/></Pair>
        </Objects>)"));
    EXPECT_EQ(object->flag, VARIANT_TRUE);

    object->objects.entries[L"not persistent"] = host::NewContext();
    EXPECT_EQ(SavedMembers(XmlPath::streaming, object->GetControllingUnknown()), Members(LR"(
        <Tiny>44</Tiny><Port>1</Port><Real>2.5</Real><Flag>true</Flag>
        <Any VariantType='Object' xsi:type='BrimvaleReports.Strings' version='2'/>
        <Child/>
        <Numbers><N>1</N><N>-2</N></Numbers>
        <Objects><Pair><Key>k</Key><Value xsi:type='BrimvaleReports.Strings' version='2'/></Pair></Objects>)"));
}

TEST(Serializers, ForgetAKeyWhoseValueNeverCameWhenTheNextLoadBegins) {
    const auto object = com::Make<Assorted>();
    ASSERT_OK(LoadMembers(XmlPath::streaming, object->GetControllingUnknown(),
                          L"<Objects><Pair><Key>stale</Key></Pair></Objects>"));
    ASSERT_OK(LoadMembers(XmlPath::streaming, object->GetControllingUnknown(),
                          L"<Objects><Pair><Value xsi:type='BrimvaleReports.Strings'/></Pair></Objects>"));
    EXPECT_FALSE(object->objects.entries.contains(L"stale"));
    EXPECT_EQ(object->objects.entries.size(), 1U);
}

TEST(EventHandler, RoutesByPath) {
    const struct {
        const wchar_t* path;
        HRESULT result;
        ZtValueKind kind;
    } cases[] = {
        {nullptr, S_OK, ztValueKindObject},
        {L"Port", S_OK, ztValueKindULong},
        {L"Port/Part", S_OK, ztValueKindULong},
        {L"Ports", S_FALSE, ztValueKindNone},
        {L"port", S_FALSE, ztValueKindNone},
        {L"Numbers", S_OK, ztValueKindNone},
        {L"Numbers/N", S_OK, ztValueKindLong},
        {L"Numbers/Other", S_FALSE, ztValueKindNone},
        {L"Objects", S_OK, ztValueKindNone},
        {L"Objects/Pair", S_OK, ztValueKindNone},
        {L"Objects/Pair/Key", S_OK, ztValueKindString},
        {L"Objects/Pair/Value", S_OK, ztValueKindObject},
        {L"Objects/Pair/Name", S_FALSE, ztValueKindNone},
    };
    const ComPtr<IZtSAXEventHandler> handler = com::Make<Assorted>();
    for (const auto& [path, result, expectedKind] : cases) {
        SCOPED_TRACE(testing::Message() << path);
        ZtValueKind kind = ztValueKindBool;
        EXPECT_HR(handler->StartElement(path, nullptr, &kind), result);
        EXPECT_EQ(kind, expectedKind);
        EXPECT_HR(handler->EndElement(path), result);
    }
    EXPECT_HR(handler->StartElement(L"Port", nullptr, nullptr), E_POINTER);
}

TEST(EventHandler, RefusesAValueThatDoesNotFit) {
    const auto object = com::Make<Assorted>();
    object->tiny = 7;
    EXPECT_HR(object->SetStringValue(L"Tiny", L"8"_b), E_UNEXPECTED);
    EXPECT_HR(object->SetULongValue(L"Tiny", 8), E_UNEXPECTED);
    EXPECT_HR(object->SetLongValue(L"Unknown", 8), E_UNEXPECTED);
    EXPECT_EQ(object->tiny, 7);

    object->child = Create<IKPLStrings>(CLSID_Strings);
    EXPECT_HR(object->SetObjectValue(L"Child", Create<IUnknown>(CLSID_PropertyBag).Get()), E_NOINTERFACE);
    EXPECT_FALSE(object->child);
}

TEST(EventHandler, TakesANullTagAsAnEmptyOne) {
    const auto item = Create<IKPLDirectoryItem>(CLSID_DirectoryItem);
    item->put_Type(ztDirectoryItemTypeCube);
    EXPECT_OK(QueryAs<IZtSAXEventHandler>(item)->SetStringValue(L"Type", nullptr));
    EXPECT_EQ(Fetch(item, &IKPLDirectoryItem::get_Type), ztDirectoryItemTypeUnknown);
}

TEST(StreamingSave, EndsWithTheWritersFailure) {
    const auto object = com::Make<Assorted>();
    EXPECT_HR(object->WriteContents(nullptr, nullptr), E_INVALIDARG);
    object->any = Variant::Zeroed(VT_I8);
    EXPECT_HR(Guard([&] { host::WriteXml(object->GetControllingUnknown()); }), E_UNEXPECTED);
}

}  // namespace
}  // namespace tarnel::test
