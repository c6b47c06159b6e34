#include "uvel_util/xplatlib/depth_guard.h"

#include "uvel_util/xplatlib/ly_error_x.h"

namespace tarnel {

struct DepthGuard::Nesting {
    int depth = 0;
    bool exceeded = false;
};

namespace {

[[noreturn]] void RaiseTooDeep(std::source_location where) {
    LyError::ThrowError(E_FAIL, L"The objects are nested too deeply, or one of them contains itself.", where);
}

}  // namespace

DepthGuard::Nesting& DepthGuard::ThreadNesting() noexcept {
    thread_local Nesting nesting;
    return nesting;
}

DepthGuard::DepthGuard(std::source_location where) : nesting_(ThreadNesting()) {
    if (nesting_.depth == kMaxDepth) {
        nesting_.exceeded = true;
        RaiseTooDeep(where);
    }
    ++nesting_.depth;
}

DepthGuard::~DepthGuard() {
    if (--nesting_.depth == 0) nesting_.exceeded = false;
}

bool DepthGuard::IsExceeded() noexcept {
    return ThreadNesting().exceeded;
}

void DepthGuard::RaiseIfExceeded(std::source_location where) {
    if (IsExceeded()) RaiseTooDeep(where);
}

}  // namespace tarnel
