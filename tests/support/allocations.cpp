#include "tests/support/allocations.h"

#include <malloc.h>
#include <ole2.h>

#include <atomic>
#include <stdexcept>
#include <string_view>

namespace tarnel::test {
namespace {

std::atomic<std::size_t> count = 0;
std::atomic<std::size_t> countToFail = 0;
std::atomic<std::ptrdiff_t> liveBytes = 0;

bool Admit() noexcept {
    return ++count != countToFail;
}

std::ptrdiff_t SizeOf(void* block) noexcept {
    return block ? static_cast<std::ptrdiff_t>(_msize(block)) : 0;
}

void* Record(void* block) noexcept {
    liveBytes += SizeOf(block);
    return block;
}

void* Malloc(std::size_t size) {
    return Admit() ? Record(malloc(size)) : nullptr;
}

void* Calloc(std::size_t elements, std::size_t size) {
    return Admit() ? Record(calloc(elements, size)) : nullptr;
}

void* Realloc(void* block, std::size_t size) {
    if (!Admit()) return nullptr;
    const std::ptrdiff_t oldSize = SizeOf(block);
    void* moved = realloc(block, size);
    if (moved || size == 0) liveBytes -= oldSize;
    return Record(moved);
}

void Free(void* block) {
    liveBytes -= SizeOf(block);
    free(block);
}

template <auto& Allocate, class... Arguments>
void* Counted(Arguments... arguments) {
    return Admit() ? Allocate(arguments...) : nullptr;
}

}  // namespace

AllocationWatch::AllocationWatch(const wchar_t* moduleName) {
    const HMODULE module = GetModuleHandleW(moduleName);
    if (!module) throw std::logic_error("the module to watch is not loaded");
    count = 0;
    countToFail = 0;
    liveBytes = 0;

    const auto redirect = [&](std::string_view name, auto* replacement) {
        if (void** entry = FindImport(module, name)) patches_.emplace_back(entry, replacement);
    };
    redirect("malloc", Malloc);
    redirect("calloc", Calloc);
    redirect("realloc", Realloc);
    redirect("free", Free);
    redirect("CoTaskMemAlloc", Counted<CoTaskMemAlloc, SIZE_T>);
    redirect("SysAllocString", Counted<SysAllocString, const OLECHAR*>);
    redirect("SysAllocStringLen", Counted<SysAllocStringLen, const OLECHAR*, UINT>);
    redirect("SysAllocStringByteLen", Counted<SysAllocStringByteLen, LPCSTR, UINT>);
    redirect("SafeArrayCreate", Counted<SafeArrayCreate, VARTYPE, UINT, SAFEARRAYBOUND*>);
    redirect("SafeArrayCreateVector", Counted<SafeArrayCreateVector, VARTYPE, LONG, ULONG>);
}

std::size_t AllocationWatch::Count() const noexcept {
    return count;
}

std::ptrdiff_t AllocationWatch::LiveBytes() const noexcept {
    return liveBytes;
}

void AllocationWatch::FailAllocation(std::size_t nth) noexcept {
    countToFail = count + nth;
}

bool AllocationWatch::HasFailed() const noexcept {
    return countToFail != 0 && count >= countToFail;
}

void AllocationWatch::AdmitAll() noexcept {
    countToFail = 0;
}

}  // namespace tarnel::test
