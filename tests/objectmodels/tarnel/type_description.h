// The type library read back, and calls made from what it says.
#pragma once

#include <string>
#include <vector>

#include "tests/support/testing.h"

namespace tarnel::test {

struct MethodDescription {
    std::wstring name;
    DISPID id;
    INVOKEKIND kind;
    size_t slot;
    std::vector<VARTYPE> parameters;
    std::vector<long> defaults;
    bool hidden;
    bool handsOutVariant;  ///< Its last parameter is an out-only VARIANT.
};

TYPEATTR AttributesOf(ITypeInfo& type);
TLIBATTR AttributesOf(ITypeLib& library);
std::wstring NameOf(ITypeInfo& type, MEMBERID member = MEMBERID_NIL);

/// The base of an interface, or an interface of a coclass.
ComPtr<ITypeInfo> ImplementedType(ITypeInfo& type, UINT index);

/// The description of an interface's method table: for a dual interface, the other of its two descriptions.
ComPtr<ITypeInfo> SlotsOf(ITypeInfo& type);

std::vector<MethodDescription> OwnMethodsOf(ITypeInfo& slots);

/// The methods of a dual interface after those of IDispatch, inherited ones first.
std::vector<MethodDescription> MethodsOf(ITypeInfo& dual);

/// All that the library says of itself, a line for each thing; without the help strings of enumeration constants
/// unless `withConstantHelp`.
std::vector<std::wstring> ListingOf(ITypeLib& library, bool withConstantHelp);

/// Calls a method through its slot, with null for every pointer, 0 for every number and VT_EMPTY for every VARIANT;
/// or with `last` for the last parameter.
HRESULT CallWithNothing(IUnknown* object, const MethodDescription& method, void* last = nullptr);

/// Calls a method or reads a property by name, as a script would. A failure is thrown.
Variant Invoke(IUnknown* object, std::wstring name, std::vector<Variant> arguments = {});

void PutProperty(IUnknown* object, std::wstring name, Variant value, WORD flags = DISPATCH_PROPERTYPUT);

}  // namespace tarnel::test
