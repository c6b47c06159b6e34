// A class's row in the contract tests: how to fill an object of it, and where it departs from the usual shape.
#pragma once

#include <functional>
#include <initializer_list>
#include <set>
#include <string>
#include <vector>

#include "tests/support/testing.h"

namespace tarnel::test {

struct Departures {
    /// The whole interface map, when it is not the usual one of a persistent class. What a class lacks is not tested.
    std::vector<IID> interfaces{};
    /// What stands before IDispatch in an otherwise usual map, when it is not the family's and then the own interface.
    std::vector<IID> opensWith{};
    /// The usual map with IMarshal after IKPLObject.
    bool marshalerLast = false;
    /// The usual map with ISPersistXmlContentReference.
    bool sharesContent = false;
    bool refusesAggregation = false;
    /// When it is not "BrimvaleReports." and the name of the coclass.
    const wchar_t* className = nullptr;
    /// For a class without state, or one whose Equals finds every object equal.
    bool filledEqualsNew = false;
    /// For a class whose setters derive other members, so that copying a new object changes them.
    bool newDiffersFromItsCopy = false;
    /// For a class that compares its items by identity: only a shallow copy equals the original.
    bool deepCopyDiffers = false;
    /// For a class whose XML, or a child's, is not the same on the two paths.
    bool pathsDiffer = false;
    /// For a class whose XML leaves out what its row fills in.
    bool xmlLosesContent = false;
    /// Read-write properties that the row leaves at their defaults, or that are not copied, compared and persisted.
    std::set<std::wstring> uncheckedProperties{};
};

struct ContractRow {
    CLSID clsid;
    IID ownInterface;
    IID familyInterface;
    std::function<void(IUnknown*)> fill;
    Departures departures;
};

/// `fill` gives every read-write property a value other than its default, and a collection some items.
template <class Interface>
ContractRow Row(REFCLSID clsid, void (*fill)(Interface&), Departures departures = {}) {
    IID family = __uuidof(Interface);
    if constexpr (HasCommonOperations<Interface>) family = __uuidof(FamilyOf<Interface>);
    return {clsid, __uuidof(Interface), family, [fill](IUnknown* object) { fill(*Require<Interface>(object)); },
            std::move(departures)};
}

/// Defining one of these enters its rows.
struct ContractRows {
    ContractRows(std::initializer_list<ContractRow> rows);
};

/// Throws std::logic_error for a class that has no row.
const ContractRow& RowOf(REFCLSID clsid);

/// A new object, filled by its class's row. Rows use it for the children of the object that they fill.
template <class Interface>
ComPtr<Interface> Filled(REFCLSID clsid) {
    auto object = Create<Interface>(clsid);
    RowOf(clsid).fill(object.Get());
    return object;
}

}  // namespace tarnel::test
