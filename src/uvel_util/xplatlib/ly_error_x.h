// Raising failures. Each function throws a _com_error, which Guard turns back into a result code and an error object.
#pragma once

#include <comdef.h>

#include <source_location>
#include <string>

#include "platform/com/com_ptr.h"

namespace tarnel::LyError {

using Location = std::source_location;

/// The system's text for a result code, or "Unknown error 0x...".
std::wstring GetErrorMessage(LCID locale, HRESULT code);

/// The exception for a call that has just failed, holding the error object that the callee left on the thread.
_com_error GetCalleeErrorInfo(HRESULT result) noexcept;

/// A failure as IDispatch::Invoke and IErrorLog report it: the code, and the texts of `error` if there is one. The
/// caller owns the texts.
EXCEPINFO ExceptionInfoOf(HRESULT code, IErrorInfo* error) noexcept;

/// Raises a new error. Without a description it has the system's text for the code.
[[noreturn]] void ThrowError(HRESULT code, const wchar_t* description = nullptr, Location where = Location::current());

/// Raises `error` again with its code and description, recording where it was observed.
[[noreturn]] void ThrowErrorAt(const _com_error& error, Location where = Location::current());

/// Raises a code alone: the caller finds no error object on its thread.
[[noreturn]] void ThrowCode(HRESULT code);

/// Passes on the failure of a call, with the callee's description. Returns a success code.
inline HRESULT Check(HRESULT result, Location where = Location::current()) {
    if (FAILED(result)) ThrowErrorAt(GetCalleeErrorInfo(result), where);
    return result;
}

/// For a caller that takes a failed call as an answer, such as "unequal": exhausted memory is no answer, and is passed
/// on as by Check. Returns the result otherwise.
inline HRESULT CheckMemory(HRESULT result, Location where = Location::current()) {
    return result == E_OUTOFMEMORY ? Check(result, where) : result;
}

/// Raises a failure with the description "<system text> - <context>".
void CheckHr(HRESULT result, const wchar_t* context, Location where = Location::current());

}  // namespace tarnel::LyError

namespace tarnel {

using LyError::Check;

/// The `Interface` of an object that must have it; null for a null object.
template <class Interface>
ComPtr<Interface> Require(IUnknown* object, LyError::Location where = LyError::Location::current()) {
    ComPtr<Interface> answer;
    if (object) Check(object->QueryInterface(__uuidof(Interface), answer.PutVoid()), where);
    return answer;
}

}  // namespace tarnel
