// Inside the library a failure is an exception; at a COM method it becomes a result code and an error object.
#pragma once

#include <ole2.h>

#include <type_traits>

namespace tarnel {

/// Within a catch block: hands the exception's error object, if it is a _com_error, to the thread, and gives its
/// result code. Exhausted memory is E_OUTOFMEMORY and anything else E_FAIL.
HRESULT ReportCaughtException() noexcept;

/// Runs the body of a COM method. The body returns a result code, or nothing for S_OK.
template <class Body>
HRESULT Guard(Body&& body) noexcept {
    try {
        if constexpr (std::is_void_v<std::invoke_result_t<Body>>) {
            body();
            return S_OK;
        } else {
            return body();
        }
    } catch (...) {
        return ReportCaughtException();
    }
}

/// Runs a COM method that hands out one string, interface or VARIANT: E_POINTER without `out`, which is emptied first
/// and on success takes over the Bstr, ComPtr or Variant that `produce` returns.
template <class Out, class Produce>
HRESULT HandOut(Out* out, Produce&& produce) noexcept {
    if (!out) return E_POINTER;
    *out = Out{};
    return Guard([&] { *out = produce().Detach(); });
}

}  // namespace tarnel
