/*
 * Checks the XML forms of a data set and of rowset metadata, then how an AdoNetDataSet holder
 * copies, compares, saves and loads the wrapper inside it. The holder creates its wrapper through
 * COM by class id, so the fixture registers a factory for that id in this process and the factory
 * hands out StandIn objects, whose whole state is one text. Tests put a StandIn into a holder,
 * drive the holder along the DOM or the streaming path, and read the text back through the
 * wrapper. The factory can be switched off midway to show what the holder does when no wrapper can
 * be made.
 */
#include "platform/com/object.h"
#include "platform/com/registrar.h"
#include "tests/objectmodels/tarnel/records/rowset_testing.h"
#include "tests/support/xml_testing.h"

namespace tarnel::test {
namespace {

using Holder = IKPLAdoNetDataSet;
using Wrapper = IKPLAdoNetDataSetWrapper;

TEST(DataSet, HasThisXmlForm) {
    const auto dataSet = Create<IKPLDataSet>(CLSID_DataSet);
    ExpectXmlForm(dataSet.Get(), L"<Tables/><TableLinks/><Rowsets/>");

    const auto rowset = NewRowset({{L"N", ztFieldValueTypeInt32sField, 4}});
    Fetch(dataSet, &IKPLDataSet::get_Rowsets)->Add(rowset.Get());
    // Checked on the DOM path alone, because the streaming path also writes a version on the
    // Rowset element. The rowset's own members come from a separate save, so this pins just the
    // nesting around them.
    EXPECT_EQ(SavedMembers(XmlPath::dom, dataSet.Get()),
              LR"(<Tables/><TableLinks/><Rowsets xsi:type="BrimvaleReports.Rowsets" version="2">)"
              LR"(<Rowset xsi:type="BrimvaleReports.Rowset">)" +
                  SavedMembers(XmlPath::dom, rowset.Get()) + L"</Rowset></Rowsets>");
}

TEST(RowsetMetaData, HasThisXmlForm) {
    const auto metaData = Create<IKPLRowsetMetaData>(CLSID_RowsetMetaData);
    ExpectXmlForm(metaData.Get(), L"<DataFields/>");
    // Called for its side effect: reading the property creates the collection, so the element that
    // was bare before now has a type and a version.
    Fetch(metaData, &IKPLRowsetMetaData::get_DataFields);
    ExpectXmlForm(metaData.Get(), L"<DataFields xsi:type='BrimvaleReports.Fields' version='2'/>");
}

/// Stands in for the managed wrapper. It fails to give or take the text "refused".
class StandIn : public com::ObjectRoot, public Wrapper {
public:
    using InterfaceMap = com::Interfaces<Wrapper>;

    static constexpr HRESULT kRefused = E_ACCESSDENIED;

    // No test loads the default text, so a wrapper that was created but not given its text would
    // show up by it.
    explicit StandIn(const wchar_t* xml = L"new") : xml_(xml) {}

    STDMETHODIMP Clone(VARIANT_BOOL, Wrapper** result) override {
        // The depth flag makes no difference here: the result is a new object with the same text.
        // Whether a wrapper is cloned at all is the holder's decision.
        return HandOut(result, [&] { return com::Make<StandIn>(xml_.Get()); });
    }
    STDMETHODIMP Equals(Wrapper* other, VARIANT_BOOL* result) override {
        // Equality goes by text, so a deep copy equals its source although the two are different
        // objects.
        return Guard([&] { *result = ToVariantBool(Fetch(other, &Wrapper::get_Xml) == xml_); });
    }
    STDMETHODIMP get_Xml(BSTR* xml) override {
        // The refusal depends on the text held, so a holder around a StandIn built with "refused"
        // fails when it is saved.
        return xml_ == L"refused" ? kRefused : HandOut(xml, [&] { return xml_; });
    }
    STDMETHODIMP put_Xml(BSTR xml) override {
        // Refuses before storing, so a refused text leaves the earlier one in place.
        return TextOf(xml) == L"refused" ? kRefused : Guard([&] { xml_ = Bstr(xml); });
    }

    STDMETHODIMP CopyTo(Wrapper*, VARIANT_BOOL) override { return E_NOTIMPL; }
    STDMETHODIMP get_ClassName(BSTR*) override { return E_NOTIMPL; }
    STDMETHODIMP get_DotNetDataSet(IUnknown**) override { return E_NOTIMPL; }
    STDMETHODIMP put_DotNetDataSet(IUnknown*) override { return E_NOTIMPL; }

private:
    Bstr xml_;
};

struct StandInFactory : com::ObjectRoot, IClassFactory {
    using InterfaceMap = com::Interfaces<IClassFactory>;

    STDMETHODIMP CreateInstance(IUnknown* outer, REFIID iid, void** result) override {
        // The factory stays registered when switched off and answers with the code COM gives for
        // an unknown class, so a test can change sides without revoking anything.
        return installed ? com::Instance<StandIn>::Create(outer, iid, result) : REGDB_E_CLASSNOTREG;
    }
    STDMETHODIMP LockServer(BOOL) override { return S_OK; }

    bool installed = true;
};

class AdoNetDataSet : public testing::Test {
protected:
    void SetUp() override {
        // Multiple use lets one registration serve every creation during a test; with single use,
        // a second load would no longer find the factory.
        ASSERT_OK(CoRegisterClassObject(CLSID_AdoNetDataSetWrapper, factory_.Get(), CLSCTX_INPROC_SERVER,
                                        REGCLS_MULTIPLEUSE, &cookie_));
    }
    // COM holds a reference to the factory until the cookie is revoked, and the next test's
    // fixture registers a factory of its own.
    void TearDown() override { CoRevokeClassObject(cookie_); }

    void Uninstall() { factory_->installed = false; }

    static ComPtr<Holder> Holding(const wchar_t* xml) {
        auto holder = Create<Holder>(CLSID_AdoNetDataSet);
        Check(holder->put_AdoNetDataSetWrapper(com::Make<StandIn>(xml).Get()));
        return holder;
    }

    static ComPtr<Wrapper> WrapperOf(const ComPtr<Holder>& holder) {
        return Fetch(holder, &Holder::get_AdoNetDataSetWrapper);
    }
    static Bstr XmlOf(const ComPtr<Holder>& holder) { return Fetch(WrapperOf(holder), &Wrapper::get_Xml); }

    // The DOM path wraps the text in a CDATA section, while the streaming path has it as it
    // stands. Nothing is escaped here, so the text must be free of markup.
    static std::wstring Element(XmlPath path, const std::wstring& text) {
        return L"<AdoNetDataSetWrapper>" + (path == XmlPath::dom ? L"<![CDATA[" + text + L"]]>" : text) +
               L"</AdoNetDataSetWrapper>";
    }

private:
    ComPtr<StandInFactory> factory_ = com::Make<StandInFactory>();
    DWORD cookie_ = 0;
};

TEST_F(AdoNetDataSet, CopiesAndComparesTheWrapperAndTheDelegate) {
    // Only the address matters: it serves as an opaque value that both kinds of copy must carry
    // over.
    int delegate = 0;
    const auto holder = Holding(L"a");
    holder->put_DotNetDelegate(&delegate);

    for (const VARIANT_BOOL deep : {VARIANT_TRUE, VARIANT_FALSE}) {
        const auto copy = CloneOf(holder, deep);
        // A deep copy has its own wrapper and a shallow one shares it: !deep is false for
        // VARIANT_TRUE, which is -1, and true for VARIANT_FALSE, which is 0.
        EXPECT_EQ(WrapperOf(copy) == WrapperOf(holder), !deep);
        EXPECT_EQ(Fetch(copy, &Holder::get_DotNetDelegate), &delegate);
        EXPECT_TRUE(Equal(holder, copy));
    }
    // The texts match, but the second holder has no delegate, so the delegate must take part in
    // the comparison.
    EXPECT_FALSE(Equal(holder, Holding(L"a")));
    EXPECT_FALSE(Equal(Holding(L"a"), Holding(L"b")));
    EXPECT_FALSE(Equal(Holding(L"a"), Create<Holder>(CLSID_AdoNetDataSet)));
}

TEST_F(AdoNetDataSet, PersistsTheWrappersText) {
    for (const XmlPath path : kBothPaths) {
        EXPECT_EQ(SavedMembers(path, Holding(L"text").Get()), Members(Element(path, L"text")));
        EXPECT_EQ(SavedMembers(path, Create<Holder>(CLSID_AdoNetDataSet).Get()), L"");
    }

    // The inner section's end mark would also close a CDATA section put around the whole text, and
    // the line breaks must survive too, so this text tests more than a plain word can.
    const wchar_t* const xml = L"<Set>\n <Note><![CDATA[a & b]]></Note>\n</Set>";
    const auto fromDom = Holding(L"old");
    // Kept across the load to prove that loading puts another wrapper into the holder and does not
    // write into the present one.
    const auto old = WrapperOf(fromDom);
    const std::wstring saved = host::XmlOf(host::SaveToDom(Holding(xml).Get(), nullptr).Get());
    host::LoadFromDom(fromDom.Get(), host::ParseDocument(saved).Get(), nullptr);
    EXPECT_EQ(XmlOf(fromDom), xml);
    EXPECT_EQ(Fetch(old, &Wrapper::get_Xml), L"old") << "a shallow copy may share it";

    const auto streamed = Holding(L"old");
    host::ReadXml(streamed.Get(), host::WriteXml(Holding(xml).Get()));
    EXPECT_EQ(XmlOf(streamed), xml);
}

TEST_F(AdoNetDataSet, OnlyTheDomPathMakesAWrapperWithoutAText) {
    const auto holder = Holding(L"old");
    ASSERT_OK(LoadMembers(XmlPath::streaming, holder.Get(), L""));
    EXPECT_EQ(XmlOf(holder), L"old");
    // Plain character data is not a CDATA section, so the DOM path makes a wrapper whose text is
    // null, not "no section".
    ASSERT_OK(LoadMembers(XmlPath::dom, holder.Get(), L"<AdoNetDataSetWrapper>no section</AdoNetDataSetWrapper>"));
    EXPECT_EQ(XmlOf(holder), nullptr);

    Uninstall();
    // With no text to load, a class that cannot be created is no error on the DOM path: the load
    // succeeds and the holder ends up without a wrapper.
    ASSERT_OK(LoadMembers(XmlPath::dom, holder.Get(), L""));
    EXPECT_FALSE(WrapperOf(holder));
}

TEST_F(AdoNetDataSet, ReportsEveryFailureAndKeepsItsWrapper) {
    const auto holder = Holding(L"old");
    for (const XmlPath path : kBothPaths) {
        EXPECT_HR(Guard([&] { SavedMembers(path, Holding(L"refused").Get()); }), StandIn::kRefused);
        // XML 1.0 allows none of these characters: a control character, U+FFFF and a low surrogate
        // without its high one.
        for (const wchar_t* text : {L"<a>\x01</a>", L"<a>\xFFFF</a>", L"<a>\xDC00</a>"}) {
            EXPECT_HR(SaveWithoutText(path, Holding(text).Get()), E_INVALIDARG)
                << testing::PrintToString(text) << " on " << testing::PrintToString(path);
        }
        EXPECT_HR(LoadMembers(path, holder.Get(), Element(path, L"refused")), StandIn::kRefused);
    }
    Uninstall();
    for (const XmlPath path : kBothPaths) {
        EXPECT_HR(LoadMembers(path, holder.Get(), Element(path, L"text")), REGDB_E_CLASSNOTREG);
    }
    // Four loads have failed by now, two at the text and two at creating the wrapper, and the
    // first wrapper is still in place.
    EXPECT_EQ(XmlOf(holder), L"old");
}

TEST_F(AdoNetDataSet, HasRegisteredTheWrappersAssembly) {
    const std::wstring key = L"CLSID\\" + com::GuidText(CLSID_AdoNetDataSetWrapper) + L"\\InprocServer32\\v1.2.30703";
    wchar_t assembly[MAX_PATH];
    // RegGetValueW takes and returns the size in bytes, not in characters.
    DWORD size = sizeof assembly;
    ASSERT_EQ(RegGetValueW(HKEY_CLASSES_ROOT, key.c_str(), L"Assembly", RRF_RT_REG_SZ, nullptr, assembly, &size), 0);
    // Compares up to the equals sign, so the value of the key token is left open.
    EXPECT_TRUE(TextOf(assembly).starts_with(
        L"Harnwick.Fenwright.DataSetConversion, Version=9.7.3400.0, Culture=neutral, PublicKeyToken="));
}

}  // namespace
}  // namespace tarnel::test
