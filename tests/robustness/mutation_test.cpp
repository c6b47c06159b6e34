// Damaged inputs of every kind that a caller passes as text. Each must give a result code and leave an object that
// can still be used and released, with no crash, no hang and no damage to the heap.
//
// CTest runs a short round. For a long one, say how many inputs of each kind, and optionally the seed and the first
// input:  TARNEL_MUTATIONS=125000 TARNEL_MUTATION_SEED=7 TARNEL_MUTATION_FIRST=0 mutation_test.exe
// A fault names its kind and input number; TARNEL_MUTATION_SHOW=1 prints each input before it runs, and 2 the seeds
// as well.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

#include "tests/objectmodels/tarnel/object_map.h"
#include "tests/robustness/damaged_input.h"
#include "tests/robustness/mutator.h"
#include "tests/support/leak_check.h"

namespace tarnel::test {
namespace {

constexpr std::uint64_t kShortRoundInputs = 250;
constexpr std::uint64_t kDefaultSeed = 20261229;
constexpr auto kLongestInput = std::chrono::seconds(30);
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
    std::atomic<std::uint64_t> done = 0;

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

/// Ends the program when one input takes too long, which is a hang as far as a server is concerned.
class Watchdog {
public:
    Watchdog()
        : thread_([this] {
              std::unique_lock lock(mutex_);
              for (std::uint64_t seen = ~0ULL; !stopping_; seen = underWay.done) {
                  if (!wake_.wait_for(lock, kLongestInput, [&] { return stopping_ || underWay.done != seen; })) {
                      underWay.Print("Hang");
                      TerminateProcess(GetCurrentProcess(), 3);
                  }
              }
          }) {}

    ~Watchdog() {
        {
            const std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_one();
        thread_.join();
    }

    void Pet() { wake_.notify_one(); }

private:
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stopping_ = false;
    std::thread thread_;
};

/// The input as the text of a C++ literal, L"...", so that it can be kept as a case.
std::string AsLiteral(const std::wstring& input) {
    std::string literal = "L\"";
    for (const wchar_t character : input) {
        if (character == L'"' || character == L'\\') {
            literal += '\\';
            literal += static_cast<char>(character);
        } else if (character >= 0x20 && character < 0x7F) {
            literal += static_cast<char>(character);
        } else {
            char escape[16];
            std::snprintf(escape, sizeof escape, "\\x%04X\"L\"", static_cast<unsigned>(character));
            literal += escape;
        }
    }
    return literal + "\"";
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
    Watchdog watchdog;
    int faults = 0;
    for (std::uint64_t number = first; number < first + inputs; ++number) {
        underWay.number = number;
        Mutator mutator(vocabulary, seed, number);
        const std::wstring input = mutator.Damage(seeds[number % seeds.size()]);
        if (show > 0)
            std::fprintf(stderr, "%llu: %s\n", static_cast<unsigned long long>(number), AsLiteral(input).c_str());

        LoadAndUse(GetParam(), input);
        SetErrorInfo(0, nullptr);

        EXPECT_FALSE(IsLibraryLocked()) << "an object outlived its input";
        if (inputs <= kShortRoundInputs || number % kHeapCheckInterval == 0) {
            ASSERT_TRUE(IsHeapValid()) << "the heap is damaged";
        }
        if (const int failures = testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count();
            failures > faults) {
            faults = failures;
            underWay.Print("Fault");
            std::fprintf(stderr, "%s\n", AsLiteral(input).c_str());
            if (faults >= kMostFaults) return;
        }
        ++underWay.done;
        watchdog.Pet();
    }
}

}  // namespace
}  // namespace tarnel::test
