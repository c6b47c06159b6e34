// Calling a COM method for its result:
//
//     const Bstr name = Fetch(field, &IKPLField::get_LongName, hxLocaleNeutral);
//     for (const ComPtr<IKPLField>& field : ItemsOf(fields)) ...
#pragma once

#include <algorithm>
#include <tuple>
#include <type_traits>
#include <vector>

#include "platform/com/bstr.h"
#include "platform/com/com_ptr.h"
#include "platform/com/variant.h"
#include "uvel_util/xplatlib/ly_error_x.h"

namespace tarnel {

/// The object that is called, given as a pointer, a reference or a ComPtr, and the place of the call.
template <class Interface>
struct Callee {
    Callee(Interface* pointer, LyError::Location place = LyError::Location::current()) noexcept
        : object(pointer), where(place) {}
    Callee(Interface& reference, LyError::Location place = LyError::Location::current()) noexcept
        : Callee(&reference, place) {}
    template <std::derived_from<Interface> Derived>
    Callee(const ComPtr<Derived>& owner, LyError::Location place = LyError::Location::current()) noexcept
        : Callee(owner.Get(), place) {}

    Interface* object;
    LyError::Location where;
};

/// Receives an out argument of type `Out` and yields it as an owner or a plain C++ value.
template <class Out>
struct Receiver {
    Out value{};
    Out* Put() noexcept { return &value; }
    Out Take() noexcept { return value; }
};

template <>
struct Receiver<VARIANT_BOOL> {
    VARIANT_BOOL value = VARIANT_TRUE;
    VARIANT_BOOL* Put() noexcept { return &value; }
    bool Take() const noexcept { return value != VARIANT_FALSE; }
};

template <class Owner>
struct OwningReceiver {
    Owner value;
    auto* Put() noexcept { return value.Put(); }
    Owner Take() noexcept { return std::move(value); }
};

template <>
struct Receiver<BSTR> : OwningReceiver<Bstr> {};
template <>
struct Receiver<VARIANT> : OwningReceiver<Variant> {};
template <std::derived_from<IUnknown> Interface>
struct Receiver<Interface*> : OwningReceiver<ComPtr<Interface>> {};

/// Calls a method whose last argument is its result, and gives that as a Bstr, ComPtr, Variant, bool, number or
/// enumeration. A failure is passed on as by Check; a null object is E_POINTER.
template <class Interface, class... Parameters, class... Arguments>
auto Fetch(std::type_identity_t<Callee<Interface>> callee,
           HRESULT (STDMETHODCALLTYPE Interface::*method)(Parameters...), Arguments&&... arguments) {
    using Out = std::tuple_element_t<sizeof...(Parameters) - 1, std::tuple<Parameters...>>;
    if (!callee.object) LyError::ThrowError(E_POINTER, nullptr, callee.where);
    Receiver<std::remove_pointer_t<Out>> result;
    Check((callee.object->*method)(std::forward<Arguments>(arguments)..., result.Put()), callee.where);
    return result.Take();
}

/// The present items of anything with Count and a 0-based Item, null entries included; none for a null collection.
template <class Collection>
auto ItemsOf(Collection* collection, LyError::Location where = LyError::Location::current()) {
    std::vector<decltype(Fetch(collection, &Collection::get_Item, 0))> items;
    const long count = collection ? Fetch({collection, where}, &Collection::get_Count) : 0;
    items.reserve(std::max(count, 0L));
    for (long index = 0; index < count; ++index) {
        items.push_back(Fetch({collection, where}, &Collection::get_Item, index));
    }
    return items;
}

template <class Collection>
auto ItemsOf(const ComPtr<Collection>& collection, LyError::Location where = LyError::Location::current()) {
    return ItemsOf(collection.Get(), where);
}

/// Whether a caller's 0-based index lies within a standard container.
template <class Container>
constexpr bool IsValidIndex(const Container& container, long index) noexcept {
    return index >= 0 && static_cast<size_t>(index) < container.size();
}

}  // namespace tarnel
