// Eight threads at once, each with documents of its own, in either kind of apartment: the library's shared state
// (names, tag maps, serializers, the object map, the string table, the caches) must give each what one thread gets.

#include <algorithm>
#include <thread>
#include <vector>

#include "host/persistence.h"
#include "tests/robustness/samples.h"
#include "tests/support/leak_check.h"

namespace tarnel::test {
namespace {

constexpr int kThreads = 8;
constexpr int kRounds = 5;

struct Saved {
    std::wstring dom;
    std::wstring streamed;
    std::wstring rowset;
    bool loadsEqual = true;

    friend bool operator==(const Saved&, const Saved&) = default;
};

Saved SaveAll(IUnknown* document, const ComPtr<IKPLRowset>& rowset) {
    return {host::XmlOf(host::SaveToDom(document, host::NewContext(ztPersistContentReferences).Get()).Get()),
            host::WriteXml(document), std::wstring(Fetch(rowset, &IKPLRowset::get_XMLData).View())};
}

/// Runs `work` on eight threads at once, in the kind of apartment given, and gives each one's result code.
template <class Work>
std::vector<HRESULT> OnEightThreads(const Work& work, COINIT apartment) {
    std::vector<HRESULT> outcomes(kThreads, E_PENDING);
    std::vector<std::jthread> threads;
    threads.reserve(kThreads);
    for (int thread = 0; thread < kThreads; ++thread) {
        threads.emplace_back([&, thread] {
            outcomes[thread] = CoInitializeEx(nullptr, apartment);
            if (FAILED(outcomes[thread])) return;
            outcomes[thread] = Guard([&] { work(thread); });
            CoUninitialize();
        });
    }
    threads.clear();
    return outcomes;
}

/// What a thread of a report server does: builds a document, clones it, saves it both ways, loads each save into a
/// new document, and saves that again.
std::vector<Saved> Work() {
    std::vector<Saved> results;
    for (int round = 0; round < kRounds; ++round) {
        const auto document = Require<IKPLObject>(SampleDocument().Get());
        const auto clone = CloneOf(document);
        const Saved saved = SaveAll(clone.Get(), SampleRowset());
        results.push_back(saved);

        const auto fromDom = Require<IKPLObject>(CreateLike(document.Get()).Get());
        host::LoadFromDom(fromDom.Get(), host::ParseDocument(saved.dom).Get(), host::NewContext().Get());
        const auto fromStream = Require<IKPLObject>(CreateLike(document.Get()).Get());
        host::ReadXml(fromStream.Get(), saved.streamed);
        const auto rowset = Create<IKPLRowset>(CLSID_Rowset);
        Check(rowset->put_XMLData(Bstr(saved.rowset).Get()));
        results.push_back(SaveAll(fromDom.Get(), rowset));
        results.push_back(SaveAll(fromStream.Get(), rowset));
        results.back().loadsEqual = Equal(document, fromDom) && Equal(fromStream, document);
    }
    return results;
}

class Threads : public testing::TestWithParam<COINIT> {};

INSTANTIATE_TEST_SUITE_P(EitherApartment, Threads, testing::Values(COINIT_APARTMENTTHREADED, COINIT_MULTITHREADED),
                         [](const auto& info) { return info.param == COINIT_MULTITHREADED ? "Free" : "Single"; });

TEST_P(Threads, BuildCloneSaveAndLoadAsOneThreadDoes) {
    const std::vector<Saved> alone = Work();
    ASSERT_EQ(alone.size(), 3U * kRounds);
    EXPECT_TRUE(std::ranges::all_of(alone, &Saved::loadsEqual));

    std::vector<std::vector<Saved>> results(kThreads);
    const std::vector<HRESULT> outcomes = OnEightThreads([&](int thread) { results[thread] = Work(); }, GetParam());
    for (int thread = 0; thread < kThreads; ++thread) {
        EXPECT_OK(outcomes[thread]) << "thread " << thread;
        EXPECT_TRUE(results[thread] == alone) << "thread " << thread;
    }
}

// The threads share the document and each compares it with a copy of its own, where every other thread's copy shows
// another column first. Comparisons of one document at once must not take each other's findings.
TEST_P(Threads, CompareOneDocumentAtOnceAndEachGetItsOwnAnswer) {
    const auto document = SampleDocument();
    std::vector<ComPtr<IKPLDocument>> copies;
    for (int thread = 0; thread < kThreads; ++thread) {
        copies.push_back(CloneOf(Require<IKPLDocument>(document.Get())));
        if (thread % 2 == 0) continue;
        const auto copy = Require<IKPLDataDocument>(copies.back().Get());
        const auto shown =
            Fetch(Fetch(copy, &IKPLDataDocument::get_DataDefinition), &IKPLDataDefinition::get_ResultFields);
        Check(shown->put_Item(0, Fetch(shown, &IKPLFields::get_Item, 1).Get()));
    }
    const std::vector<HRESULT> outcomes = OnEightThreads(
        [&](int thread) {
            for (int round = 0; round < 20 * kRounds; ++round) {
                if (Fetch(document, &IKPLDocument::Equals, copies[thread].Get()) != (thread % 2 == 0)) Check(E_FAIL);
            }
        },
        GetParam());
    EXPECT_EQ(outcomes, std::vector<HRESULT>(kThreads, S_OK));
}

// A copy of the file, since the test program keeps the library itself loaded. Threads of both kinds have used it,
// met a failure in it and ended before it goes.
TEST_P(Threads, LeaveNothingThatKeepsTheLibraryFromUnloading) {
    LoadCopiesOfTheLibrary(L"tarnel_threads.dll", 10, [&](HMODULE library) {
        const auto getClassObject = Export<LPFNGETCLASSOBJECT>(library, "DllGetClassObject");
        const std::vector<HRESULT> outcomes = OnEightThreads(
            [&](int) {
                ComPtr<IClassFactory> factory;
                Check(getClassObject(CLSID_PropertyBag, IID_IClassFactory, factory.PutVoid()));
                ComPtr<IKPLPropertyBag> bag;
                Check(factory->CreateInstance(nullptr, IID_IKPLPropertyBag, bag.PutVoid()));
                Check(bag->FromString(L"a=1,b=\"x,y\""_b));
                if (!Equal(bag, CloneOf(bag))) Check(E_FAIL);
                if (bag->put_Item(L"a"_b, Variant::Zeroed(VT_NULL)) != E_INVALIDARG) Check(E_FAIL);
            },
            GetParam());
        EXPECT_EQ(outcomes, std::vector<HRESULT>(kThreads, S_OK));
    });
}

}  // namespace
}  // namespace tarnel::test
