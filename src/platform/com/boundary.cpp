/*
 * Turns the exception being handled into a COM result code, and passes on the error object of a
 * _com_error to the thread.
 */
#include "platform/com/boundary.h"

#include <comdef.h>

#include <new>
#include <stdexcept>

#include "platform/com/com_ptr.h"

namespace tarnel {
namespace {

HRESULT ReportComError(const _com_error& error) noexcept {
    // ErrorInfo() returns a reference that the caller must release, so it is attached and not
    // counted again. SetErrorInfo takes its own. A null error object clears the one that the
    // thread had before.
    SetErrorInfo(0, ComPtr<IErrorInfo>::Attach(error.ErrorInfo()).Get());
    return error.Error();
}

}  // namespace

HRESULT ReportCaughtException() noexcept {
    try {
        // Rethrowing lets one function sort out the types for all callers. Outside a catch block
        // it would end the process.
        throw;
    } catch (const _com_error& error) {
        return ReportComError(error);
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    } catch (const std::length_error&) {
        // Standard containers throw this when asked to exceed their largest size, so it is
        // reported like exhausted memory.
        return E_OUTOFMEMORY;
    } catch (...) {
        return E_FAIL;
    }
}

}  // namespace tarnel
