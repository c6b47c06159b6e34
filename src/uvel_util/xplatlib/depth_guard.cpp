#include "uvel_util/xplatlib/depth_guard.h"

#include "uvel_util/xplatlib/ly_error_x.h"

namespace tarnel {
namespace {

struct Nesting {
    int depth = 0;
    bool exceeded = false;
};

thread_local Nesting threadNesting;

[[noreturn]] void RaiseTooDeep(std::source_location where) {
    LyError::ThrowError(E_FAIL, L"The objects are nested too deeply, or one of them contains itself.", where);
}

}  // namespace

DepthGuard::DepthGuard(std::source_location where) {
    Nesting& nesting = threadNesting;
    if (nesting.depth == kMaxDepth) {
        nesting.exceeded = true;
        RaiseTooDeep(where);
    }
    ++nesting.depth;
}

DepthGuard::~DepthGuard() {
    Nesting& nesting = threadNesting;
    if (--nesting.depth == 0) nesting.exceeded = false;
}

bool DepthGuard::IsExceeded() noexcept {
    return threadNesting.exceeded;
}

void DepthGuard::RaiseIfExceeded(std::source_location where) {
    if (IsExceeded()) RaiseTooDeep(where);
}

}  // namespace tarnel
