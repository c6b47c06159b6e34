/*
 * Pins how a group path turns its list of segments into text and back, how one segment splits into
 * a qualifier and a value, and how the path behaves as a list and in XML. NewPath builds each path
 * by adding variants, and the tests compare its text, items or count. Writing and reading are not
 * exact inverses, so each direction has its own table.
 */
#include <vector>

#include "tests/support/xml_testing.h"

namespace tarnel::test {
namespace {

using Path = IKPLGroupPath;
using Segments = std::vector<Variant>;

ComPtr<Path> NewPath(const Segments& segments) {
    auto path = Create<Path>(CLSID_GroupPath);
    for (const Variant& segment : segments) {
        Check(path->Add(segment));
    }
    return path;
}

TEST(GroupPath, WritesItsText) {
    // A string is written as a slash and its text; any other value is followed by a hyphen unless
    // it is last. So 1, "A", 2 becomes "1-", "/A" and "2". True is written as 1, and empty and
    // null as nothing.
    const std::pair<Segments, const wchar_t*> cases[] = {
        {{}, nullptr},
        {{Variant(0L), Variant(2L), Variant(5L)}, L"0-2-5"},
        {{Variant(L"Country[USA]"), Variant(L"Region[CA]")}, L"/Country[USA]/Region[CA]"},
        {{Variant(1L), Variant(L"A"), Variant(2L)}, L"1-/A2"},
        {{Variant(3L), Variant(-1L)}, L"3--1"},
        {{Variant(1.5), Variant(true), Variant::Zeroed(VT_NULL)}, L"1.5-1-"},
        {{Variant(), Variant(1L)}, L"-1"},
    };
    for (const auto& [segments, text] : cases) {
        EXPECT_EQ(Fetch(NewPath(segments), &Path::ToString), text);
    }
}

TEST(GroupPath, ReadsItsText) {
    // A leading slash makes every segment a string, split at slashes outside brackets. Otherwise
    // hyphens split, and a part becomes a number if it fits a 32-bit long: 2147483648 is one too
    // large and stays text. "1-/A2" does not give back the three segments that write it.
    const std::pair<const wchar_t*, Segments> cases[] = {
        {nullptr, {}},
        {L"0-2-5", {Variant(0L), Variant(2L), Variant(5L)}},
        {L"/Country[USA]/Region[North/East]/7",
         {Variant(L"Country[USA]"), Variant(L"Region[North/East]"), Variant(L"7")}},
        {L"3-abc-2147483648", {Variant(3L), Variant(L"abc"), Variant(L"2147483648")}},
        {L"1-A[x]-2", {Variant(L"1-A[x]"), Variant(2L)}},
        {L"1-/A2", {Variant(1L), Variant(L"/A2")}},
        {L"/a]/b[c]", {Variant(L"a]"), Variant(L"b[c]")}},
    };
    for (const auto& [text, segments] : cases) {
        // The path starts with a segment so that reading has to replace it, even when the text is
        // null.
        const auto path = NewPath({Variant(9L)});
        EXPECT_OK(path->FromString(Bstr(text).Get()));
        EXPECT_EQ(ItemsOf(path), segments);
    }
}

TEST(GroupPath, IsLeftEmptyByAMalformedText) {
    // Each text has an empty part or an unclosed bracket. "-1" is also what an empty segment
    // followed by 1 writes, so such a path cannot be read back.
    for (const wchar_t* text : {L"0-2-", L"-1", L"0--2", L"/", L"/A[x", L"/A[x]/", L"/A[x]/B[y"}) {
        const auto path = NewPath({Variant(9L)});
        EXPECT_HR(path->FromString(Bstr(text).Get()), E_INVALIDARG) << text;
        EXPECT_EQ(Fetch(path, &Path::get_Count), 0) << text;
    }
}

TEST(GroupPath, SplitsASegmentIntoQualifierAndValue) {
    // The value runs from the first opening bracket to the next closing one, so "[a]b]" gives "a".
    // Without brackets the whole text is both qualifier and value, and a number has no qualifier.
    const struct {
        Variant segment;
        Variant qualifier;
        Variant value;
    } cases[] = {
        {Variant(L"Country[USA]"), Variant(L"Country"), Variant(L"USA")},
        {Variant(L"Total"), Variant(L"Total"), Variant(L"Total")},
        {Variant(L"[a]b]"), Variant(L""), Variant(L"a")},
        {Variant(L"A]x[y"), Variant(L"A]x"), Variant(L"")},
        {Variant(5L), Variant(), Variant(5L)},
    };
    for (const auto& [segment, qualifier, value] : cases) {
        EXPECT_EQ(Fetch(NewPath({segment}), &Path::GetQualifierItem, 0), qualifier);
        EXPECT_EQ(Fetch(NewPath({segment}), &Path::GetValueItem, 0), value);
    }

    // Starts as 1 to show that a failed call clears the caller's variable.
    Variant value(1L);
    EXPECT_HR(NewPath({Variant(L"Country[USA")})->GetValueItem(0, &value), E_INVALIDARG);
    EXPECT_EQ(value.vt, VT_EMPTY);
}

TEST(GroupPath, IsAListOfPlainValues) {
    const auto path = NewPath({Variant(9L)});
    Variant variable(1L);
    ASSERT_OK(path->Add(ByReference(variable)));
    // Changed after the add, so the path must have stored the value 1 and not the reference.
    variable = Variant(2L);
    ASSERT_OK(path->Remove(0));
    // Numbers compare across types, 1 with 1.0, but a number never equals its text.
    EXPECT_TRUE(Equal(path, NewPath({Variant(1.0)})));
    EXPECT_FALSE(Equal(path, NewPath({Variant(L"1")})));

    EXPECT_HR(path->get_Item(1, &variable), E_INVALIDARG);
    EXPECT_HR(path->Remove(1), E_INVALIDARG);
    EXPECT_HR(path->EnsureCapacity(-1), E_INVALIDARG);
}

TEST(GroupPath, IsSavedAsItsTextWhichOnlyTheStreamingPathChecks) {
    const auto path = NewPath({Variant(0L), Variant(2L)});
    ExpectXmlForm(path.Get(), L"<Path>0-2</Path>");
    // Loads into a clone, because the path itself must still have its two segments for the next
    // step.
    EXPECT_HR(LoadMembers(XmlPath::streaming, CloneOf(path).Get(), L"<Path>0-</Path>"), E_INVALIDARG);

    EXPECT_OK(LoadMembers(XmlPath::streaming, path.Get(), L""));
    EXPECT_EQ(Fetch(path, &Path::get_Count), 2);
    // The DOM path reports success for the malformed text, yet the path is left empty as after a
    // failed FromString.
    EXPECT_OK(LoadMembers(XmlPath::dom, path.Get(), L"<Path>0-</Path>"));
    EXPECT_EQ(Fetch(path, &Path::get_Count), 0);
    EXPECT_EQ(SavedMembers(XmlPath::dom, path.Get(), host::NewContext(ztPersistOmitEmpty).Get()), L"");
}

TEST(NullGroupPath, EqualsEveryPathButNotTheOtherWayRound) {
    const auto null = Create<Path>(CLSID_NullGroupPath);
    const auto path = NewPath({Variant(1L)});
    EXPECT_EQ(Fetch(null, &Path::get_Count), -1);
    // The left object does the comparing, so the order of the two decides the answer.
    EXPECT_TRUE(Equal(null, path));
    EXPECT_FALSE(Equal(NewPath({}), null));
    EXPECT_HR(path->CopyTo(null.Get(), VARIANT_TRUE), E_NOTIMPL);
    // Copying from the null path succeeds but changes nothing: the target keeps its one segment.
    EXPECT_OK(null->CopyTo(path.Get(), VARIANT_TRUE));
    EXPECT_EQ(Fetch(path, &Path::get_Count), 1);
}

}  // namespace
}  // namespace tarnel::test
