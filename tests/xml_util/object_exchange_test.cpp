#include "platform/com/object.h"
#include "tests/support/xml_testing.h"

namespace tarnel::test {
namespace {

using Bag = IKPLPropertyBag;
using Bags = IKPLPropertyBags;

ComPtr<Bag> NewBag(const wchar_t* text) {
    auto bag = Create<Bag>(CLSID_PropertyBag);
    Check(bag->FromString(Bstr(text).Get()));
    return bag;
}

/// Makes a bag for the type "Own.Bag", fails for "Own.Broken" and leaves the rest to the library.
struct Factory : com::ObjectRoot, ISPersistXmlObjectFactory {
    using InterfaceMap = com::Interfaces<ISPersistXmlObjectFactory>;

    STDMETHODIMP CreateObject(BSTR typeName, BSTR version, REFIID iid, void** object) override {
        requests.push_back(std::wstring(typeName) + L"/" + version);
        if (TextOf(typeName) == L"Own.Bag") return NewBag(L"")->QueryInterface(iid, object);
        return TextOf(typeName) == L"Own.Broken" ? E_ACCESSDENIED : CLASS_E_CLASSNOTAVAILABLE;
    }

    std::vector<std::wstring> requests;
};

std::wstring SavedWith(DWORD flags, IUnknown* object) {
    return SavedMembers(XmlPath::dom, object, host::NewContext(flags).Get());
}

TEST(DomObjects, AreWrittenAsTheContextsFlagsAsk) {
    const auto bag = NewBag(L"");
    const auto bags = CollectionOf<Bags>(CLSID_PropertyBags, bag, nullptr, NewBag(L""), bag);
    EXPECT_EQ(SavedWith(0, bags.Get()), Members(LR"(
        <PropertyBag xsi:type='BrimvaleReports.PropertyBag' id='1' version='2'/>
        <PropertyBag/>
        <PropertyBag xsi:type='BrimvaleReports.PropertyBag' id='2' version='2'/>
        <PropertyBag xsi:type='BrimvaleReports.PropertyBag' id='1' version='2'/>)"));
    EXPECT_EQ(SavedWith(ztPersistOmitEmpty | ztPersistContentReferences | ztPersistTrackVersion, bags.Get()),
              Members(LR"(
        <PropertyBag xsi:type='BrimvaleReports.PropertyBag' id='1'/>
        <PropertyBag/>
        <PropertyBag xsi:type='BrimvaleReports.PropertyBag' id='2' content-id='1'/>
        <PropertyBag xsi:type='BrimvaleReports.PropertyBag' id='1' content-id='1'/>)"));

    const auto info = Create<IUnknown>(CLSID_ConnectionInfo);
    EXPECT_EQ(SavedWith(ztPersistOmitEmpty, info.Get()), L"<Kind>Unknown</Kind>");
    EXPECT_EQ(SavedWith(0, info.Get()),
              Members(L"<UserName/><Password EncrAlgo='HX8-EncryptPasswordDB'/><Attributes/><Kind>Unknown</Kind>"));
}

TEST(DomObjects, CarryTheirVersionWhereAnotherIsInForce) {
    const auto context = host::NewContext(ztPersistTrackVersion);
    context->SetVersionInForce(L"1"_b);
    const auto bags = CollectionOf<Bags>(CLSID_PropertyBags, NewBag(L""));
    EXPECT_EQ(SavedMembers(XmlPath::dom, bags.Get(), context.Get()),
              Members(L"<PropertyBag xsi:type='BrimvaleReports.PropertyBag' id='1' version='2'/>"));
    EXPECT_EQ(Fetch(context, &ISPersistXmlContext::GetVersionInForce), L"1");
}

TEST(DomObjects, AreFoundByIdThenByContentThenCreatedByType) {
    const auto bags = Create<Bags>(CLSID_PropertyBags);
    ASSERT_OK(LoadMembers(XmlPath::dom, bags.Get(),
                          LR"(
        <PropertyBag xsi:type='BrimvaleReports.PropertyBag' id='7'>
            <Property><Name>a</Name><Value VariantType='String'>1</Value></Property>
        </PropertyBag>
        <PropertyBag xsi:type='No.Matter' id='7'><Property/></PropertyBag>
        <PropertyBag id='8' content-id='7'/>
        <Other xsi:type='No.Matter'/>
        <PropertyBag id='9' content-id='10'/>)",
                          host::NewContext().Get()));
    const auto loaded = ItemsOf(bags);
    ASSERT_EQ(loaded.size(), 4U);
    EXPECT_TRUE(Equal(loaded[0], NewBag(L"a=1")));
    EXPECT_EQ(loaded[1], loaded[0]);
    EXPECT_TRUE(loaded[2] != loaded[0] && Equal(loaded[2], loaded[0]));
    EXPECT_FALSE(loaded[3]);
}

TEST(DomObjects, AreMadeByTheHostsFactoryFirstWithTheVersionInForce) {
    const auto factory = com::Make<Factory>();
    const auto bags = Create<Bags>(CLSID_PropertyBags);
    EXPECT_HR(LoadMembers(XmlPath::dom, bags.Get(),
                          LR"(
        <PropertyBag xsi:type='Own.Bag'/>
        <PropertyBag xsi:type='BrimvaleReports.PropertyBag' version='2'/>
        <PropertyBag xsi:type='Own.Broken'/>)",
                          host::NewContext(0, factory.Get()).Get()),
              E_ACCESSDENIED);
    EXPECT_EQ(factory->requests,
              (std::vector<std::wstring>{L"Own.Bag/1", L"BrimvaleReports.PropertyBag/2", L"Own.Broken/1"}));
    EXPECT_EQ(Fetch(bags, &Bags::get_Count), 2);
}

TEST(DomObjects, OfForeignOrUnknownTypesAreNeverCreated) {
    const std::pair<const wchar_t*, HRESULT> cases[] = {
        {L"<PropertyBag xsi:type='Scripting.Dictionary'/>", CO_E_CLASSSTRING},
        {L"<PropertyBag xsi:type='BrimvaleReports.NoSuchClass'/>", CO_E_CLASSSTRING},
        {L"<PropertyBag xsi:type='BrimvaleReports.PropertyBag' version='3'/>", CO_E_CLASSSTRING},
        {L"<PropertyBag xsi:type=''/>", E_INVALIDARG},
        {L"<PropertyBag id='first'/>", DISP_E_TYPEMISMATCH},
        // Found in the registry, which ignores case, and not in the object map.
        {L"<PropertyBag xsi:type='BrimvaleReports.PROPERTYBAG' version='2'/>", S_OK},
    };
    for (const auto& [xml, code] : cases) {
        const auto context = TextOf(xml).find(L"id=") != std::wstring_view::npos ? host::NewContext() : nullptr;
        EXPECT_HR(LoadMembers(XmlPath::dom, Create<Bags>(CLSID_PropertyBags).Get(), xml, context.Get()), code) << xml;
    }
}

/// Points a class's ProgID at another class for as long as it lives. scripts/test writes every ProgID afresh anyway.
class Redirection {
public:
    Redirection(const wchar_t* progId, REFCLSID owner, REFCLSID stranger)
        : key_(std::wstring(progId) + L"\\CLSID"), owner_(owner) {
        Check(HRESULT_FROM_WIN32(RegSetValueW(HKEY_CLASSES_ROOT, key_.c_str(), REG_SZ, Text(stranger).c_str(), 0)));
    }
    ~Redirection() { RegSetValueW(HKEY_CLASSES_ROOT, key_.c_str(), REG_SZ, Text(owner_).c_str(), 0); }

    Redirection(const Redirection&) = delete;
    Redirection& operator=(const Redirection&) = delete;

private:
    static std::wstring Text(REFCLSID clsid) {
        wchar_t text[40];
        StringFromGUID2(clsid, text, 40);
        return text;
    }

    std::wstring key_;
    CLSID owner_;
};

TEST(DomObjects, OfOurOwnTypesComeFromTheObjectMapWhateverTheRegistrySays) {
    const Redirection redirection(L"BrimvaleReports.CustomFunctions.2", CLSID_CustomFunctions, CLSID_Strings);
    CLSID registered{};
    ASSERT_OK(CLSIDFromProgID(L"BrimvaleReports.CustomFunctions.2", &registered));
    ASSERT_TRUE(registered == CLSID_Strings);

    const auto bag = Create<Bag>(CLSID_PropertyBag);
    ASSERT_OK(LoadMembers(XmlPath::dom, bag.Get(),
                          LR"(
        <Property>
            <Name>a</Name><Value VariantType='Object' xsi:type='BrimvaleReports.CustomFunctions' version='2'/>
        </Property>)"));
    EXPECT_TRUE(QueryAs<IKPLCustomFunctions>(Fetch(bag, &Bag::get_ObjectValue, L"a"_b)));
}

TEST(DomObjects, NeedAnElement) {
    const auto bag = Create<ISPersistXml>(CLSID_PropertyBag);
    EXPECT_HR(bag->Save(host::NewDocument().Get(), TRUE, nullptr), E_INVALIDARG);
    EXPECT_HR(bag->Load(nullptr, nullptr), E_INVALIDARG);
    EXPECT_HR(bag->GetProgID(nullptr), E_POINTER);
    EXPECT_OK(bag->GetPersistVersion(nullptr));
}

TEST(DomObjects, NestedTooDeeplyFailTheLoad) {
    const auto item = Create<IUnknown>(CLSID_DirectoryItem);
    const auto load = [&](int generations) {
        const ComPtr<IXMLDOMDocument> document = host::ParseDocument(L"<Object/>");
        ComPtr<IXMLDOMElement> parent = Fetch(document, &IXMLDOMDocument::get_documentElement);
        const auto descend = [&](BSTR name, const wchar_t* type) {
            const auto child = Fetch(document, &IXMLDOMDocument::createElement, name);
            Check(child->setAttribute(L"xsi:type"_b, Variant(type)));
            Check(std::exchange(parent, child)->appendChild(child.Get(), nullptr));
        };
        for (int generation = 0; generation < generations; ++generation) {
            descend(L"Children"_b, L"BrimvaleReports.DirectoryItems");
            descend(L"Item"_b, L"BrimvaleReports.DirectoryItem");
        }
        return Guard([&] { host::LoadFromDom(item.Get(), document.Get(), nullptr); });
    };
    EXPECT_HR(load(128), E_FAIL);
    EXPECT_OK(load(127));
}

TEST(SharedContent, IsTheSameOnlyForAnEqualObjectOfTheClass) {
    const auto content = QueryAs<ISPersistXmlContentReference>(NewBag(L"a=1"));
    const auto copy = Fetch(content, &ISPersistXmlContentReference::CloneContent);
    EXPECT_FALSE(IsSameObject(copy.Get(), content.Get()));
    EXPECT_TRUE(Fetch(content, &ISPersistXmlContentReference::IsSameContent, copy.Get()));
    EXPECT_FALSE(Fetch(content, &ISPersistXmlContentReference::IsSameContent, NewBag(L"a=2").Get()));

    VARIANT_BOOL same = VARIANT_TRUE;
    EXPECT_HR(content->IsSameContent(Create<IUnknown>(CLSID_Strings).Get(), &same), S_FALSE);
    EXPECT_EQ(same, VARIANT_FALSE);
    EXPECT_HR(content->IsSameContent(nullptr, &same), E_INVALIDARG);
    EXPECT_HR(content->IsSameContent(copy.Get(), nullptr), E_POINTER);
}

}  // namespace
}  // namespace tarnel::test
