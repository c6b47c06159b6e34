#pragma once

#include <concepts>
#include <type_traits>

#include "objectmodels/lib/persistent.h"

namespace tarnel {

/// The base of the options of a group. They share no members, and unlike the other families they list their own
/// interface before the common one.
template <class Class, std::derived_from<IKPLGroupOptions> Interface, class Data = DataRecord>
class IKPLGroupOptionsImpl : public Persistent<Class, Interface, Data> {
    using Base = Persistent<Class, Interface, Data>;

public:
    using InterfaceMap = std::conditional_t<std::same_as<Interface, IKPLGroupOptions>, typename Base::InterfaceMap,
                                            typename Base::template InterfacesOpeningWith<Interface, IKPLGroupOptions>>;
};

}  // namespace tarnel
