// The mutation driver's own parts: what they promise is what makes a long round trustworthy.

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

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

}  // namespace
}  // namespace tarnel::test
