#include "tests/objectmodels/tarnel/type_description.h"

#include <algorithm>
#include <array>
#include <span>

namespace tarnel::test {
namespace {

ComPtr<ITypeInfo> Implemented(ITypeInfo& type, UINT index) {
    return Fetch(type, &ITypeInfo::GetRefTypeInfo, Fetch(type, &ITypeInfo::GetRefTypeOfImplType, index));
}

TYPEATTR AttributesOf(ITypeInfo& type) {
    TYPEATTR* borrowed = Fetch(type, &ITypeInfo::GetTypeAttr);
    const TYPEATTR attributes = *borrowed;
    type.ReleaseTypeAttr(borrowed);
    return attributes;
}

MethodDescription DescribeMethod(ITypeInfo& type, UINT index) {
    FUNCDESC* function = Fetch(type, &ITypeInfo::GetFuncDesc, index);
    Bstr name;
    Check(type.GetDocumentation(function->memid, name.Put(), nullptr, nullptr, nullptr));

    MethodDescription method{name.Get(), function->memid, function->invkind, function->oVft / sizeof(void*), {}, false};
    for (const ELEMDESC& parameter : std::span(function->lprgelemdescParam, function->cParams)) {
        method.parameters.push_back(parameter.tdesc.vt);
        method.hasResult = (parameter.paramdesc.wParamFlags & PARAMFLAG_FRETVAL) != 0;
    }
    type.ReleaseFuncDesc(function);
    return method;
}

HRESULT Dispatch(IUnknown* object, std::wstring& name, WORD flags, DISPPARAMS arguments, VARIANT* result) {
    const auto automated = Require<IDispatch>(object);
    LPOLESTR names = name.data();
    const DISPID id = Fetch(automated, &IDispatch::GetIDsOfNames, IID_NULL, &names, 1, LOCALE_USER_DEFAULT);
    return automated->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, flags, &arguments, result, nullptr, nullptr);
}

}  // namespace

std::vector<MethodDescription> MethodsOf(ITypeInfo& dual) {
    const TYPEATTR attributes = AttributesOf(dual);
    if (attributes.guid == IID_IDispatch) return {};
    if (attributes.typekind == TKIND_DISPATCH) return MethodsOf(*Implemented(dual, ~0U));

    std::vector<MethodDescription> methods = MethodsOf(*Implemented(dual, 0));
    for (UINT index = 0; index < attributes.cFuncs; ++index) {
        methods.push_back(DescribeMethod(dual, index));
    }
    return methods;
}

// On 64-bit Windows every argument takes one word, a VARIANT as its address, and a callee ignores any extra ones.
HRESULT CallWithNothing(IUnknown* object, const MethodDescription& method) {
    constexpr size_t kMostParameters = 8;
    std::array<VARIANT, kMostParameters> empty{};
    std::array<void*, kMostParameters> words{};
    for (size_t index = 0; index < method.parameters.size(); ++index) {
        if (method.parameters[index] == VT_VARIANT) words.at(index) = &empty.at(index);
    }
    using Method = HRESULT (*)(IUnknown*, void*, void*, void*, void*, void*, void*, void*, void*);
    const Method* slots = *reinterpret_cast<const Method* const*>(object);
    return std::apply([&](auto... arguments) { return slots[method.slot](object, arguments...); }, words);
}

Variant Invoke(IUnknown* object, std::wstring name, std::vector<Variant> arguments) {
    std::ranges::reverse(arguments);
    Variant result;
    Check(Dispatch(object, name, DISPATCH_METHOD | DISPATCH_PROPERTYGET,
                   {arguments.data(), nullptr, static_cast<UINT>(arguments.size()), 0}, &result));
    return result;
}

void PutProperty(IUnknown* object, std::wstring name, Variant value, WORD flags) {
    DISPID valueArgument = DISPID_PROPERTYPUT;
    Check(Dispatch(object, name, flags, {&value, &valueArgument, 1, 1}, nullptr));
}

}  // namespace tarnel::test
