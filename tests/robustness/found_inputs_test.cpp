// Hostile inputs written by hand, and the damaged inputs that once found a fault, each kept as a case.

#include <string>

#include "host/persistence.h"
#include "tests/robustness/damaged_input.h"

namespace tarnel::test {
namespace {

const std::wstring kRoot = L"<Object xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" ";

std::wstring Repeated(std::wstring_view piece, int times) {
    std::wstring text;
    for (int time = 0; time < times; ++time)
        text += piece;
    return text;
}

/// Tables holding tables, `depth` deep, in the form of both paths.
std::wstring NestedTables(int depth) {
    return kRoot + L"xsi:type=\"BrimvaleReports.Tables\" version=\"2\">" +
           Repeated(L"<Table xsi:type=\"BrimvaleReports.Tables\" version=\"2\">", depth) +
           Repeated(L"</Table>", depth) + L"</Object>";
}

struct Case {
    InputKind kind;
    std::wstring input;
    HRESULT expected;
};

void PrintTo(const Case& tried, std::ostream* out) {
    constexpr std::size_t kShown = 120;
    *out << testing::PrintToString(tried.kind) << ": " << testing::PrintToString(tried.input.substr(0, kShown))
         << (tried.input.size() > kShown ? "..." : "");
}

class FoundInput : public testing::TestWithParam<Case> {};

TEST_P(FoundInput, GivesItsResultCode) {
    EXPECT_HR(LoadAndUse(GetParam().kind, GetParam().input), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Hostile, FoundInput,
    testing::Values(
        // A name of 800 characters that take 1,200 bytes in UTF-8 crashes Wine's SAX reader by itself, with no
        // handler of the library's: the streaming path leaves it out, as it does a longer one (seed 161803, input
        // 84401 of the streamed rowsets).
        Case{InputKind::streamedRowset, L"<b" + Repeated(L"\u5371ecb", 200), S_FALSE},
        // Deeper than any document that the library writes: refused before the stack runs out.
        Case{InputKind::domDocument, NestedTables(20000), E_FAIL},
        Case{InputKind::streamedDocument, NestedTables(20000), E_FAIL},
        // An object that holds itself, or its own holder, by id.
        Case{InputKind::domDocument,
             kRoot + L"xsi:type=\"BrimvaleReports.Tables\"><Table xsi:type=\"BrimvaleReports.Tables\" id=\"1\">"
                     L"<Table id=\"1\"/></Table></Object>",
             E_FAIL},
        Case{InputKind::domDocument,
             kRoot + L"xsi:type=\"BrimvaleReports.Tables\"><Table xsi:type=\"BrimvaleReports.Tables\" id=\"1\">"
                     L"<Table xsi:type=\"BrimvaleReports.Tables\" id=\"2\"><Table id=\"1\"/></Table></Table>"
                     L"</Object>",
             E_FAIL},
        // A type that is not the library's own is never created.
        Case{InputKind::domDocument, kRoot + L"><Database xsi:type=\"Scripting.FileSystemObject\"/></Object>",
             CO_E_CLASSSTRING},
        Case{InputKind::streamedDocument, kRoot + L"><Database xsi:type=\"Scripting.FileSystemObject\"/></Object>",
             CO_E_CLASSSTRING},
        // An external entity is not fetched.
        Case{InputKind::domDocument,
             L"<!DOCTYPE Object [<!ENTITY e SYSTEM \"file:///c:/windows/win.ini\">]>" + kRoot +
                 L"><Name>&e;</Name></Object>",
             S_OK},
        Case{InputKind::streamedDocument,
             L"<!DOCTYPE Object [<!ENTITY e SYSTEM \"file:///c:/windows/win.ini\">]>" + kRoot +
                 L"><Name>&e;</Name></Object>",
             E_FAIL},
        Case{InputKind::rowsetXml,
             L"<!DOCTYPE xml [<!ENTITY e SYSTEM \"file:///c:/windows/win.ini\">]><xml><s:Schema "
             L"xmlns:s=\"s\">&e;</s:Schema></xml>",
             E_UNEXPECTED},
        // Long enough to overrun the buffer of Wine's SAX reader, which the streaming driver therefore leaves out.
        Case{InputKind::domDocument, L"<Object><Name a=\"b\" " + std::wstring(2000, L'x') + L"/></Object>", E_FAIL},
        Case{InputKind::rowsetXml, L"<xml><s:Schema xmlns:s=\"" + std::wstring(2000, L'x') + L"/></xml>", E_FAIL},
        Case{InputKind::groupPathText, Repeated(L"1-", 100000) + L"1", S_OK},
        Case{InputKind::groupPathText, L"/" + Repeated(L"[", 100000), E_INVALIDARG}));

TEST(ExternalEntity, IsNeverFetched) {
    const std::wstring xml =
        L"<!DOCTYPE Object [<!ENTITY e SYSTEM \"file:///c:/windows/win.ini\">]><Object>"
        L"<Name>&e;</Name></Object>";
    const auto fromDom = Create<IKPLDataDocument>(CLSID_DataDocument);
    Guard([&] { host::LoadFromDom(fromDom.Get(), host::ParseDocument(xml).Get(), nullptr); });
    EXPECT_EQ(Fetch(fromDom, &IKPLDataDocument::get_Name).View(), L"");
    const auto streamed = Create<IKPLDataDocument>(CLSID_DataDocument);
    EXPECT_HR(Guard([&] { host::ReadXml(streamed.Get(), xml); }), E_FAIL);
    EXPECT_EQ(Fetch(streamed, &IKPLDataDocument::get_Name).View(), L"");
}

}  // namespace
}  // namespace tarnel::test
