#include "platform/com/class_factory.h"
#include "platform/com/dispatch.h"
#include "tests/support/testing.h"
#include "uvel_util/xplatlib/extended_error_info.h"

namespace tarnel::test {
namespace {

/// Stands in for the outside component.
struct ExtendedError : com::ObjectRoot, com::IDispatchImpl<IExtendedErrorInfo>, ICreateErrorInfo, IErrorInfo {
    using InterfaceMap = com::Interfaces<IExtendedErrorInfo, ICreateErrorInfo, IErrorInfo>;

    static HRESULT Keep(auto& member, auto value) { return member = std::move(value), S_OK; }

    STDMETHODIMP put_ResultCode(HRESULT value) override { return Keep(code, value); }
    STDMETHODIMP put_SourceFile(BSTR value) override { return Keep(file, Bstr(value)); }
    STDMETHODIMP put_Line(long value) override { return Keep(line, value); }
    STDMETHODIMP put_InnerError(IExtendedErrorInfo* value) override { return Keep(inner, value); }
    STDMETHODIMP SetDescription(LPOLESTR value) override { return Keep(description, Bstr(value)); }
    STDMETHODIMP GetDescription(BSTR* value) override { return Keep(*value, Bstr(description).Detach()); }

    STDMETHODIMP get_ResultCode(HRESULT*) override { return E_NOTIMPL; }
    STDMETHODIMP get_Reserved(long*) override { return E_NOTIMPL; }
    STDMETHODIMP put_Reserved(long) override { return E_NOTIMPL; }
    STDMETHODIMP get_Source(BSTR*) override { return E_NOTIMPL; }
    STDMETHODIMP put_Source(BSTR) override { return E_NOTIMPL; }
    STDMETHODIMP get_Description(BSTR*) override { return E_NOTIMPL; }
    STDMETHODIMP put_Description(BSTR) override { return E_NOTIMPL; }
    STDMETHODIMP get_SourceFile(BSTR*) override { return E_NOTIMPL; }
    STDMETHODIMP get_Line(long*) override { return E_NOTIMPL; }
    STDMETHODIMP get_InnerError(IExtendedErrorInfo**) override { return E_NOTIMPL; }
    STDMETHODIMP SetGUID(REFGUID) override { return E_NOTIMPL; }
    STDMETHODIMP SetSource(LPOLESTR) override { return E_NOTIMPL; }
    STDMETHODIMP SetHelpFile(LPOLESTR) override { return E_NOTIMPL; }
    STDMETHODIMP SetHelpContext(DWORD) override { return E_NOTIMPL; }
    STDMETHODIMP GetGUID(GUID*) override { return E_NOTIMPL; }
    STDMETHODIMP GetSource(BSTR*) override { return E_NOTIMPL; }
    STDMETHODIMP GetHelpFile(BSTR*) override { return E_NOTIMPL; }
    STDMETHODIMP GetHelpContext(DWORD*) override { return E_NOTIMPL; }

    HRESULT code = S_OK;
    Bstr description;
    Bstr file;
    long line = 0;
    ComPtr<IExtendedErrorInfo> inner;
};

constexpr HRESULT kNoSystemText = static_cast<HRESULT>(0xA0001234);

void LeaveErrorOnThread(const wchar_t* description) {
    ComPtr<ICreateErrorInfo> error;
    Check(CreateErrorInfo(error.Put()));
    Check(error->SetDescription(Bstr(description).Get()));
    Check(SetErrorInfo(0, QueryAs<IErrorInfo>(error).Get()));
}

// Comes first, before any error has found the component missing.
TEST(Errors, RecordTheirPlaceAndCauseWhenTheExtendedErrorObjectIsInstalled) {
    static constexpr com::ClassDefinition kDefinition = com::Define<ExtendedError>();
    com::ClassFactory factory(CLSID_ExtendedErrorInfo, L"ExtendedError", kDefinition);
    DWORD cookie = 0;
    ASSERT_OK(
        CoRegisterClassObject(CLSID_ExtendedErrorInfo, &factory, CLSCTX_INPROC_SERVER, REGCLS_MULTIPLEUSE, &cookie));

    // An error of our own has no cause to record.
    EXPECT_HR(Guard([] { LyError::ThrowError(E_FAIL, L"own words"); }), E_FAIL);
    ComPtr<IErrorInfo> own;
    ASSERT_OK(GetErrorInfo(0, own.Put()));
    ASSERT_TRUE(QueryAs<IExtendedErrorInfo>(own));
    EXPECT_FALSE(static_cast<ExtendedError&>(*own).inner);

    LeaveErrorOnThread(L"the callee's words");
    const long line = __LINE__ + 1;
    EXPECT_HR(Guard([] { Check(E_ACCESSDENIED); }), E_ACCESSDENIED);
    CoRevokeClassObject(cookie);

    ComPtr<IErrorInfo> reported;
    ASSERT_OK(GetErrorInfo(0, reported.Put()));
    ASSERT_TRUE(QueryAs<IExtendedErrorInfo>(reported));
    const auto& error = static_cast<ExtendedError&>(*reported);
    EXPECT_HR(error.code, E_ACCESSDENIED);
    EXPECT_EQ(error.description, L"the callee's words");
    EXPECT_EQ(error.file, L"tests/uvel_util/xplatlib/errors_test.cpp");
    EXPECT_EQ(error.line, line);

    ASSERT_TRUE(error.inner);
    EXPECT_EQ(static_cast<ExtendedError&>(*error.inner).description, L"the callee's words");
    EXPECT_EQ(static_cast<ExtendedError&>(*error.inner).line, -1);
}

TEST(Errors, ReachTheCallerAsACodeAndADescription) {
    const struct {
        void (*fail)();
        HRESULT code;
        const wchar_t* description;
    } cases[] = {
        {[] { LyError::CheckHr(kNoSystemText, L"Connection"); }, kNoSystemText,
         L"Unknown error 0xA0001234 - Connection"},
        {[] { LyError::CheckHr(MAKE_HRESULT(1, FACILITY_ITF, 0xF207), L"x"); }, MAKE_HRESULT(1, FACILITY_ITF, 0xF207),
         L"IDispatch error #61447 - x"},
        {[] { LyError::ThrowError(kNoSystemText); }, kNoSystemText, L"Unknown error 0xA0001234"},
        {[] { LyError::ThrowError(E_FAIL, L"own words"); }, E_FAIL, L"own words"},
        {[] { Check(E_FAIL); }, E_FAIL, L"earlier"},
        {[] { LyError::ThrowCode(E_INVALIDARG); }, E_INVALIDARG, nullptr},
        {[] { throw std::bad_alloc(); }, E_OUTOFMEMORY, L"earlier"},
    };
    for (const auto& [fail, code, description] : cases) {
        LeaveErrorOnThread(L"earlier");
        EXPECT_HR(Guard(fail), code);
        EXPECT_EQ(TakeErrorDescription(), description);
    }
}

TEST(Errors, NameTheModuleAndUseTheSystemsTextWithoutItsLineBreak) {
    Guard([] { LyError::ThrowError(E_OUTOFMEMORY); });
    ComPtr<IErrorInfo> error;
    ASSERT_OK(GetErrorInfo(0, error.Put()));
    EXPECT_EQ(Fetch(error, &IErrorInfo::GetSource), L"errors_test.exe");

    const std::wstring text = LyError::GetErrorMessage(LOCALE_USER_DEFAULT, ERROR_FILE_NOT_FOUND);
    EXPECT_FALSE(text.starts_with(L"Unknown error"));
    EXPECT_EQ(text.find_first_of(L"\r\n"), std::wstring::npos);
}

}  // namespace
}  // namespace tarnel::test
