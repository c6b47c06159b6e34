#include "objectmodels/tarnel/records/ikplrecordimpl.h"

#include "uvel_util/lib/ikplrecordutil.h"

namespace tarnel {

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
    if (SUCCEEDED(code)) return S_OK;
    if (exception) {
        *exception = EXCEPINFO{};
        exception->scode = code;
    }
    return DISP_E_EXCEPTION;
}

}  // namespace tarnel
