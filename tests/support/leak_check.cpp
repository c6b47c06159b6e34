/*
 * Compares the process before and after each test and adds a failure to a test that left it worse.
 * OnTestProgramStart first loads what stays for the whole run, then starts recording task memory
 * and redirects HeapFree. OnTestStart takes the baseline in before_ and empties the record, and
 * OnTestEnd checks against both. LoadCopiesOfTheLibrary lets a test see the DLL unload although
 * the listener holds the original.
 */
#include "tests/support/leak_check.h"

#include <malloc.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <span>

#include "platform/com/object.h"
#include "tarnel.h"
#include "tests/support/task_memory.h"

namespace tarnel::test {
namespace {

constexpr const wchar_t* kLibrary = L"tarnel.dll";

/// The type libraries that tarnel.dll loads on first use and then keeps, with all their strings.
std::vector<ComPtr<ITypeLib>> LoadTypeLibraries() {
    std::vector<ComPtr<ITypeLib>> libraries;
    LoadRegTypeLib(LIBID_BrimvaleReportsTarnelLib, 1, 0, LOCALE_NEUTRAL, libraries.emplace_back().Put());
    for (const wchar_t* file : {kLibrary, L"stdole2.tlb"}) {
        LoadTypeLibEx(file, REGKIND_NONE, libraries.emplace_back().Put());
    }
    return libraries;
}

/// The heap can do this itself, but Wine's then refills all adjoining free space as well, in quadratic time.
BOOL WINAPI OverwriteAndFree(HANDLE heap, DWORD flags, void* block) {
    constexpr SIZE_T kNoBlock = ~SIZE_T{0};
    // HeapSize gives ~0 for a block it cannot measure, and null is given the same value, so both
    // skip the overwriting and reach HeapFree unchanged.
    if (const SIZE_T size = block ? HeapSize(heap, 0, block) : kNoBlock; size != kNoBlock)
        std::memset(block, 0xFE, size);
    return HeapFree(heap, flags, block);
}

bool AreHeapsValid() {
    return HeapValidate(GetProcessHeap(), 0, nullptr) &&
           HeapValidate(reinterpret_cast<HANDLE>(_get_heap_handle()), 0, nullptr);
}

void ReportLeakedTaskMemory() {
    constexpr std::size_t kMostShown = 10;
    const std::vector<std::string> leaks = TakeLiveTaskMemory();
    if (leaks.empty()) return;

    testing::Message list;
    // first() requires a count within the span, hence the minimum: 25 leaks list ten lines, 3
    // leaks list three, and the message states the full number either way.
    for (const std::string& leak : std::span(leaks).first(std::min(leaks.size(), kMostShown))) {
        list << "\n  " << leak;
    }
    ADD_FAILURE() << "The test leaked " << leaks.size() << " block(s) of task memory:" << list;
}

}  // namespace

bool IsLibraryLocked() {
    const HMODULE library = GetModuleHandleW(kLibrary);
    return library && Export<LPFNCANUNLOADNOW>(library, "DllCanUnloadNow")() != S_OK;
}

void LoadCopiesOfTheLibrary(const wchar_t* copyName, int rounds, const std::function<void(HMODULE)>& use) {
    wchar_t path[MAX_PATH];
    GetModuleFileNameW(GetModuleHandleW(kLibrary), path, MAX_PATH);
    const std::filesystem::path copy = std::filesystem::path(path).replace_filename(copyName);
    ASSERT_TRUE(CopyFileW(path, copy.c_str(), FALSE));
    // A fatal assertion inside `use` only returns from `use`, so the loop asks for one before it
    // starts another round.
    for (int round = 0; round < rounds && !testing::Test::HasFatalFailure(); ++round) {
        const HMODULE library = LoadLibraryW(copy.c_str());
        ASSERT_TRUE(library);
        use(library);
        EXPECT_EQ(Export<LPFNCANUNLOADNOW>(library, "DllCanUnloadNow")(), S_OK);
        FreeLibrary(library);
        ASSERT_FALSE(GetModuleHandleW(copy.c_str()));
    }
    DeleteFileW(copy.c_str());
}

void LeakCheck::OnTestProgramStart(const testing::UnitTest&) {
    // The DLL's constant strings last as long as it is loaded; they must not be laid to the first test that uses it.
    LoadLibraryW(kLibrary);
    // Loaded before the recording starts, so that the strings of the type libraries are not in the
    // record.
    typeLibraries_ = LoadTypeLibraries();
    WatchTaskMemory();
    for (const wchar_t* allocator : {L"msvcrt.dll", L"combase.dll"}) {
        if (void** entry = FindImport(GetModuleHandleW(allocator), "HeapFree"))
            patches_.emplace_back(entry, OverwriteAndFree);
    }
}

void LeakCheck::OnTestStart(const testing::TestInfo&) {
    before_ = FindLastingFaults();
    // The result is dropped on purpose: blocks allocated between two tests are not charged to the
    // next one.
    TakeLiveTaskMemory();
}

void LeakCheck::OnTestEnd(const testing::TestInfo&) {
    // The thread's error object, with its strings, could otherwise pass for a leak.
    SetErrorInfo(0, nullptr);
    const LastingFaults after = FindLastingFaults();
    if (after.programObjectAlive && !before_.programObjectAlive) {
        ADD_FAILURE() << "The test left an object of the test program alive.";
    }
    if (after.libraryObjectAlive && !before_.libraryObjectAlive) {
        ADD_FAILURE() << "The test left an object of tarnel.dll alive.";
    }
    if (after.heapDamaged && !before_.heapDamaged) ADD_FAILURE() << "The test damaged the heap.";
    ReportLeakedTaskMemory();
}

void LeakCheck::OnTestProgramEnd(const testing::UnitTest&) {
    // Done while COM is still initialised: main calls CoUninitialize after RUN_ALL_TESTS returns,
    // and the type libraries must be released before that.
    patches_.clear();
    typeLibraries_.clear();
}

LeakCheck::LastingFaults LeakCheck::FindLastingFaults() {
    return {com::IsModuleLocked(), IsLibraryLocked(), !AreHeapsValid()};
}

}  // namespace tarnel::test
