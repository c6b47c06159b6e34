#include "uvel_util/xplatlib/ly_error_x.h"

#include <atomic>
#include <cstring>
#include <cwchar>
#include <memory>
#include <optional>

#include "platform/com/bstr.h"
#include "platform/com/module_path.h"
#include "platform/ombrel/res_string.h"
#include "uvel_util/xplatlib/extended_error_info.h"

namespace tarnel::LyError {
namespace {

struct ErrorFields {
    HRESULT code = E_FAIL;
    Bstr description;
    Bstr source;
    Bstr sourceFile;
    long line = -1;
    GUID guid = GUID_NULL;
    Bstr helpFile;
    DWORD helpContext = 0;
};

std::optional<std::wstring> SystemText(LANGID language, HRESULT code) {
    wchar_t* buffer = nullptr;
    FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                   code, language, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
    if (!buffer) return std::nullopt;
    const std::unique_ptr<wchar_t, decltype(&LocalFree)> owner(buffer, LocalFree);

    std::wstring text(buffer);
    if (text.ends_with(L'\n')) text.pop_back();
    if (text.ends_with(L'\r')) text.pop_back();
    return text;
}

/// As GetErrorMessage, but codes in the range that IDispatch servers use are shown by their number within it.
std::wstring DescribeCode(HRESULT code) {
    constexpr HRESULT kFirstDispatchError = MAKE_HRESULT(SEVERITY_ERROR, FACILITY_ITF, 0x200);
    constexpr HRESULT kLastDispatchError = MAKE_HRESULT(SEVERITY_ERROR, FACILITY_ITF, 0xFFFF);
    if (code < kFirstDispatchError || code > kLastDispatchError) return GetErrorMessage(LOCALE_USER_DEFAULT, code);
    return SystemText(LANG_USER_DEFAULT, code)
        .value_or(L"IDispatch error #" + std::to_wstring(code - kFirstDispatchError));
}

ComPtr<IExtendedErrorInfo> CreateExtendedError() noexcept {
    // Looking for a class that is not installed is slow, and an error is wrapped at every level it passes.
    static std::atomic<bool> notInstalled = false;
    if (notInstalled) return nullptr;

    ComPtr<IExtendedErrorInfo> error;
    const HRESULT result =
        CoCreateInstance(CLSID_ExtendedErrorInfo, nullptr, CLSCTX_ALL, __uuidof(IExtendedErrorInfo), error.PutVoid());
    if (result == REGDB_E_CLASSNOTREG) notInstalled = true;
    return error;
}

ErrorFields ReadFields(HRESULT code, IErrorInfo& error) noexcept {
    ErrorFields fields;
    fields.code = code;
    error.GetDescription(fields.description.Put());
    error.GetGUID(&fields.guid);
    error.GetHelpContext(&fields.helpContext);
    error.GetHelpFile(fields.helpFile.Put());
    error.GetSource(fields.source.Put());
    return fields;
}

/// Null when no error object can be had at all. Setters that fail are passed over: half an error is better than none.
ComPtr<IErrorInfo> CreateErrorInfo(const ErrorFields& fields, IErrorInfo* inner) noexcept {
    const ComPtr<IExtendedErrorInfo> extended = CreateExtendedError();
    ComPtr<ICreateErrorInfo> error = QueryAs<ICreateErrorInfo>(extended);
    if (!error && FAILED(::CreateErrorInfo(error.Put()))) return nullptr;

    if (extended) {
        extended->put_ResultCode(fields.code);
        extended->put_Source(fields.source.Get());
        extended->put_Description(fields.description.Get());
        extended->put_SourceFile(fields.sourceFile.Get());
        extended->put_Line(fields.line);
        if (inner) {
            auto cause = QueryAs<IExtendedErrorInfo>(inner);
            if (!cause) cause = QueryAs<IExtendedErrorInfo>(CreateErrorInfo(ReadFields(fields.code, *inner), nullptr));
            extended->put_InnerError(cause.Get());
        }
    }
    error->SetDescription(fields.description.Get());
    error->SetSource(fields.source.Get());
    error->SetGUID(fields.guid);
    error->SetHelpContext(fields.helpContext);
    error->SetHelpFile(fields.helpFile.Get());
    return QueryAs<IErrorInfo>(error);
}

std::wstring GetModuleFileTitle() {
    const std::wstring path = com::ModulePath();
    return path.substr(path.find_last_of(L'\\') + 1);
}

ComPtr<IErrorInfo> CreateErrorInfoForHr(HRESULT code, Bstr description, Location where, IErrorInfo* inner) {
    const std::string_view file = where.file_name();
    ErrorFields fields;
    fields.code = code;
    fields.description = std::move(description);
    fields.source = Bstr(GetModuleFileTitle());
    fields.sourceFile = Bstr(std::wstring(file.begin(), file.end()));
    fields.line = static_cast<long>(where.line());
    return CreateErrorInfo(fields, inner);
}

}  // namespace

std::wstring GetErrorMessage(LCID locale, HRESULT code) {
    if (auto text = SystemText(LANGIDFROMLCID(locale), code)) return *text;
    if (auto text = SystemText(LANG_USER_DEFAULT, code)) return *text;

    wchar_t text[32];
    std::swprintf(text, std::size(text), L"Unknown error 0x%0lX", code);
    return text;
}

_com_error GetCalleeErrorInfo(HRESULT result) noexcept {
    ComPtr<IErrorInfo> error;
    if (FAILED(result)) GetErrorInfo(0, error.Put());
    return {result, error.Detach()};
}

EXCEPINFO ExceptionInfoOf(HRESULT code, IErrorInfo* error) noexcept {
    EXCEPINFO exception{};
    exception.scode = code;
    if (!error) return exception;
    error->GetSource(&exception.bstrSource);
    error->GetDescription(&exception.bstrDescription);
    error->GetHelpFile(&exception.bstrHelpFile);
    error->GetHelpContext(&exception.dwHelpContext);
    return exception;
}

void ThrowError(HRESULT code, const wchar_t* description, Location where) {
    Bstr text = description ? Bstr(description) : Bstr(GetErrorMessage(LOCALE_USER_DEFAULT, code));
    throw _com_error(code, CreateErrorInfoForHr(code, std::move(text), where, nullptr).Detach());
}

void ThrowErrorAt(const _com_error& error, Location where) {
    const auto inner = ComPtr<IErrorInfo>::Attach(error.ErrorInfo());
    Bstr description;
    if (inner) {
        inner->GetDescription(description.Put());
    } else {
        description = Bstr(DescribeCode(error.Error()));
    }
    ComPtr<IErrorInfo> wrapped = CreateErrorInfoForHr(error.Error(), std::move(description), where, inner.Get());
    if (!wrapped) wrapped = inner;
    throw _com_error(error.Error(), wrapped.Detach());
}

void ThrowCode(HRESULT code) {
    throw _com_error(code);
}

void CheckHr(HRESULT result, const wchar_t* context, Location where) {
    if (SUCCEEDED(result)) return;
    const std::wstring message =
        (Ombrel201::SResString(L"%1 - %2") << DescribeCode(result) << TextOf(context)).ToString();
    ThrowError(result, message.c_str(), where);
}

}  // namespace tarnel::LyError
