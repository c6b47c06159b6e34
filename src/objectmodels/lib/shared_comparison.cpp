#include "objectmodels/lib/shared_comparison.h"

#include <new>

namespace tarnel {
namespace {

std::atomic<std::uint64_t> lastNumber = 0;
thread_local SharedComparison* current = nullptr;

}  // namespace

SharedComparison::SharedComparison() noexcept : outermost_(current == nullptr) {
    if (!outermost_) return;
    number_ = lastNumber.fetch_add(1, std::memory_order_relaxed) + 1;
    current = this;
}

SharedComparison::~SharedComparison() {
    if (outermost_) current = nullptr;
}

SharedComparison* SharedComparison::Current() noexcept {
    return current;
}

bool SharedComparison::Keep(ComPtr<IUnknown>&& object) noexcept {
    try {
        kept_.push_back(std::move(object));
        return true;
    } catch (const std::bad_alloc&) {
        return false;
    }
}

}  // namespace tarnel
