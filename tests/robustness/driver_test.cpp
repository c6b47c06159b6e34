// The mutation driver's own parts: what they promise is what makes a long round trustworthy.

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include "tests/robustness/damaged_input.h"
#include "tests/robustness/driver.h"
#include "tests/robustness/mutator.h"
#include "tests/support/testing.h"

namespace tarnel::test {
namespace {

using namespace std::chrono_literals;

TEST(Watchdog, TimesOnlyTheWorkItIsGiven) {
    std::atomic<int> hangs = 0;
    Watchdog watchdog(200ms, [&] { ++hangs; });
    for (int piece = 0; piece < 3; ++piece) {
        std::this_thread::sleep_for(300ms);
        watchdog.Time([] { std::this_thread::sleep_for(10ms); });
    }
    EXPECT_EQ(hangs, 0) << "the time between pieces was counted";
    EXPECT_GE(watchdog.Time([] { std::this_thread::sleep_for(500ms); }), 500ms);
    EXPECT_EQ(hangs, 1);
}

/// Inputs that the unbounded damage grew to millions of characters: a piece of a long text repeated hundreds of
/// times, in up to four damages.
TEST(Mutator, KeepsEveryInputWithinItsBound) {
    const std::wstring seed = L"<Object><Name>" + std::wstring(60'000, L'x') + L"</Name><Name/></Object>";
    const Vocabulary vocabulary{{seed}, {L"BrimvaleReports.Table"}};
    std::size_t longest = 0;
    for (std::uint64_t input = 0; input < 400; ++input) {
        longest = std::max(longest, Mutator(vocabulary, 4242, input).Damage(seed).size());
    }
    EXPECT_LE(longest, Mutator::kLongestInput);
    EXPECT_GT(longest, seed.size() * 2) << "no damage grew the input";
}

TEST(Mutator, RenamesEveryOpeningAndClosingTagOfAnElement) {
    const std::wstring seed = L"<a><b>1</b><bc/><b x=\"\"/><c>2</c></a>";
    const Vocabulary vocabulary{{}, {}};
    bool renamed = false;
    for (std::uint64_t input = 0; input < 2000 && !renamed; ++input) {
        const std::wstring damaged = Mutator(vocabulary, 1, input).Damage(seed);
        renamed = damaged == L"<a><c>1</c><bc/><c x=\"\"/><c>2</c></a>";
    }
    EXPECT_TRUE(renamed);
}

/// On an element with an attribute in the `xml:` prefix, Wine's SAX reader leaks the string of that namespace.
const std::wstring kPrefixedAttribute = L"<Object xml:maxLength=\"8\"/>";
constexpr const wchar_t* kXmlNamespace = L"http://www.w3.org/XML/1998/namespace";

struct PlatformLeak {
    InputKind kind;
    std::wstring input;
    std::uint64_t blocks;  ///< Of the platform's, in the use.
};

TEST(LeakSorter, CountsWhatABareParseOfTheSameInputLeaksAsThePlatforms) {
    const std::wstring root = L"<Object xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xml:lang=\"en\">";
    const PlatformLeak cases[] = {
        {InputKind::streamedRowset, kPrefixedAttribute, 1},
        {InputKind::streamedDocument, root + L"<Name xml:space=\"preserve\">x</Name></Object>", 2},
        // The load stops at a type that is not the library's, before the parser reaches the second attribute; the
        // bare parse goes on to the end, and leaks more than the use.
        {InputKind::streamedDocument,
         root + L"<Database xsi:type=\"Scripting.FileSystemObject\"/><Name xml:space=\"preserve\"/></Object>", 1},
    };
    for (const auto& [kind, input, blocks] : cases) {
        SCOPED_TRACE(AsLiteral(input));
        LeakSorter sorter;
        EXPECT_TRUE(
            sorter.LeaksOnlyWhatThePlatformLeaks([&] { LoadAndUse(kind, input); }, [&] { ParseBare(kind, input); }));
        const LeakSorter::Leaks& platform = sorter.PlatformLeaks();
        EXPECT_EQ(platform.inputs, 1U) << "Wine's SAX reader no longer leaks on the `xml:` prefix";
        EXPECT_EQ(platform.blocks, blocks);
        EXPECT_GE(platform.bytes, blocks * sizeof(L"http://www.w3.org/XML/1998/namespace"));
    }
}

/// A use that forgets a string, as a leak of the library's would, on an input on which the platform leaks too. The
/// string may even be the one that the platform leaks: only as many of those as the bare parse leaks are the
/// platform's.
TEST(LeakSorter, BlamesTheLibraryForWhatTheUseLeaksBeyondTheBareParse) {
    for (const wchar_t* forgotten : {L"forgotten", kXmlNamespace}) {
        LeakSorter sorter;
        BSTR planted = nullptr;
        const testing::AssertionResult result = sorter.LeaksOnlyWhatThePlatformLeaks(
            [&] {
                LoadAndUse(InputKind::streamedRowset, kPrefixedAttribute);
                planted = SysAllocString(forgotten);
            },
            [&] { ParseBare(InputKind::streamedRowset, kPrefixedAttribute); });
        SysFreeString(planted);

        EXPECT_FALSE(result);
        const std::string named = testing::PrintToString(std::wstring(forgotten));
        EXPECT_PRED_FORMAT2(testing::IsSubstring, "leaked 1 block(s)", result.message());
        EXPECT_PRED_FORMAT2(testing::IsSubstring, "the string " + named, result.message());
        EXPECT_EQ(sorter.PlatformLeaks().blocks, 1U);
    }
}

}  // namespace
}  // namespace tarnel::test
