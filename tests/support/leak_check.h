#pragma once

#include <gtest/gtest.h>
#include <ole2.h>

#include <functional>
#include <list>
#include <vector>

#include "platform/com/com_ptr.h"
#include "tests/support/patch.h"

namespace tarnel::test {

/// A function that a loaded DLL exports, or null.
template <class Function>
Function Export(HMODULE library, const char* name) {
    void* address = reinterpret_cast<void*>(GetProcAddress(library, name));
    return reinterpret_cast<Function>(address);
}

/// Whether tarnel.dll is loaded and its DllCanUnloadNow refuses.
bool IsLibraryLocked();

/// Copies tarnel.dll to a file of that name beside it, then `rounds` times loads the copy, runs `use(copy)`, expects
/// the copy to agree to unload, and unloads it. The copy must then be gone from the process.
void LoadCopiesOfTheLibrary(const wchar_t* copyName, int rounds, const std::function<void(HMODULE)>& use);

/// Fails every test that leaves an object alive, leaks a string or other task memory, or damages a heap. The ends of
/// heap blocks are guarded only where scripts/test has switched that on. Freed blocks are overwritten, so that a use
/// after free shows.
///
/// It keeps tarnel.dll loaded, so a test of unloading must load a copy of the file. Needs COM to be initialised.
class LeakCheck final : public testing::EmptyTestEventListener {
public:
    void OnTestProgramStart(const testing::UnitTest&) override;
    void OnTestStart(const testing::TestInfo&) override;
    void OnTestEnd(const testing::TestInfo&) override;
    void OnTestProgramEnd(const testing::UnitTest&) override;

private:
    /// Faults that outlast the test that caused them. Only that test is blamed.
    struct LastingFaults {
        bool programObjectAlive = false;
        bool libraryObjectAlive = false;
        bool heapDamaged = false;
    };

    static LastingFaults FindLastingFaults();

    LastingFaults before_;
    std::vector<ComPtr<ITypeLib>> typeLibraries_;
    std::list<Patch> patches_;
};

}  // namespace tarnel::test
