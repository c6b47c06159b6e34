// The writer and the reader by themselves, against objects that the tests script.

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <thread>

#include "host/persistence.h"
#include "host/xml_reader.h"
#include "platform/com/object.h"
#include "platform/com/variant.h"
#include "uvel_util/xplatlib/ly_error_x.h"
#include "uvel_util/xplatlib/variantutil_x.h"

namespace tarnel::host {
namespace {

using Script = std::function<void(IZtXmlWriter&)>;

// Saves as whatever the script writes, so that a test can state its writer calls in place. Its
// type name and version are spelled out again in kRootTag, and the two must change together.
class Scripted : public com::ObjectRoot, public IZtXmlSerialize {
public:
    using InterfaceMap = com::Interfaces<IZtXmlSerialize>;

    explicit Scripted(Script script) : script_(std::move(script)) {}

    STDMETHODIMP GetTypeName(BSTR* name) override {
        return HandOut(name, [] { return Bstr(L"T"); });
    }
    STDMETHODIMP GetVersion(BSTR* version) override {
        return HandOut(version, [] { return Bstr(L"2"); });
    }
    STDMETHODIMP Reserved(void*) override { return S_OK; }
    STDMETHODIMP WriteContents(IZtXmlWriter* writer, void*) override {
        // A script reports failure by throwing out of Check. No exception may cross a COM method,
        // so Guard turns it into an HRESULT.
        return Guard([&] { script_(*writer); });
    }

private:
    Script script_;
};

/// Knows an element by the last letter of its name, and notes what it is given as "path=value;".
class Recorder : public com::ObjectRoot, public IZtSAXEventHandler {
public:
    using InterfaceMap = com::Interfaces<IZtSAXEventHandler>;

    std::wstring log;

    STDMETHODIMP StartElement(LPCWSTR path, IZtSAXAttributes* attributes, ZtValueKind* kind) override {
        // The letter's position is the ZtValueKind itself, so the string must follow the order of
        // that enumeration: the path "c/s" ends in s, at 3. The root's path is empty and has no
        // last letter, so it gets 2, as an o does.
        const size_t index = *path ? std::wstring_view(L"caoslxdvbp").find(TextOf(path).back()) : 2;
        *kind = index == std::wstring_view::npos ? ztValueKindNone : static_cast<ZtValueKind>(index);
        // A consumed element gets no value call, so its attribute is noted here. "(null)" is a
        // missing attribute, and nothing after the "=" an empty one.
        if (*kind == ztValueKindConsumed) {
            Bstr value;
            attributes->GetValue(L"z:n", value.Put());
            Note(path, value.IsNull() ? L"(null)" : value.View());
        }
        // S_FALSE declines the element, and the reader then passes over everything inside it.
        return index == std::wstring_view::npos ? S_FALSE : S_OK;
    }
    STDMETHODIMP EndElement(LPCWSTR) override { return S_OK; }
    STDMETHODIMP Reserved(LPCWSTR) override { return E_NOTIMPL; }
    STDMETHODIMP SetObjectValue(LPCWSTR path, IUnknown* value) override {
        return Note(path, value ? L"(object)" : L"(null)");
    }
    STDMETHODIMP SetStringValue(LPCWSTR path, BSTR value) override { return Note(path, TextOf(value)); }
    STDMETHODIMP SetLongValue(LPCWSTR path, long value) override { return Note(path, std::to_wstring(value)); }
    STDMETHODIMP SetULongValue(LPCWSTR path, unsigned long value) override {
        return Note(path, std::to_wstring(value));
    }
    STDMETHODIMP SetDoubleValue(LPCWSTR path, double value) override { return Note(path, std::to_wstring(value)); }
    STDMETHODIMP SetBoolValue(LPCWSTR path, VARIANT_BOOL value) override { return Note(path, value ? L"T" : L"F"); }
    STDMETHODIMP SetVariantValue(LPCWSTR path, const VARIANT* value) override {
        std::wstring text;
        VariantUtil::FormatVariant(*value, text);
        // The type number leads, since different types can share a text: 5 as VT_I4 becomes "3:5".
        return Note(path, std::to_wstring(value->vt) + L":" + text);
    }

private:
    HRESULT Note(LPCWSTR path, std::wstring_view value) {
        log.append(path).append(L"=").append(value).append(L";");
        return S_OK;
    }
};

const std::wstring kRootTag =
    L"<Object xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xsi:type=\"T\" version=\"2\">";

std::wstring Document(const std::wstring& content) {
    return kRootTag + content + L"</Object>";
}

std::wstring Written(Script script) {
    return WriteXml(com::Make<Scripted>(std::move(script)).Get());
}

std::wstring EventsOf(const std::wstring& xml) {
    const auto recorder = com::Make<Recorder>();
    ReadXml(recorder.Get(), xml);
    return recorder->log;
}

void WriteWithAttribute(IZtXmlWriter& writer, const wchar_t* value) {
    ComPtr<IZtXmlAttributeList> list;
    Check(
        CoCreateInstance(CLSID_ZtXmlAttributeList, nullptr, CLSCTX_ALL, __uuidof(IZtXmlAttributeList), list.PutVoid()));
    Check(list->Add(L"dropped", nullptr, 0));
    Check(list->Clear());
    // The root tag declares only xsi, so the element must declare z itself.
    Check(list->Add(L"xmlns:z", Bstr(L"#z").Get(), 0));
    Check(list->Add(L"z:n", Bstr(value).Get(), 0));
    Check(writer.StartElement(L"z:a", nullptr, list.Get()));
    Check(writer.EndElement(L"z:a", nullptr));
}

TEST(XmlWriter, RendersValuesAsTheDomPathDoes) {
    // A date counts days from 30 December 1899: 38418 is 7 March 2005, and 0.375 of a day is nine
    // hours. True is written as -1, the value of VARIANT_TRUE. A null object lacks the type and
    // version that a real one adds.
    const std::pair<Variant, const wchar_t*> cases[] = {
        {Variant(), L"<v VariantType=\"Nothing\"/>"},
        {Variant::Zeroed(VT_UI1), L"<v VariantType=\"Integer\">0</v>"},
        {Variant(true), L"<v VariantType=\"Boolean\">-1</v>"},
        {Variant(2.5), L"<v VariantType=\"Double\">2.5</v>"},
        {Variant(-std::numeric_limits<double>::infinity()), L"<v VariantType=\"Double\">-INF</v>"},
        {Variant::FromDate(38418.375), L"<v xsi:type=\"dateTime\">2005-3-7T9:0:0.0</v>"},
        {Variant::FromUnknown(nullptr), L"<v VariantType=\"Object\"/>"},
        {Variant::FromUnknown(com::Make<Scripted>([](IZtXmlWriter&) {})),
         L"<v VariantType=\"Object\" xsi:type=\"T\" version=\"2\"/>"},
    };
    for (const auto& row : cases) {
        EXPECT_EQ(
            Written([&](IZtXmlWriter& writer) { Check(writer.WriteVariant(L"v", &row.first, nullptr, nullptr)); }),
            Document(row.second));
    }
}

TEST(XmlWriter, RefusesWhatCouldNotBeReadBack) {
    // XML 1.0 cannot carry U+0001, half a surrogate pair, U+FFFE or a NUL, not even as a
    // reference, so such a text is refused rather than altered. An OLE date ends with the year
    // 9999, far below 1e10 days.
    const std::pair<Variant, HRESULT> cases[] = {
        {Variant(L"\x01"), E_INVALIDARG},   {Variant(L"\xD83Dx"), E_INVALIDARG},
        {Variant(L"\xFFFE"), E_INVALIDARG}, {Variant(Bstr(std::wstring_view(L"a\0b", 3))), E_INVALIDARG},
        {Variant::FromDate(1e10), E_FAIL},  {Variant::Zeroed(VT_I8), E_UNEXPECTED},
    };
    for (const auto& row : cases) {
        const auto write = [&](IZtXmlWriter& writer) {
            Check(writer.WriteVariant(L"v", &row.first, nullptr, nullptr));
        };
        EXPECT_EQ(Guard([&] { Written(write); }), row.second);
    }
}

TEST(XmlWriter, OffersTheAttributeListToOverlappingWritersOfEitherApartment) {
    const auto writeOften = [](COINIT model) {
        ASSERT_EQ(CoInitializeEx(nullptr, model), S_OK);
        for (int i = 0; i < 200; ++i) {
            // Each pass creates the attribute list by its CLSID in the middle of a write, while
            // other threads begin and end writes of their own.
            EXPECT_EQ(Guard([] { Written([](IZtXmlWriter& writer) { WriteWithAttribute(writer, L"1"); }); }), S_OK);
        }
        CoUninitialize();
    };
    // Four threads share the multithreaded apartment, and two each enter one of their own. The
    // array joins them as it goes out of scope, so the test waits for all 1200 writes.
    std::jthread threads[6];
    for (int i = 0; i < 6; ++i) {
        threads[i] = std::jthread(writeOften, i < 4 ? COINIT_MULTITHREADED : COINIT_APARTMENTTHREADED);
    }
}

TEST(Streaming, KeepsEveryCharacterOfTextsAttributesAndPasswords) {
    // A parser turns CR LF and a lone CR into LF, and a raw tab in an attribute into a space, so
    // these survive only as character references. The text's own "&#13;" must come back as five
    // characters, not as a CR.
    const std::wstring text = L" a\r\nb\rc\n\t<&>\"']]>&#13;\u00E9\uFDD0\U0001F600 ";
    const std::wstring xml = Written([&](IZtXmlWriter& writer) {
        Check(writer.WriteString(L"s", Bstr(text).Get(), nullptr, nullptr));
        Check(writer.WriteEncryptedString(L"p", Bstr(text).Get(), nullptr, nullptr));
        WriteWithAttribute(writer, text.c_str());
    });
    EXPECT_EQ(EventsOf(xml), L"s=" + text + L";p=" + text + L";a=" + text + L";");
    EXPECT_EQ(XmlOf(ParseDocument(L"<a b='&#9;'> <c/>&#13;<![CDATA[<]]></a>").Get()),
              L"<a b=\"&#9;\"> <c/>&#13;<![CDATA[<]]></a>");
}

TEST(XmlReader, DeliversEachKindOfElement) {
    // A string joins the text around a comment and a child element, and leaves out the child's own
    // text; in CDATA "&#13;" is plain text, but CR LF still becomes LF. 2147483648 is one too many
    // for VT_I4 and arrives as VT_UI4, type 19. An o without a type is null, and its children are
    // passed over.
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"<l>-7</l><l/><x>4294967295</x><d>1.5</d>", L"l=-7;l=0;x=4294967295;d=1.500000;"},
        {L"<b>TRUE</b><b>1</b>", L"b=T;b=F;"},
        {L"<s>a<!-- <c--><![CDATA[&#13;\r\n<b]]><s>inner</s>c</s>", L"s=a&#13;\n<bc;"},
        {L"<c> <c><s>1</s></c><s>2</s></c><s>3</s>", L"c/c/s=1;c/s=2;s=3;"},
        {L"<unknown><s>1</s></unknown><s>2</s>", L"s=2;"},
        {L"<z:a xmlns:z='#z' z:n=''><z:a/></z:a>", L"a=;a/a=(null);"},
        {L"<o><s>1</s></o>", L"o=(null);"},
        {L"<v VariantType='integer'>5</v><v VariantType='Integer'>2147483648</v>", L"v=3:5;v=19:2147483648;"},
        {L"<v VariantType='Currency'>1.25</v><v VariantType='Double'>NaN</v>", L"v=6:1.25;v=5:NaN;"},
        {L"<v xsi:type='dateTime'>2005-3-7T9:5:0.0</v>", L"v=7:2005-3-7T9:5:0.0;"},
        {L"<v VariantType='Object'/><v VariantType='Nothing'/><v/>", L"v=0:;v=0:;v=1:;"},
    };
    for (const auto& [content, events] : cases) {
        EXPECT_EQ(EventsOf(L"<?xml version='1.0' encoding='UTF-8'?>" + Document(content)), events);
    }
}

TEST(XmlReader, RefusesBadDocumentsAndStaysUsable) {
    const std::pair<std::wstring, HRESULT> cases[] = {
        {Document(L"<l>seven</l>"), DISP_E_TYPEMISMATCH},
        {Document(L"<v VariantType='Blob'/>"), E_UNEXPECTED},
        {Document(L"<v xsi:type='dateTime'>2005-13-1</v>"), E_FAIL},
        {Document(L"<o xsi:type='Scripting.Dictionary'/>"), CO_E_CLASSSTRING},
        {Document(L"<o xsi:type='BrimvaleReports.PropertyBag' id='2' content-id='1'/>"), E_NOTIMPL},
        {L"<!DOCTYPE a [<!ENTITY e SYSTEM 'file:///c:/windows/win.ini'>]><a><s>&e;</s></a>", E_FAIL},
    };
    // One reader and one recorder serve all the documents here, so anything a failed read leaves
    // in either would show in a later one.
    XmlReader reader;
    const auto recorder = com::Make<Recorder>();
    for (const auto& row : cases) {
        EXPECT_EQ(Guard([&] { reader.Read(recorder.Get(), row.first); }), row.second)
            << testing::PrintToString(row.first);
    }
    for (const wchar_t* malformed : {L"", L"<", L"<a></", L"<a>", L"<a><c></a>", L"<a/><a/>", L"<a><![CDATA["}) {
        EXPECT_TRUE(FAILED(Guard([&] { reader.Read(recorder.Get(), malformed); })));
    }
    reader.Read(recorder.Get(), Document(L"<s>fine</s>"));
    // No refused document delivered a value before it failed, or it would stand in front of this
    // one.
    EXPECT_EQ(recorder->log, L"s=fine;");
}

TEST(ParseDocument, ResolvesNoExternalEntity) {
    std::wstring xml;
    // Guard's result goes unused: a parse that fails and one that leaves the entity out both leave
    // xml empty, and only text taken from the file would fill it.
    Guard([&] {
        const auto document = ParseDocument(L"<!DOCTYPE a [<!ENTITY e SYSTEM 'c:/windows/win.ini'>]><a>&e;</a>");
        Bstr text;
        document->get_text(text.Put());
        xml = text.View();
    });
    EXPECT_EQ(xml, L"");
}

}  // namespace
}  // namespace tarnel::host
