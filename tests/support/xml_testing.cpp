/*
 * Compares XML as text after bringing both sides to one form: hand-written members are stripped of
 * indentation and wrapped in a root element, then they and the saved XML are parsed, rendered and
 * cut out of their root. ExpectXmlForm uses this for a round trip on each path: save, load into a
 * new object, save again and compare.
 */
#include "tests/support/xml_testing.h"

#include "host/attribute_list.h"
#include "host/counting_writer.h"

namespace tarnel::test {
namespace {

std::wstring WithoutIndentation(std::wstring_view xml) {
    std::wstring text;
    while (!xml.empty()) {
        const size_t next = xml.find_first_not_of(L" \n");
        // White space goes only when the output so far is empty or ends in '>' and the next other
        // character is '<' or the end. In "<A>\n  <B> x </B>" the line break and indentation go,
        // but both blanks around x stay. An element that holds nothing but blanks loses them. Tabs
        // count as text.
        const bool betweenTags = (text.empty() || text.back() == L'>') && (next == xml.npos || xml[next] == L'<');
        // next == 0 means that the front character is itself no white space, so a '<' directly
        // after a '>' is kept.
        if (!betweenTags || next == 0) text += xml.front();
        xml.remove_prefix(1);
    }
    return text;
}

std::wstring InRootElement(std::wstring_view members) {
    return L"<Object xmlns:xsi='http://www.w3.org/2001/XMLSchema-instance'>" + WithoutIndentation(members) +
           L"</Object>";
}

/// Parsed and rendered again, so that equal trees give equal texts.
std::wstring InsideRootElement(std::wstring_view xml) {
    const std::wstring text = host::XmlOf(host::ParseDocument(xml).Get());
    const size_t start = text.find(L'>') + 1;
    // "<Object/>" ends at its first '>', so it has no members. In "<Object><A/></Object>" start is
    // 8 and the last '<' is at 12, which leaves "<A/>".
    return start == text.size() ? std::wstring() : text.substr(start, text.rfind(L'<') - start);
}

}  // namespace

void PrintTo(XmlPath path, std::ostream* out) {
    *out << (path == XmlPath::dom ? "the DOM path" : "the streaming path");
}

std::wstring Members(std::wstring_view members) {
    return InsideRootElement(InRootElement(members));
}

std::wstring SavedMembers(XmlPath path, IUnknown* object, ISPersistXmlContext* context) {
    // `context` reaches the object on the DOM path only; streaming leaves it out.
    return InsideRootElement(path == XmlPath::dom ? host::XmlOf(host::SaveToDom(object, context).Get())
                                                  : host::WriteXml(object));
}

HRESULT LoadMembers(XmlPath path, IUnknown* object, std::wstring_view members, ISPersistXmlContext* context) {
    const std::wstring xml = InRootElement(members);
    // Outside the guard: a slip in the test's own text is not a result of the load.
    const ComPtr<IXMLDOMDocument> document = host::ParseDocument(xml);
    return Guard([&] {
        path == XmlPath::dom ? host::LoadFromDom(object, document.Get(), context) : host::ReadXml(object, xml);
    });
}

HRESULT SaveWithoutText(XmlPath path, IUnknown* object) {
    if (path == XmlPath::dom) return Guard([&] { host::SaveToDom(object, nullptr); });
    const host::AttributeListClass attributeLists;
    // The object's own result code is returned as it stands, with no Guard around this path.
    return Require<IZtXmlSerialize>(object)->WriteContents(com::Make<host::CountingWriter>().Get(), nullptr);
}

void ExpectXmlForm(IUnknown* object, std::wstring_view members) {
    for (const XmlPath path : kBothPaths) {
        SCOPED_TRACE(testing::PrintToString(path));
        EXPECT_EQ(SavedMembers(path, object), Members(members));

        const auto loaded = Require<IKPLObject>(CreateLike(object).Get());
        // A failed load returns from the whole function, so a path still to come is not tried.
        ASSERT_OK(LoadMembers(path, loaded.Get(), members));
        EXPECT_EQ(SavedMembers(path, loaded.Get()), Members(members));
        // Against a clone, since comparing creates the children that the object has not needed yet.
        EXPECT_TRUE(Equal(loaded, CloneOf(Require<IKPLObject>(object), VARIANT_TRUE)));
    }
}

}  // namespace tarnel::test
