#include "objectmodels/tarnel/records/ikplrecordimpl.h"

#include "uvel_util/lib/ikplrecordutil.h"
#include "uvel_util/xplatlib/ly_error_x.h"

namespace tarnel {
namespace {

/// A failure as the type library's Invoke reports it: with the code, and what the thread's error object says.
HRESULT RaisedException(HRESULT code, EXCEPINFO* exception) noexcept {
    if (!exception) return DISP_E_EXCEPTION;
    ComPtr<IErrorInfo> error;
    GetErrorInfo(0, error.Put());
    *exception = LyError::ExceptionInfoOf(code, error.Get());
    return DISP_E_EXCEPTION;
}

}  // namespace

// The type library cannot be left to make this call and the result copied afterwards: it may free the result itself.
HRESULT InvokeBindItem(IKPLRecord& record, WORD flags, DISPPARAMS* arguments, VARIANT* result, EXCEPINFO* exception,
                       UINT* badArgument) noexcept {
    if (!arguments) return E_POINTER;
    if (!(flags & DISPATCH_METHOD)) return DISP_E_MEMBERNOTFOUND;
    if (arguments->cArgs != 1) return DISP_E_BADPARAMCOUNT;

    Variant index;
    UINT unwanted = 0;
    const HRESULT converted = DispGetParam(arguments, 0, VT_I4, index.Put(), badArgument ? badArgument : &unwanted);
    if (FAILED(converted)) return converted;

    const HRESULT code = Guard([&] {
        Variant copy(RecordUtil::BorrowValue(record, index.lVal));
        if (result) *result = copy.Detach();
    });
    return SUCCEEDED(code) ? S_OK : RaisedException(code, exception);
}

}  // namespace tarnel
