#include "xml_util/dom_document.h"

#include <gtest/gtest.h>

#include <optional>
#include <thread>

#include "platform/com/boundary.h"
#include "platform/com/bstr.h"

namespace tarnel::_xml_util {
namespace {

bool Parse(const DomDocument& document, const wchar_t* text) {
    VARIANT_BOOL parsed = VARIANT_FALSE;
    document->loadXML(Bstr(text).Get(), &parsed);
    return parsed;
}

/// The apartment that the thread has entered itself, if any.
std::optional<APTTYPE> OwnApartment() {
    APTTYPE type{};
    APTTYPEQUALIFIER qualifier{};
    if (FAILED(CoGetApartmentType(&type, &qualifier)) || qualifier == APTTYPEQUALIFIER_IMPLICIT_MTA) return {};
    return type;
}

TEST(DomDocument, LoadsAtOnceAndFetchesNothing) {
    const DomDocument document;
    for (const auto option :
         {&IXMLDOMDocument::get_async, &IXMLDOMDocument::get_resolveExternals, &IXMLDOMDocument::get_validateOnParse}) {
        VARIANT_BOOL value = VARIANT_TRUE;
        EXPECT_EQ(((*document).*option)(&value), S_OK);
        EXPECT_EQ(value, VARIANT_FALSE);
    }
}

TEST(DomDocument, KeepsComInitialisedForItsOwnLifetime) {
    std::thread([] {
        {
            const DomDocument document;
            EXPECT_EQ(OwnApartment(), APTTYPE_MTA);
            EXPECT_TRUE(Parse(document, L"<a/>"));
        }
        EXPECT_EQ(OwnApartment(), std::nullopt);
    }).join();
}

TEST(DomDocument, LeavesASingleThreadedApartmentAsItIs) {
    std::thread([] {
        ASSERT_EQ(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED), S_OK);
        const auto before = OwnApartment();
        EXPECT_TRUE(Parse(DomDocument(), L"<a/>"));
        EXPECT_EQ(OwnApartment(), before);
        CoUninitialize();
    }).join();
}

TEST(DomDocument, ParseErrorTellsWhereAndWhy) {
    const DomDocument document;
    ASSERT_FALSE(Parse(document, L"<a><b></a>"));
    EXPECT_TRUE(FAILED(Guard([&] { ThrowParseError(*document); })));

    ComPtr<IErrorInfo> error;
    ASSERT_EQ(GetErrorInfo(0, error.Put()), S_OK);
    Bstr text;
    error->GetSource(text.Put());
    EXPECT_EQ(text.View(), L"msxmldom");
    error->GetDescription(text.Put());
    long line = 0;
    long position = 0;
    wchar_t reason = 0;
    EXPECT_TRUE(text.View().starts_with(L" ("));
    EXPECT_EQ(std::swscanf(text.Get(), L" (%ld, %ld): %lc", &line, &position, &reason), 3);
}

TEST(DomDocument, ParseErrorWithoutACodeIsStillAFailure) {
    const DomDocument document;
    EXPECT_EQ(Guard([&] { ThrowParseError(*document); }), E_FAIL);
}

}  // namespace
}  // namespace tarnel::_xml_util
