#include "tests/support/task_memory.h"

#include <gtest/gtest.h>
#include <ole2.h>

#include <cstddef>
#include <mutex>
#include <stdexcept>
#include <unordered_map>

#include "platform/com/bstr.h"
#include "platform/com/com_ptr.h"
#include "tests/support/patch.h"

extern "C" void WINAPI SetOaNoCache();

namespace tarnel::test {
namespace {

/// Stands in the allocator's own method table. IMallocSpy would do the same, but Wine searches a list of all spied
/// blocks on every call, which makes a test that holds many strings quadratic.
class Recorder {
public:
    explicit Recorder(void** methods)
        : alloc_(methods + kAllocSlot, Alloc),
          realloc_(methods + kAllocSlot + 1, Realloc),
          free_(methods + kAllocSlot + 2, Free) {}

    std::unordered_map<void*, SIZE_T> TakeBlocks() {
        const std::lock_guard lock(mutex_);
        return std::exchange(blocks_, {});
    }

    /// Never destroyed: the system's DLLs free their blocks after the program's own objects are gone.
    static inline Recorder* instance = nullptr;

private:
    static constexpr int kAllocSlot = 3;

    static void* WINAPI Alloc(IMalloc* allocator, SIZE_T size) {
        void* block = instance->alloc_.Original<decltype(Alloc)>()(allocator, size);
        const std::lock_guard lock(instance->mutex_);
        if (block) instance->blocks_[block] = size;
        return block;
    }

    static void* WINAPI Realloc(IMalloc* allocator, void* block, SIZE_T size) {
        const std::lock_guard lock(instance->mutex_);
        void* moved = instance->realloc_.Original<decltype(Realloc)>()(allocator, block, size);
        if (moved || size == 0) instance->blocks_.erase(block);
        if (moved) instance->blocks_[moved] = size;
        return moved;
    }

    static void WINAPI Free(IMalloc* allocator, void* block) {
        const std::lock_guard lock(instance->mutex_);
        instance->blocks_.erase(block);
        instance->free_.Original<decltype(Free)>()(allocator, block);
    }

    std::recursive_mutex mutex_;
    std::unordered_map<void*, SIZE_T> blocks_;
    Patch alloc_;
    Patch realloc_;
    Patch free_;
};

/// The text of a block that is laid out like a BSTR, else its size.
std::string Describe(const void* block, SIZE_T size) {
    struct StringBlock {
        DWORD padding;
        DWORD bytes;
        wchar_t text[1];
    };
    constexpr SIZE_T kShownLength = 60;
    constexpr SIZE_T kMostSlack = 32;

    const auto* string = static_cast<const StringBlock*>(block);
    if (size < sizeof(StringBlock) || size - sizeof(StringBlock) + sizeof(wchar_t) - string->bytes > kMostSlack) {
        return "a block of " + std::to_string(size) + " bytes";
    }
    const SIZE_T length = std::min<SIZE_T>(string->bytes / sizeof(wchar_t), kShownLength);
    return "the string " + testing::PrintToString(std::wstring(string->text, length));
}

}  // namespace

void WatchTaskMemory() {
    // A freed string would otherwise stay allocated, in OLE Automation's cache.
    SetOaNoCache();
    ComPtr<IMalloc> allocator;
    CoGetMalloc(1, allocator.Put());
    Recorder::instance = new Recorder(*reinterpret_cast<void***>(allocator.Get()));

    const Bstr kept(L"kept");
    (void)Bstr(L"freed");
    if (TakeLiveTaskMemory().size() != 1) throw std::runtime_error("strings cannot be watched on this system");
}

std::vector<LiveBlock> TakeLiveTaskMemoryBlocks() {
    std::vector<LiveBlock> live;
    for (const auto& [block, size] : Recorder::instance->TakeBlocks()) {
        live.push_back({size, Describe(block, size)});
    }
    return live;
}

std::vector<std::string> TakeLiveTaskMemory() {
    std::vector<std::string> descriptions;
    for (LiveBlock& block : TakeLiveTaskMemoryBlocks()) {
        descriptions.push_back(std::move(block.description));
    }
    return descriptions;
}

}  // namespace tarnel::test
