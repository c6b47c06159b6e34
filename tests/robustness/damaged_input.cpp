#include "tests/robustness/damaged_input.h"

#include <functional>

#include "host/parser_input.h"
#include "host/persistence.h"
#include "host/xml_reader.h"
#include "platform/com/object.h"
#include "tests/robustness/samples.h"

namespace tarnel::test {
namespace {

constexpr std::wstring_view kPasswordStart = L"<Password EncrAlgo=\"HX8-EncryptPasswordDB\">";
constexpr std::wstring_view kPasswordEnd = L"</Password>";

std::wstring DomXmlOf(IUnknown* object, DWORD flags) {
    return host::XmlOf(host::SaveToDom(object, host::NewContext(flags).Get()).Get());
}

/// Saved in each way that a host may ask for, so that ids, content references and versions are all there to damage.
std::vector<std::wstring> DomSeedsOf(IUnknown* object) {
    std::vector<std::wstring> seeds;
    for (const DWORD flags :
         {0UL, DWORD{ztPersistContentReferences}, DWORD{ztPersistOmitEmpty | ztPersistTrackVersion}}) {
        seeds.push_back(DomXmlOf(object, flags));
    }
    return seeds;
}

std::wstring PasswordOf(const wchar_t* clear) {
    const auto info = Create<IKPLConnectionInfo>(CLSID_ConnectionInfo);
    Check(info->put_Password(Bstr(clear).Get()));
    const std::wstring xml = DomXmlOf(info.Get(), ztPersistOmitEmpty);
    const std::size_t start = xml.find(kPasswordStart) + kPasswordStart.size();
    return xml.substr(start, xml.find(kPasswordEnd, start) - start);
}

std::wstring Escaped(std::wstring_view text) {
    std::wstring escaped;
    for (const wchar_t character : text) {
        switch (character) {
        case L'<': escaped += L"&lt;"; break;
        case L'&': escaped += L"&amp;"; break;
        default: escaped += character; break;
        }
    }
    return escaped;
}

/// What a caller does with an object that it has loaded: copies it, compares it, and saves it again. A damaged input
/// may leave an object that saves what it did not read (a password that is no text) or that its deep copy mends (a
/// summary's type), so the copy may differ; but what it writes on the streaming path must load again, unless its text
/// form is known not to read back all that it writes (a group path's).
void Use(IUnknown* loaded, bool writesWhatItReads = true) {
    const auto object = QueryAs<IKPLObject>(loaded);
    if (!object) return;
    ComPtr<IKPLObject> clone;
    if (SUCCEEDED(object->Clone(VARIANT_TRUE, clone.Put()))) {
        VARIANT_BOOL equal = VARIANT_FALSE;
        EXPECT_OK(object->Equals(clone.Get(), &equal));
    }
    std::wstring streamed;
    if (writesWhatItReads && SUCCEEDED(Guard([&] { streamed = host::WriteXml(object.Get()); }))) {
        const auto again = CreateLike(object.Get());
        EXPECT_OK(Guard([&] { host::ReadXml(again.Get(), streamed); })) << "what the object wrote does not load";
    }
    Guard([&] { DomXmlOf(object.Get(), ztPersistContentReferences); });
}

/// The class that the root element names, if it is one of the library's own; a data document otherwise.
ComPtr<IUnknown> CreateForRoot(const std::wstring& input, REFCLSID fallback) {
    constexpr std::wstring_view kType = L"xsi:type=\"";
    const std::size_t end = input.find(L'>');
    const std::size_t start = input.find(kType);
    CLSID clsid = fallback;
    if (start < end) {
        const std::size_t typeStart = start + kType.size();
        const std::wstring type = input.substr(typeStart, input.find(L'"', typeStart) - typeStart);
        if (CLSID named{}; type.starts_with(L"BrimvaleReports.") && SUCCEEDED(CLSIDFromProgID(type.c_str(), &named))) {
            clsid = named;
        }
    }
    return Create<IUnknown>(clsid);
}

HRESULT LoadDom(REFCLSID clsid, const std::wstring& input) {
    const auto object = CreateForRoot(input, clsid);
    const HRESULT result = Guard([&] {
        const ComPtr<IXMLDOMDocument> document = host::ParseDocument(input);
        host::LoadFromDom(object.Get(), document.Get(), host::NewContext().Get());
    });
    Use(object.Get());
    return result;
}

/// Wine's SAX reader formats the text of a parse error into a buffer of 1,024 bytes on its own stack, and quotes in it
/// the name or value where the damage is, in UTF-8: a long one overruns the buffer, and crashes the parser with no
/// handler of the library's to hear it. Inputs with a long stretch between tags can therefore reach the library on the
/// DOM path alone. A stretch is measured in the bytes of its UTF-8, where a character takes up to three.
bool OverrunsWinesSaxReader(std::wstring_view input) {
    constexpr std::size_t kLongestSafeStretch = 900;
    std::size_t stretch = 0;
    for (const wchar_t character : input) {
        stretch = character == L'<' ? 0 : stretch + (character < 0x80 ? 1 : character < 0x800 ? 2 : 3);
        if (stretch > kLongestSafeStretch) return true;
    }
    return false;
}

HRESULT LoadStreamed(REFCLSID clsid, const std::wstring& input) {
    if (OverrunsWinesSaxReader(input)) return S_FALSE;
    const auto object = CreateForRoot(input, clsid);
    const HRESULT result = Guard([&] { host::ReadXml(object.Get(), input); });
    Use(object.Get());
    return result;
}

/// Hears the parser out and does nothing.
class EmptyContentHandler : public com::ObjectRoot, public host::IgnoringContentHandler {
public:
    using InterfaceMap = com::Interfaces<ISAXContentHandler>;
};

/// What LoadStreamed has the SAX parser do, with nothing of the library's to hear it.
void ParseStreamedBare(const std::wstring& input) {
    if (OverrunsWinesSaxReader(input)) return;
    Guard([&] {
        const host::ParserInput parsed(input);
        const ComPtr<ISAXXMLReader> parser = host::NewSaxParser();
        Check(parser->putContentHandler(com::Make<EmptyContentHandler>().Get()));
        parser->parse(Variant::FromUnknown(parsed.Stream()));
    });
}

/// Reads a text form into a new object; the text that the object then writes must read again.
template <class Interface>
HRESULT LoadText(REFCLSID clsid, const std::wstring& input, HRESULT (STDMETHODCALLTYPE Interface::*read)(BSTR),
                 HRESULT (STDMETHODCALLTYPE Interface::*write)(BSTR*)) {
    const auto object = Create<Interface>(clsid);
    const HRESULT result = (object.Get()->*read)(Bstr(input).Get());
    if (Bstr written; SUCCEEDED((object.Get()->*write)(written.Put()))) {
        EXPECT_OK((Create<Interface>(clsid).Get()->*read)(written.Get())) << "what the object wrote does not read";
    }
    Use(object.Get());
    return result;
}

HRESULT LoadGroupPathText(const std::wstring& input) {
    const auto path = Create<IKPLGroupPath>(CLSID_GroupPath);
    const HRESULT result = path->FromString(Bstr(input).Get());
    long count = 0;
    EXPECT_OK(path->get_Count(&count));
    for (long index = 0; index < count; ++index) {
        Variant part;
        path->GetQualifierItem(index, part.Put());
        path->GetValueItem(index, part.Put());
    }
    Bstr text;
    EXPECT_OK(path->ToString(text.Put()));
    Use(path.Get(), false);
    return result;
}

/// The damaged text stands where a saved password stands, on both paths.
HRESULT LoadPassword(const std::wstring& input) {
    const std::wstring xml = L"<Object version=\"2\">" + std::wstring(kPasswordStart) + Escaped(input) +
                             std::wstring(kPasswordEnd) + L"</Object>";
    const HRESULT result = LoadDom(CLSID_ConnectionInfo, xml);
    const HRESULT streamed = LoadStreamed(CLSID_ConnectionInfo, xml);
    return FAILED(result) ? result : streamed;
}

}  // namespace

void PrintTo(InputKind kind, std::ostream* out) {
    constexpr const char* kNames[] = {"DOM document",    "streamed document", "rowset XML",      "DOM rowset",
                                      "streamed rowset", "bag text",          "group path text", "password"};
    *out << kNames[static_cast<int>(kind)];
}

std::vector<std::wstring> SeedsOf(InputKind kind) {
    switch (kind) {
    case InputKind::domDocument: return DomSeedsOf(SampleDocument().Get());
    case InputKind::streamedDocument: return {host::WriteXml(SampleDocument().Get())};
    case InputKind::rowsetXml: return {std::wstring(Fetch(SampleRowset(), &IKPLRowset::get_XMLData).View())};
    case InputKind::domRowset: return DomSeedsOf(SampleRowset().Get());
    case InputKind::streamedRowset: return {host::WriteXml(SampleRowset().Get())};
    case InputKind::bagText:
        return {L"Port=\"1433\",Server Name=\"srv\"", L"Note=\"say \"\"hi\"\"\",x=\"\",y=", L"a=1=2,=5,a,b=\"x,y\""};
    case InputKind::groupPathText:
        return {L"0-2-5", L"/Country[USA]/Region[North/East]", L"3-abc", L"1-A[x]", L"1-/A2"};
    case InputKind::password: return {PasswordOf(L"open sesame"), PasswordOf(L"x"), PasswordOf(L"\x00E9t\x00E9")};
    }
    return {};
}

HRESULT LoadAndUse(InputKind kind, const std::wstring& input) {
    switch (kind) {
    case InputKind::domDocument: return LoadDom(CLSID_DataDocument, input);
    case InputKind::streamedDocument: return LoadStreamed(CLSID_DataDocument, input);
    case InputKind::rowsetXml: return LoadText(CLSID_Rowset, input, &IKPLRowset::put_XMLData, &IKPLRowset::get_XMLData);
    case InputKind::domRowset: return LoadDom(CLSID_Rowset, input);
    case InputKind::streamedRowset: return LoadStreamed(CLSID_Rowset, input);
    case InputKind::bagText:
        return LoadText(CLSID_PropertyBag, input, &IKPLPropertyBag::FromString, &IKPLPropertyBag::ToString);
    case InputKind::groupPathText: return LoadGroupPathText(input);
    case InputKind::password: return LoadPassword(input);
    }
    return E_UNEXPECTED;
}

void ParseBare(InputKind kind, const std::wstring& input) {
    if (kind == InputKind::streamedDocument || kind == InputKind::streamedRowset) ParseStreamedBare(input);
}

}  // namespace tarnel::test
