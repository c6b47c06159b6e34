// The bodies of plain properties: `get_Name` returns Get(name, value) and `put_Name` returns Put(name, value).
// A getter gives E_POINTER without its out argument; a setter checks nothing.
#pragma once

#include <concepts>
#include <type_traits>
#include <utility>

#include "platform/com/boundary.h"
#include "platform/com/bstr.h"
#include "platform/com/com_ptr.h"
#include "platform/com/variant.h"
#include "uvel_util/xplatlib/create_object.h"

namespace tarnel {

/// An empty text is handed out as null.
HRESULT Get(const Bstr& member, BSTR* value) noexcept;
HRESULT Put(Bstr& member, BSTR value) noexcept;

HRESULT Get(const Variant& member, VARIANT* value) noexcept;
/// Stores the plain form of a value that is passed by reference.
HRESULT Put(Variant& member, const VARIANT& value) noexcept;

/// Hands out a VARIANT as VariantCopy fills one, for the getters whose callers pass an initialised VARIANT and may
/// reuse it: what it held is released once the new value is in place, and a failure leaves it empty. E_POINTER
/// without it.
template <class Produce>
HRESULT HandOutReplacing(VARIANT* out, Produce&& produce) noexcept {
    if (!out) return E_POINTER;
    const Variant previous = Variant::Attach(std::exchange(*out, VARIANT{}));
    return Guard([&] { *out = Variant(produce()).Detach(); });
}

/// A copy of the member, handed out so.
HRESULT GetReplacing(const Variant& member, VARIANT* value) noexcept;

template <class Type>
concept NumberOrEnum = std::is_arithmetic_v<Type> || std::is_enum_v<Type>;

template <NumberOrEnum Type>
HRESULT Get(std::type_identity_t<Type> member, Type* value) noexcept {
    if (!value) return E_POINTER;
    *value = member;
    return S_OK;
}

template <NumberOrEnum Type>
HRESULT Put(Type& member, Type value) noexcept {
    member = value;
    return S_OK;
}

inline HRESULT Get(bool member, VARIANT_BOOL* value) noexcept {
    return Get<VARIANT_BOOL>(ToVariantBool(member), value);
}

inline HRESULT Put(bool& member, VARIANT_BOOL value) noexcept {
    return Put<bool>(member, value != VARIANT_FALSE);
}

template <class Interface>
HRESULT Get(const ComPtr<Interface>& member, Interface** value) noexcept {
    if (!value) return E_POINTER;
    *value = ComPtr<Interface>(member).Detach();
    return S_OK;
}

/// Keeps the very object that it is given.
template <class Interface>
HRESULT Put(ComPtr<Interface>& member, Interface* value) noexcept {
    member = value;
    return S_OK;
}

/// For a child that comes into being when it is first read, even by a call that then fails with E_POINTER.
template <class Interface>
HRESULT GetOrCreate(ComPtr<Interface>& member, REFCLSID clsid, Interface** value,
                    LyError::Location where = LyError::Location::current()) noexcept {
    return Guard([&] {
        if (!member) member = CreateObject<Interface>(clsid, where);
        return Get(member, value);
    });
}

/// The body of a Count property.
template <class Container>
HRESULT GetCount(const Container& container, long* count) noexcept {
    return Get(static_cast<long>(container.size()), count);
}

}  // namespace tarnel
