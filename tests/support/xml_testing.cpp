#include "tests/support/xml_testing.h"

#include <cwchar>
#include <iterator>
#include <random>

#include "host/counting_writer.h"
#include "host/attribute_list.h"

namespace tarnel::test {
namespace {

std::wstring WithoutIndentation(std::wstring_view xml) {
    std::wstring text;
    while (!xml.empty()) {
        const size_t next = xml.find_first_not_of(L" \n");
        const bool betweenTags = (text.empty() || text.back() == L'>') && (next == xml.npos || xml[next] == L'<');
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
    return Require<IZtXmlSerialize>(object)->WriteContents(com::Make<host::CountingWriter>().Get(), nullptr);
}

void ExpectXmlForm(IUnknown* object, std::wstring_view members) {
    for (const XmlPath path : kBothPaths) {
        SCOPED_TRACE(testing::PrintToString(path));
        EXPECT_EQ(SavedMembers(path, object), Members(members));

        const auto loaded = Require<IKPLObject>(CreateLike(object).Get());
        ASSERT_OK(LoadMembers(path, loaded.Get(), members));
        EXPECT_EQ(SavedMembers(path, loaded.Get()), Members(members));
        // Against a clone, since comparing creates the children that the object has not needed yet.
        EXPECT_TRUE(Equal(loaded, CloneOf(Require<IKPLObject>(object), VARIANT_TRUE)));
    }
}

std::vector<DATE> DatesOfEveryKind() {
    constexpr double kSecond = 1.0 / 86400;
    std::vector<DATE> dates = {
        38053 + 59.5 * kSecond,       // 2004-03-07 00:00:59.5, whose fraction of a day times 86,400 is below the half
        38053.5 + 0.5 * kSecond,      // 12:00:00.5 on that day, likewise
        -657434.0,                    // the first day of the range
        -657434 - 86399.5 * kSecond,  // its last half second
        2958465 + 86399 * kSecond,    // the last second of the range
        0.0,                          // the zero date
        0.5 * kSecond,
        -0.5 * kSecond,
        -1.25 - 0.5 * kSecond,  // the day before it
    };
    std::mt19937_64 random(20);  // NOLINT(bugprone-random-generator-seed): the same dates in every run
    std::uniform_int_distribution<int> day(-657434, 2958464);
    std::uniform_int_distribution<int> second(0, 86399);
    std::uniform_real_distribution<double> time(0, 1);
    for (int i = 0; i < 400; ++i) {
        // A negative date counts its time of day backwards from its whole days.
        const int whole = day(random);
        const double sign = whole < 0 || (whole == 0 && i % 2) ? -1 : 1;
        dates.push_back(whole + sign * (i % 4 ? (second(random) + 0.5) * kSecond : time(random)));
    }
    return dates;
}

std::wstring SystemDateElement(std::wstring_view name, DATE date) {
    SYSTEMTIME fields{};
    EXPECT_TRUE(VariantTimeToSystemTime(date, &fields)) << date;
    wchar_t text[64];
    std::swprintf(text, std::size(text), L"%u-%u-%uT%u:%u:%u.%u", fields.wYear, fields.wMonth, fields.wDay,
                  fields.wHour, fields.wMinute, fields.wSecond, fields.wMilliseconds);
    std::wstring element(L"<");
    element.append(name).append(L" xsi:type='dateTime'>").append(text).append(L"</").append(name);
    return element += L'>';
}

}  // namespace tarnel::test
