// The common operations, asked of any object through its own interface.
#pragma once

#include <concepts>

#include "platform/com/com_ptr.h"
#include "uvel_util/xplatlib/fetch.h"

namespace tarnel {

template <class Interface>
concept HasCommonOperations = requires {
    &Interface::Equals;
};

template <class Declarer, class Family>
Family& FamilyFromEquals(HRESULT (STDMETHODCALLTYPE Declarer::*)(Family*, VARIANT_BOOL*));

/// The interface that Clone yields and CopyTo and Equals take: `Interface` itself, or the base that it shares with
/// related classes, as every field shares IKPLField.
template <HasCommonOperations Interface>
using FamilyOf = std::remove_reference_t<decltype(FamilyFromEquals(&Interface::Equals))>;

namespace CloneableUtil {

/// The same object, two nulls, or `a` finding `b` equal. Objects without Equals are equal only to themselves.
template <class Interface>
bool AreEqual(Interface* a, Interface* b) {
    if (IsSameObject(a, b)) return true;
    if constexpr (HasCommonOperations<Interface>) {
        return a && b && Fetch(a, &Interface::Equals, b);
    } else {
        return false;
    }
}

template <class Interface>
bool AreEqual(const ComPtr<Interface>& a, const ComPtr<Interface>& b) {
    return AreEqual(a.Get(), b.Get());
}

/// What a copy holds in place of `object`: a deep clone of it, or for a shallow copy the object itself. Null stays
/// null.
template <HasCommonOperations Interface>
ComPtr<Interface> CopyOf(const ComPtr<Interface>& object, bool deep = true) {
    if (!object || !deep) return object;
    auto clone = Fetch(object, &Interface::Clone, VARIANT_TRUE);
    if constexpr (std::same_as<FamilyOf<Interface>, Interface>) {
        return clone;
    } else {
        return Require<Interface>(clone.Get());
    }
}

}  // namespace CloneableUtil
}  // namespace tarnel
