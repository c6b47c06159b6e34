// The extended error object: an optional component outside the library that records more than IErrorInfo can.
#pragma once

#include <oaidl.h>

// clang-format off
MIDL_INTERFACE("B5EE33DD-D0E7-44E8-8148-322DD557CEFD") IExtendedErrorInfo : public IDispatch {
    virtual HRESULT STDMETHODCALLTYPE get_ResultCode(HRESULT* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_ResultCode(HRESULT value) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_Reserved(long* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_Reserved(long value) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_Source(BSTR* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_Source(BSTR value) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_Description(BSTR* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_Description(BSTR value) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_SourceFile(BSTR* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_SourceFile(BSTR value) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_Line(long* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_Line(long value) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_InnerError(IExtendedErrorInfo** value) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_InnerError(IExtendedErrorInfo* value) = 0;
};

__CRT_UUID_DECL(IExtendedErrorInfo, 0xB5EE33DD, 0xD0E7, 0x44E8, 0x81, 0x48, 0x32, 0x2D, 0xD5, 0x57, 0xCE, 0xFD)

inline constexpr CLSID CLSID_ExtendedErrorInfo = {
    0x810B3C2D, 0xB3F9, 0x46E6, {0x83, 0x2C, 0xC6, 0x26, 0x1C, 0x7D, 0xD7, 0x1F}};
// clang-format on
