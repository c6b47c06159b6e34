// What one comparison has found, so that an object that a document reaches from several places (a database field
// that is also a result field, a sort's field and a filter's field) is compared once.
#pragma once

#include <ole2.h>

#include <atomic>
#include <cstdint>
#include <vector>

#include "platform/com/com_ptr.h"

namespace tarnel {

/// Open while a class whose members share objects compares itself, unless an outer comparison on the thread is open.
/// The objects do not change meanwhile, so a pair found equal stays equal until it closes. It keeps each object that
/// was found equal alive, so that no other can take its address: a view may hand out a new object at each call.
class SharedComparison {
public:
    SharedComparison() noexcept;
    ~SharedComparison();

    SharedComparison(const SharedComparison&) = delete;
    SharedComparison& operator=(const SharedComparison&) = delete;

    /// The comparison open on this thread, or null.
    static SharedComparison* Current() noexcept;

    /// Unique in the process.
    std::uint64_t Number() const noexcept { return number_; }

    /// Keeps `object` until the comparison closes; false if it cannot.
    bool Keep(ComPtr<IUnknown>&& object) noexcept;

private:
    bool outermost_;
    std::uint64_t number_ = 0;
    std::vector<ComPtr<IUnknown>> kept_;
};

/// Kept by an object that documents share: whom it last found equal, and in which comparison. Only a pair found equal
/// is kept, because an unequal one ends the comparison or is a search's miss. Threads that compare the object at once
/// do not mix their notes: a note is written by one thread at a time, while its number says so, and a reader takes it
/// only if the number was the same before and after.
class LastFoundEqual {
public:
    /// Whether this object found `other`, an identity, equal in `comparison`.
    bool Holds(const SharedComparison& comparison, const IUnknown* other) const noexcept {
        const std::uint64_t before = number_.load(std::memory_order_acquire);
        const IUnknown* noted = other_.load(std::memory_order_relaxed);
        std::atomic_thread_fence(std::memory_order_acquire);
        return before == comparison.Number() && noted == other && number_.load(std::memory_order_relaxed) == before;
    }

    /// Notes that this object equals `other`, which the comparison keeps alive. A thread that finds another writing
    /// leaves the note to it.
    void Note(SharedComparison& comparison, ComPtr<IUnknown>&& other) noexcept {
        std::uint64_t number = number_.load(std::memory_order_relaxed);
        if (number == kWriting || !number_.compare_exchange_strong(number, kWriting, std::memory_order_acquire)) return;
        const IUnknown* identity = other.Get();
        const bool kept = comparison.Keep(std::move(other));
        if (kept) other_.store(identity, std::memory_order_relaxed);
        number_.store(kept ? comparison.Number() : 0, std::memory_order_release);
    }

private:
    static constexpr std::uint64_t kWriting = ~std::uint64_t{0};

    std::atomic<std::uint64_t> number_ = 0;
    std::atomic<const IUnknown*> other_ = nullptr;
};

}  // namespace tarnel
