#include "xml_util/value_exchange.h"

#include <cfloat>
#include <cmath>

#include "tests/support/xml_testing.h"

namespace tarnel::test {
namespace {

using namespace _xml_util;

const Bstr kName{L"V"};

/// A root element with these children, and no context.
class Parent : private Context, public Element {
public:
    explicit Parent(const std::wstring& children = {})
        : Parent(host::ParseDocument(L"<R xmlns:xsi='urn:xsi'>" + children + L"</R>")) {}

    std::wstring Children() const {
        const std::wstring xml = host::XmlOf(document_.Get());
        return xml.substr(xml.find(L'>') + 1, xml.rfind(L'<') - xml.find(L'>') - 1);
    }

private:
    explicit Parent(const ComPtr<IXMLDOMDocument>& document)
        : Element(Fetch(document, &IXMLDOMDocument::get_documentElement), *this), document_(document) {}

    ComPtr<IXMLDOMDocument> document_;
};

TEST(DomVariants, AreWrittenWithTheirTypeAndComeBackAsItsWidestForm) {
    const struct {
        Variant value;
        const wchar_t* xml;
        Variant loaded;
    } cases[] = {
        {Variant(), L"<V VariantType='Nothing'/>", Variant()},
        {Variant::Zeroed(VT_NULL), L"<V VariantType='Null'/>", Variant::Zeroed(VT_NULL)},
        {Variant(L" a<b "), L"<V VariantType='String'> a&lt;b </V>", Variant(L" a<b ")},
        {Variant(Bstr()), L"<V VariantType='String'/>", Variant(L"")},
        {VariantOf(VT_UI1, L"200"), L"<V VariantType='Integer'>200</V>", Variant(200L)},
        {Variant(-5L), L"<V VariantType='Integer'>-5</V>", Variant(-5L)},
        {VariantOf(VT_UI4, L"4294967295"), L"<V VariantType='Integer'>4294967295</V>",
         VariantOf(VT_UI4, L"4294967295")},
        {VariantOf(VT_R4, L"2.5"), L"<V VariantType='Double'>2.5</V>", Variant(2.5)},
        {Variant(-HUGE_VAL), L"<V VariantType='Double'>-INF</V>", Variant(-HUGE_VAL)},
        // Fifteen digits, unless a double needs more to come back as itself.
        {Variant(1.5e20), L"<V VariantType='Double'>1.5E+20</V>", Variant(1.5e20)},
        {Variant(1.0 / 3), L"<V VariantType='Double'>0.3333333333333333</V>", Variant(1.0 / 3)},
        {Variant(0.1 + 0.2), L"<V VariantType='Double'>0.30000000000000004</V>", Variant(0.1 + 0.2)},
        {Variant(DBL_MAX), L"<V VariantType='Double'>1.7976931348623157E+308</V>", Variant(DBL_MAX)},
        {Variant(true), L"<V VariantType='Boolean'>-1</V>", Variant(true)},
        {VariantOf(VT_CY, L"12.34"), L"<V VariantType='Currency'>12.34</V>", VariantOf(VT_CY, L"12.34")},
        {VariantOf(VT_DECIMAL, L"-0.125"), L"<V VariantType='Decimal'>-0.125</V>", VariantOf(VT_DECIMAL, L"-0.125")},
        {Variant::FromDate(38418.375), L"<V xsi:type='dateTime'>2005-3-7T9:0:0.0</V>", Variant::FromDate(38418.375)},
        // As the system breaks a date into its fields: to the nearest second, and no fraction.
        {Variant::FromDate(38418.5 + 0.75 / 86400), L"<V xsi:type='dateTime'>2005-3-7T12:0:1.0</V>",
         Variant::FromDate(38418.5 + 1.0 / 86400)},
        {Variant::FromUnknown(host::NewContext()), L"<V VariantType='Object'/>", Variant()},
    };
    for (const auto& [value, xml, loaded] : cases) {
        SCOPED_TRACE(testing::Message() << xml);
        Parent written;
        WriteVariantElement(written, kName, value);
        EXPECT_EQ(written.Children(), Members(xml));
        EXPECT_EQ(ReadVariantElement(written, kName), loaded) << "from the same tree";
        Parent parsed(xml);
        EXPECT_EQ(ReadVariantElement(parsed, kName), loaded) << "from text";
    }
}

TEST(DomVariants, LoadFromOtherSpellings) {
    const std::pair<const wchar_t*, Variant> cases[] = {
        {L"", Variant()},
        {L"<V>text</V>", Variant::Zeroed(VT_NULL)},
        {L"<V VariantType='INTEGER'/>", Variant(0L)},
        {L"<V VariantType='Integer'>1,000</V>", Variant(1000L)},
        {L"<V VariantType='DateTime'>2005-03-07T09:00:00</V>", Variant::FromDate(38418.375)},
        {L"<V xsi:type='DATETIME'/>", Variant()},
        {L"<V VariantType='String'><!-- first -->text</V>", Variant(L"")},
        {L"<v/><V VariantType='String'><![CDATA[one]]></V><V VariantType='String'>two</V>", Variant(L"one")},
    };
    for (const auto& [xml, loaded] : cases) {
        Parent parent(xml);
        EXPECT_EQ(ReadVariantElement(parent, kName), loaded) << xml;
    }
    Parent notANumber;
    WriteVariantElement(notANumber, kName, Variant(std::nan("")));
    EXPECT_TRUE(std::isnan(ReadVariantElement(notANumber, kName).dblVal));
}

// Stored files have doubles in the form of OLE Automation's own conversion, which the writer no longer calls. (A
// single is written as the double that it stands for, since it loads as that.)
TEST(DomVariants, RealsThatReadBackInFifteenDigitsHaveTheTextOfOle) {
    for (const double number : {0.1, -2.5, 1234567.125, 1e15, 1.5e-5, 1e-4, -0.0, 1e300, 123456789012345.0}) {
        Variant real(number);
        Variant ole;
        ASSERT_OK(VariantChangeTypeEx(&ole, &real, 2057, 0, VT_BSTR));
        Parent parent;
        WriteVariantElement(parent, kName, real);
        EXPECT_EQ(parent.Children(), L"<V VariantType=\"Double\">" + std::wstring(ole.bstrVal) + L"</V>");
    }
}

TEST(DomVariants, RefuseWhatHasNoForm) {
    const std::pair<const wchar_t*, HRESULT> texts[] = {
        {L"<V VariantType='Blob'/>", E_UNEXPECTED},
        {L"<V VariantType='Integer'>many</V>", DISP_E_TYPEMISMATCH},
        {L"<V VariantType='Integer'>4294967296</V>", DISP_E_OVERFLOW},
        {L"<V xsi:type='dateTime'>2005-0-7</V>", E_FAIL},
    };
    for (const auto& [xml, code] : texts) {
        Parent parent(xml);
        EXPECT_HR(Guard([&] { ReadVariantElement(parent, kName); }), code) << xml;
    }
    Parent parent;
    EXPECT_HR(Guard([&] { WriteVariantElement(parent, kName, Variant::Zeroed(VT_I8)); }), E_UNEXPECTED);
    EXPECT_HR(Guard([&] { WriteVariantElement(parent, kName, Variant::FromDate(1e10)); }), E_FAIL);
}

TEST(DomScalars, ReadAsEmptyWhenMissingAndAsTrueOnlyFromTheWord) {
    Parent missing;
    EXPECT_EQ(ReadStringElement(missing, kName), L"");
    EXPECT_EQ(ReadEncryptedStringElement(missing, kName), nullptr);
    EXPECT_EQ(ReadLongElement(missing, kName), 0);

    for (const auto& [text, value] : {std::pair{L"TRUE", true}, {L"1", false}, {L"-1", false}, {L"", false}}) {
        Parent parent(L"<V>" + std::wstring(text) + L"</V>");
        EXPECT_EQ(ReadBoolElement(parent, kName), value) << text;
    }
    Parent notANumber(L"<V>five</V>");
    EXPECT_HR(Guard([&] { ReadLongElement(notANumber, kName); }), DISP_E_TYPEMISMATCH);
}

TEST(DomCData, IsFoundByLocalNameAndBehindOtherNodes) {
    Parent written;
    WriteCDataElement(written, kName, Bstr(L"<a/>"));
    WriteCDataElement(written, Bstr(), Bstr(L"direct"));
    EXPECT_EQ(written.Children(), L"<V><![CDATA[<a/>]]></V><![CDATA[direct]]>");
    EXPECT_EQ(ReadCDataElement(written, Bstr()), L"direct");

    Parent parsed(L"<xsi:V>text<![CDATA[first]]><!----><![CDATA[second]]></xsi:V>");
    EXPECT_EQ(ReadCDataElement(parsed, kName), L"first");
    EXPECT_EQ(ReadCDataElement(parsed, Bstr(L"Other")), nullptr);
}

}  // namespace
}  // namespace tarnel::test
