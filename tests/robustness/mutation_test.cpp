// Damaged inputs of every kind that a caller passes as text. Each must give a result code and leave an object that
// can still be used and released, with no crash, no hang, no leak and no damage to the heap. An input is at most
// Mutator::kLongestInput characters long, and the library has 30 s for its load and use; making an input, printing it
// and checking the heap are not counted.
//
// CTest runs a short round. For a long one, say how many inputs of each kind, and optionally the seed and the first
// input, and lift CTest's limit of time (0 is none); -V shows the program's lines as they come:
//     TARNEL_MUTATIONS=125000 TARNEL_MUTATION_SEED=7 TARNEL_MUTATION_FIRST=0 scripts/test -R mutation --timeout 0 -V
// GTEST_FILTER='EveryKind/*/2' takes one kind alone: 0 to 7, in the order below.
// A fault names its kind and input number; TARNEL_MUTATION_SHOW=1 prints each input before it runs, and 2 the seeds
// as well. Each kind ends with a line that gives the number of inputs and faults, and the slowest input with its time.
//
// What each input leaves of task memory is checked as soon as it is used. Wine's SAX reader leaks a string of its own,
// "http://www.w3.org/XML/1998/namespace", on every attribute in the `xml:` prefix that it parses, whoever hears it out.
// So when an input's load and use has leaked anything, the input is parsed again bare, by the same parser with the
// same settings and an empty content handler (ParseBare), and each leaked block that the bare parse leaked too, of the
// same size and text and no more of them than it leaked, is the platform's. Those are counted, and the second line
// that ends each kind gives them: "the platform leaked N bytes of task memory in B block(s) over M input(s)". The
// blocks beyond them are the library's leak, and a fault that names them, even on an input where the platform leaks.
// Only an input that leaked is parsed again, so the round is no slower for it.

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "tests/objectmodels/tarnel/object_map.h"
#include "tests/robustness/damaged_input.h"
#include "tests/robustness/driver.h"
#include "tests/robustness/mutator.h"
#include "tests/support/leak_check.h"

namespace tarnel::test {
namespace {

constexpr std::uint64_t kShortRoundInputs = 250;
constexpr std::uint64_t kDefaultSeed = 20261229;
/// What the library may take over one input, its load and its use, before the driver calls it a hang.
constexpr auto kLongestLoad = std::chrono::seconds(30);
/// Validating the heap takes time in proportion to its size, so a long round does it now and then.
constexpr std::uint64_t kHeapCheckInterval = 16;
/// A long round goes on after a fault, to find others, but not for ever.
constexpr int kMostFaults = 10;

std::uint64_t Setting(const char* name, std::uint64_t fallback) {
    const char* text = std::getenv(name);
    return text && *text ? std::strtoull(text, nullptr, 10) : fallback;
}

/// The input under way, for whoever has to report on it: the crash handler, the watchdog, a failed expectation.
struct InputUnderWay {
    std::atomic<InputKind> kind{};
    std::atomic<std::uint64_t> number = 0;

    void Print(const char* what) const {
        std::fprintf(stderr, "\n%s at %s input %llu\n", what, testing::PrintToString(kind.load()).c_str(),
                     static_cast<unsigned long long>(number));
        std::fflush(stderr);
    }
};

InputUnderWay underWay;

LONG WINAPI ReportCrash(EXCEPTION_POINTERS* exception) {
    switch (exception->ExceptionRecord->ExceptionCode) {
    case EXCEPTION_ACCESS_VIOLATION:
    case EXCEPTION_STACK_OVERFLOW:
    case EXCEPTION_ILLEGAL_INSTRUCTION:
    case EXCEPTION_INT_DIVIDE_BY_ZERO:
    case STATUS_HEAP_CORRUPTION: underWay.Print("Crash"); break;
    default: break;
    }
    return EXCEPTION_CONTINUE_SEARCH;
}

bool IsHeapValid() {
    return HeapValidate(GetProcessHeap(), 0, nullptr) &&
           HeapValidate(reinterpret_cast<HANDLE>(_get_heap_handle()), 0, nullptr);
}

Vocabulary VocabularyFor(const std::vector<std::wstring>& seeds) {
    Vocabulary vocabulary{seeds, {}};
    for (const MappedClass& mapped : kObjectMap)
        vocabulary.typeNames.push_back(L"BrimvaleReports." + mapped.name);
    for (const wchar_t* foreign : {L"Scripting.Dictionary", L"Msxml2.DOMDocument.6.0", L"BrimvaleReports.Nothing",
                                   L"{00000000-0000-0000-0000-000000000000}", L"", L"BrimvaleReports."}) {
        vocabulary.typeNames.emplace_back(foreign);
    }
    return vocabulary;
}

/// What a round of one kind has done, for its last line.
struct Tally {
    std::uint64_t inputs = 0;
    std::uint64_t slowest = 0;
    Watchdog::Clock::duration longest{};

    void Note(std::uint64_t input, Watchdog::Clock::duration took) {
        ++inputs;
        if (took > longest) {
            slowest = input;
            longest = took;
        }
    }

    void Print(InputKind kind, std::uint64_t seed, std::uint64_t first, int faults,
               const LeakSorter::Leaks& platform) const {
        const std::string round = testing::PrintToString(kind) + ", seed " + std::to_string(seed);
        std::fprintf(stderr,
                     "\n%s: %llu inputs from %llu, %d faults; the slowest, input %llu, took %.3f s\n"
                     "%s: the platform leaked %llu bytes of task memory in %llu block(s) over %llu input(s)\n",
                     round.c_str(), static_cast<unsigned long long>(inputs), static_cast<unsigned long long>(first),
                     faults, static_cast<unsigned long long>(slowest), std::chrono::duration<double>(longest).count(),
                     round.c_str(), static_cast<unsigned long long>(platform.bytes),
                     static_cast<unsigned long long>(platform.blocks),
                     static_cast<unsigned long long>(platform.inputs));
    }
};

class Mutation : public testing::TestWithParam<InputKind> {
protected:
    static void SetUpTestSuite() { crashHandler_ = AddVectoredExceptionHandler(1, ReportCrash); }
    static void TearDownTestSuite() { RemoveVectoredExceptionHandler(crashHandler_); }

private:
    static inline void* crashHandler_ = nullptr;
};

INSTANTIATE_TEST_SUITE_P(EveryKind, Mutation,
                         testing::Values(InputKind::domDocument, InputKind::streamedDocument, InputKind::rowsetXml,
                                         InputKind::domRowset, InputKind::streamedRowset, InputKind::bagText,
                                         InputKind::groupPathText, InputKind::password));

TEST_P(Mutation, GivesAResultCodeAndLeavesAUsableObject) {
    const std::uint64_t seed = Setting("TARNEL_MUTATION_SEED", kDefaultSeed);
    const std::uint64_t first = Setting("TARNEL_MUTATION_FIRST", 0);
    const std::uint64_t inputs = Setting("TARNEL_MUTATIONS", kShortRoundInputs);
    const std::uint64_t show = Setting("TARNEL_MUTATION_SHOW", 0);
    const std::vector<std::wstring> seeds = SeedsOf(GetParam());
    const Vocabulary vocabulary = VocabularyFor(seeds);
    underWay.kind = GetParam();

    if (show > 1) {
        for (const std::wstring& original : seeds)
            std::fprintf(stderr, "seed: %s\n", AsLiteral(original).c_str());
    }
    Watchdog watchdog(kLongestLoad, [] {
        underWay.Print("Hang");
        TerminateProcess(GetCurrentProcess(), 3);
    });
    Tally tally;
    LeakSorter leaks;
    int faults = 0;
    for (std::uint64_t number = first; number < first + inputs; ++number) {
        underWay.number = number;
        Mutator mutator(vocabulary, seed, number);
        const std::wstring input = mutator.Damage(seeds[number % seeds.size()]);
        if (show > 0) Show(stderr, number, input);

        EXPECT_TRUE(leaks.LeaksOnlyWhatThePlatformLeaks(
            [&] { tally.Note(number, watchdog.Time([&] { LoadAndUse(GetParam(), input); })); },
            [&] { ParseBare(GetParam(), input); }));

        EXPECT_FALSE(IsLibraryLocked()) << "an object outlived its input";
        if (inputs <= kShortRoundInputs || number % kHeapCheckInterval == 0) {
            ASSERT_TRUE(IsHeapValid()) << "the heap is damaged";
        }
        if (const int failures = testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count();
            failures > faults) {
            faults = failures;
            underWay.Print("Fault");
            std::fprintf(stderr, "%s\n", AsLiteral(input).c_str());
            if (faults >= kMostFaults) break;
        }
    }
    tally.Print(GetParam(), seed, first, faults, leaks.PlatformLeaks());
}

}  // namespace
}  // namespace tarnel::test
