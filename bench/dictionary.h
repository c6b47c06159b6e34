// The opening slots of Scripting.Dictionary's interface, for which MinGW has no header.
#pragma once

#include <oaidl.h>

// clang-format off
MIDL_INTERFACE("42C642C1-97E1-11CF-978F-00A02463E06F") IDictionary : public IDispatch {
    virtual HRESULT STDMETHODCALLTYPE putref_Item(VARIANT* key, VARIANT* item) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_Item(VARIANT* key, VARIANT* item) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_Item(VARIANT* key, VARIANT* item) = 0;
    virtual HRESULT STDMETHODCALLTYPE Add(VARIANT* key, VARIANT* item) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_Count(long* count) = 0;
    virtual HRESULT STDMETHODCALLTYPE Exists(VARIANT* key, VARIANT_BOOL* exists) = 0;
    virtual HRESULT STDMETHODCALLTYPE Items(VARIANT* items) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_Key(VARIANT* key, VARIANT* newKey) = 0;
    virtual HRESULT STDMETHODCALLTYPE Keys(VARIANT* keys) = 0;
    virtual HRESULT STDMETHODCALLTYPE Remove(VARIANT* key) = 0;
    virtual HRESULT STDMETHODCALLTYPE RemoveAll() = 0;
    virtual HRESULT STDMETHODCALLTYPE put_CompareMode(long mode) = 0;
};

// GCC takes no interface ID from the string in MIDL_INTERFACE, so this declaration is what lets
// __uuidof(IDictionary) work under MinGW. It repeats the same ID, with the last two groups split
// into bytes: 978F becomes 0x97, 0x8F, and 00A02463E06F becomes the six that follow. Change both
// together, or the string and the ID that __uuidof yields will disagree.
__CRT_UUID_DECL(IDictionary, 0x42C642C1, 0x97E1, 0x11CF, 0x97, 0x8F, 0x00, 0xA0, 0x24, 0x63, 0xE0, 0x6F)
// clang-format on

inline constexpr long kDictionaryTextCompare = 1;
