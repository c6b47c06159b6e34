#include "tests/objectmodels/tarnel/type_description.h"

#include <algorithm>
#include <array>
#include <span>

#include "uvel_util/xplatlib/variantutil_x.h"

namespace tarnel::test {
namespace {

MethodDescription DescribeMethod(ITypeInfo& type, UINT index) {
    FUNCDESC* function = Fetch(type, &ITypeInfo::GetFuncDesc, index);
    MethodDescription method{.name = NameOf(type, function->memid),
                             .id = function->memid,
                             .kind = function->invkind,
                             .slot = function->oVft / sizeof(void*),
                             .parameters = {},
                             .defaults = {},
                             .hidden = (function->wFuncFlags & FUNCFLAG_FHIDDEN) != 0,
                             .handsOutVariant = false};
    for (const ELEMDESC& parameter : std::span(function->lprgelemdescParam, function->cParams)) {
        method.parameters.push_back(parameter.tdesc.vt);
        if (!(parameter.paramdesc.wParamFlags & PARAMFLAG_FHASDEFAULT)) continue;
        Check(VariantUtil::GetLong(parameter.paramdesc.pparamdescex->varDefaultValue, method.defaults.emplace_back()));
    }
    if (function->cParams > 0) {
        const ELEMDESC& last = function->lprgelemdescParam[function->cParams - 1];
        const bool outOnly = (last.paramdesc.wParamFlags & (PARAMFLAG_FIN | PARAMFLAG_FOUT)) == PARAMFLAG_FOUT;
        method.handsOutVariant = outOnly && last.tdesc.vt == VT_PTR && last.tdesc.lptdesc->vt == VT_VARIANT;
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

TYPEATTR AttributesOf(ITypeInfo& type) {
    TYPEATTR* borrowed = Fetch(type, &ITypeInfo::GetTypeAttr);
    const TYPEATTR attributes = *borrowed;
    type.ReleaseTypeAttr(borrowed);
    return attributes;
}

TLIBATTR AttributesOf(ITypeLib& library) {
    TLIBATTR* borrowed = Fetch(library, &ITypeLib::GetLibAttr);
    const TLIBATTR attributes = *borrowed;
    library.ReleaseTLibAttr(borrowed);
    return attributes;
}

std::wstring NameOf(ITypeInfo& type, MEMBERID member) {
    Bstr name;
    Check(type.GetDocumentation(member, name.Put(), nullptr, nullptr, nullptr));
    return name.Get();
}

ComPtr<ITypeInfo> ImplementedType(ITypeInfo& type, UINT index) {
    return Fetch(type, &ITypeInfo::GetRefTypeInfo, Fetch(type, &ITypeInfo::GetRefTypeOfImplType, index));
}

ComPtr<ITypeInfo> SlotsOf(ITypeInfo& type) {
    return AttributesOf(type).typekind == TKIND_DISPATCH ? ImplementedType(type, ~0U) : ComPtr<ITypeInfo>(&type);
}

std::vector<MethodDescription> OwnMethodsOf(ITypeInfo& slots) {
    std::vector<MethodDescription> methods(AttributesOf(slots).cFuncs);
    std::ranges::generate(methods, [&, index = 0U]() mutable { return DescribeMethod(slots, index++); });
    return methods;
}

std::vector<MethodDescription> MethodsOf(ITypeInfo& dual) {
    if (AttributesOf(dual).guid == IID_IDispatch) return {};
    const ComPtr<ITypeInfo> slots = SlotsOf(dual);
    std::vector<MethodDescription> methods = MethodsOf(*ImplementedType(*slots, 0));
    std::ranges::move(OwnMethodsOf(*slots), std::back_inserter(methods));
    return methods;
}

// On 64-bit Windows every argument takes one word, a VARIANT as its address, and a callee ignores any extra ones.
HRESULT CallWithNothing(IUnknown* object, const MethodDescription& method, void* last) {
    constexpr size_t kMostParameters = 8;
    std::array<VARIANT, kMostParameters> empty{};
    std::array<void*, kMostParameters> words{};
    for (size_t index = 0; index < method.parameters.size(); ++index) {
        if (method.parameters[index] == VT_VARIANT) words.at(index) = &empty.at(index);
    }
    if (last) words.at(method.parameters.size() - 1) = last;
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
