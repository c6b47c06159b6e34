#pragma once

#include <source_location>

namespace tarnel {

/// Counts how many objects deep the calling thread is in a recursive operation (copy, compare, save, load, name
/// building, ...), so that a cyclic or absurdly deep graph fails with E_FAIL before it overflows the stack.
class DepthGuard {
public:
    static constexpr int kMaxDepth = 256;

    explicit DepthGuard(std::source_location where = std::source_location::current());
    ~DepthGuard();

    DepthGuard(const DepthGuard&) = delete;
    DepthGuard& operator=(const DepthGuard&) = delete;

    /// Whether the operation under way has hit the limit.
    static bool IsExceeded() noexcept;

    /// Raises E_FAIL if it has. For callers that otherwise forgive a failing call.
    static void RaiseIfExceeded(std::source_location where = std::source_location::current());

private:
    struct Nesting;
    static Nesting& ThreadNesting() noexcept;

    Nesting& nesting_;  // The calling thread's, found once: with MinGW each reach of a thread_local is a library call.
};

}  // namespace tarnel
