#pragma once

#include <windows.h>

#include <cstddef>
#include <list>

#include "tests/support/patch.h"

namespace tarnel::test {

/// Watches what a loaded DLL allocates (heap blocks, strings, arrays and task memory) by redirecting its imports, so
/// the DLL needs no hook of its own. What the system allocates on its behalf is not seen. One watch at a time.
class AllocationWatch {
public:
    /// Throws std::logic_error when no such module is loaded.
    explicit AllocationWatch(const wchar_t* moduleName = L"tarnel.dll");

    /// The allocations asked for since the watch began, a refused one included.
    std::size_t Count() const noexcept;

    /// How much the module's own heap blocks have grown since the watch began. Strings, arrays and task memory pass
    /// to other owners and are left out.
    std::ptrdiff_t LiveBytes() const noexcept;

    /// Refuses the nth allocation from now, counted from 1, and that one only. The runtime aborts when it cannot set
    /// up a thread's variables, so the thread must have run the operation, and met a failure in the DLL, before.
    void FailAllocation(std::size_t nth) noexcept;

    /// Whether the allocation named by FailAllocation has been reached.
    bool HasFailed() const noexcept;

    /// Refuses nothing from now on.
    void AdmitAll() noexcept;

private:
    std::list<Patch> patches_;
};

}  // namespace tarnel::test
