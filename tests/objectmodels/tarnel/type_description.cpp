/*
 * Reads a COM type library back through ITypeLib and ITypeInfo, and calls objects by slot or by
 * name. One path turns function descriptions into MethodDescription values, which outlines are
 * built from and which CallWithNothing uses to reach a method table. Another writes the library
 * out as lines of text, so that two libraries can be compared line by line. Both go through
 * SlotsOf, because a dual interface has two descriptions and its bases and slots are read from the
 * method table one. Descriptions borrowed from COM are copied or printed before they are released.
 */
#include "tests/objectmodels/tarnel/type_description.h"

#include <algorithm>
#include <array>
#include <span>

#include "uvel_util/xplatlib/variantutil_x.h"

namespace tarnel::test {
namespace {

// Copies what the callers need out of the borrowed FUNCDESC, so that a MethodDescription stays
// valid after the release at the end.
MethodDescription DescribeMethod(ITypeInfo& type, UINT index) {
    FUNCDESC* function = Fetch(type, &ITypeInfo::GetFuncDesc, index);
    // The type library gives the slot as a byte offset, which is divided down to an index: on
    // 64-bit Windows offset 56 becomes slot 7, the first one after the seven methods of IUnknown
    // and IDispatch.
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
        // The pointer to the default value is meaningful only with this flag. Parameters without a
        // default are skipped, so `defaults` can be shorter than `parameters` and its indexes do
        // not match theirs.
        if (!(parameter.paramdesc.wParamFlags & PARAMFLAG_FHASDEFAULT)) continue;
        Check(VariantUtil::GetLong(parameter.paramdesc.pparamdescex->varDefaultValue, method.defaults.emplace_back()));
    }
    if (function->cParams > 0) {
        const ELEMDESC& last = function->lprgelemdescParam[function->cParams - 1];
        // Comparing both bits leaves out [in, out] parameters, which have the two of them set. A
        // retval flag lies outside the mask and makes no difference.
        const bool outOnly = (last.paramdesc.wParamFlags & (PARAMFLAG_FIN | PARAMFLAG_FOUT)) == PARAMFLAG_FOUT;
        // The check for VT_PTR has to come first, because `lptdesc` shares a union with other
        // fields and is a pointer only for some types.
        method.handsOutVariant = outOnly && last.tdesc.vt == VT_PTR && last.tdesc.lptdesc->vt == VT_VARIANT;
    }
    type.ReleaseFuncDesc(function);
    return method;
}

// Takes over the string, so a caller must not use or free it afterwards. A missing string becomes
// a bare dash and an empty one a pair of quotes, which keeps the two apart in a listing.
std::wstring Text(BSTR text) {
    const Bstr owner = Bstr::Attach(text);
    return owner.IsNull() ? L"-" : L"\"" + std::wstring(owner.View()) + L"\"";
}

// Puts the variant type before the value, so that equal numbers of different types differ: a VT_I4
// of -1 gives "3:-1", and a true VT_BOOL gives "11:True". A value that cannot become a string
// gives just "?".
std::wstring ValueText(const VARIANT& value) {
    Variant text;
    // The cast is needed because the function takes a non-const source; the result goes to a
    // separate variant, so the source is left as it was.
    if (FAILED(VariantChangeType(&text, const_cast<VARIANT*>(&value), VARIANT_ALPHABOOL, VT_BSTR))) return L"?";
    return std::to_wstring(value.vt) + L":" + std::wstring(text.bstrVal, SysStringLen(text.bstrVal));
}

/// The name, help string, help context and help file of a type library, a type or a member.
template <class Described>
std::wstring Documentation(Described& described, MEMBERID member, bool withHelp = true) {
    BSTR name = nullptr;
    BSTR help = nullptr;
    BSTR file = nullptr;
    DWORD context = 0;
    Check(described.GetDocumentation(member, &name, &help, &context, &file));
    // Done even when the help is not wanted, because Text is what frees the string.
    const std::wstring helpText = Text(help);
    return Text(name) + (withHelp ? L" " + helpText : L"") + L" " + std::to_wstring(context) + L" " + Text(file);
}

/// The custom data of a type library or a type, such as the time widl wrote it.
template <class Described>
std::wstring CustomData(Described& described) {
    CUSTDATA data{};
    Check(described.GetAllCustData(&data));
    std::wstring text = L" custom";
    for (const CUSTDATAITEM& item : std::span(data.prgCustData, data.cCustData)) {
        // A GUID in braces takes 38 characters and a terminator, so 40 is enough.
        std::array<wchar_t, 40> guid{};
        StringFromGUID2(item.guid, guid.data(), guid.size());
        text += L" " + std::wstring(guid.data()) + L"=" + ValueText(item.varValue);
    }
    // Wine's ClearCustData leaves the empty array that its GetAllCustData allocates.
    if (data.cCustData == 0) {
        CoTaskMemFree(data.prgCustData);
    } else {
        // Frees the values inside the items as well as the array that holds them.
        ClearCustData(&data);
    }
    return text;
}

// Follows pointers and safe arrays down to the element type, so a pointer to a VARIANT reads
// "26(12)" and a pointer to an interface "26(29(IKPLTable))".
std::wstring TypeText(ITypeInfo& type, const TYPEDESC& description) {
    std::wstring text = std::to_wstring(description.vt);
    if (description.vt == VT_PTR || description.vt == VT_SAFEARRAY) {
        text += L"(" + TypeText(type, *description.lptdesc) + L")";
    } else if (description.vt == VT_USERDEFINED) {
        // The name is written instead of the reference number, which has a meaning only within
        // this type description and could differ between two libraries that say the same.
        text += L"(" + NameOf(*Fetch(type, &ITypeInfo::GetRefTypeInfo, description.hreftype)) + L")";
    }
    return text;
}

void ListFunction(ITypeInfo& type, UINT index, std::vector<std::wstring>& lines) {
    FUNCDESC* function = Fetch(type, &ITypeInfo::GetFuncDesc, index);
    constexpr UINT kMostNames = 16;
    std::array<BSTR, kMostNames> names{};
    UINT count = 0;
    // The method's own name comes first and the parameters' names follow. Each string belongs to
    // the caller, and Text frees it while printing.
    Check(type.GetNames(function->memid, names.data(), kMostNames, &count));
    std::wstring line = L"  function " + Documentation(type, function->memid);
    for (UINT name = 0; name < count; ++name) {
        line += L" " + Text(names.at(name));
    }
    // Here the slot is the raw byte offset, not the index that MethodDescription holds.
    line += L" id=" + std::to_wstring(function->memid) + L" kind=" + std::to_wstring(function->funckind) + L" invoke=" +
            std::to_wstring(function->invkind) + L" call=" + std::to_wstring(function->callconv) + L" slot=" +
            std::to_wstring(function->oVft) + L" flags=" + std::to_wstring(function->wFuncFlags) + L" optional=" +
            std::to_wstring(function->cParamsOpt) + L" returns " + TypeText(type, function->elemdescFunc.tdesc);
    lines.push_back(line);
    for (const ELEMDESC& parameter : std::span(function->lprgelemdescParam, function->cParams)) {
        const USHORT flags = parameter.paramdesc.wParamFlags;
        lines.push_back(L"    parameter " + TypeText(type, parameter.tdesc) + L" flags=" + std::to_wstring(flags) +
                        (flags & PARAMFLAG_FHASDEFAULT
                             ? L" default=" + ValueText(parameter.paramdesc.pparamdescex->varDefaultValue)
                             : L""));
    }
    // Must stay behind the loop, which still reads the parameters from this description.
    type.ReleaseFuncDesc(function);
}

void ListVariable(ITypeInfo& type, UINT index, bool withHelp, std::vector<std::wstring>& lines) {
    VARDESC* variable = Fetch(type, &ITypeInfo::GetVarDesc, index);
    // A value is read for constants only, since `lpvarValue` shares a union with the offset that
    // other kinds of variable have.
    lines.push_back(L"  variable " + Documentation(type, variable->memid, withHelp) + L" id=" +
                    std::to_wstring(variable->memid) + L" kind=" + std::to_wstring(variable->varkind) + L" flags=" +
                    std::to_wstring(variable->wVarFlags) + L" type " + TypeText(type, variable->elemdescVar.tdesc) +
                    (variable->varkind == VAR_CONST ? L" = " + ValueText(*variable->lpvarValue) : L""));
    type.ReleaseVarDesc(variable);
}

void ListType(ITypeInfo& type, bool withConstantHelp, std::vector<std::wstring>& lines) {
    const TYPEATTR attributes = AttributesOf(type);
    std::array<wchar_t, 40> guid{};
    StringFromGUID2(attributes.guid, guid.data(), guid.size());
    lines.push_back(L"type " + Documentation(type, MEMBERID_NIL) + L" " + guid.data() + L" kind=" +
                    std::to_wstring(attributes.typekind) + L" flags=" + std::to_wstring(attributes.wTypeFlags) +
                    L" version=" + std::to_wstring(attributes.wMajorVerNum) + L"." +
                    std::to_wstring(attributes.wMinorVerNum) + L" size=" + std::to_wstring(attributes.cbSizeInstance) +
                    L" align=" + std::to_wstring(attributes.cbAlignment) + L" table=" +
                    std::to_wstring(attributes.cbSizeVft) +
                    (attributes.typekind == TKIND_ALIAS ? L" alias " + TypeText(type, attributes.tdescAlias) : L"") +
                    CustomData(*Require<ITypeInfo2>(&type)));
    for (UINT index = 0; index < attributes.cFuncs; ++index) {
        ListFunction(type, index, lines);
    }
    // Enumeration constants leave their help out unless it was asked for; members of other kinds
    // of type keep theirs.
    const bool withHelp = withConstantHelp || attributes.typekind != TKIND_ENUM;
    for (UINT index = 0; index < attributes.cVars; ++index) {
        ListVariable(type, index, withHelp, lines);
    }
    for (UINT index = 0; index < attributes.cImplTypes; ++index) {
        INT flags = 0;
        Check(type.GetImplTypeFlags(index, &flags));
        lines.push_back(L"  implements " + NameOf(*ImplementedType(type, index)) + L" flags=" + std::to_wstring(flags));
    }
    // A dual interface is listed a second time by its method table. The recursion stops there,
    // because that description is a TKIND_INTERFACE.
    if (attributes.typekind == TKIND_DISPATCH && attributes.wTypeFlags & TYPEFLAG_FDUAL) {
        ListType(*SlotsOf(type), withConstantHelp, lines);
    }
}

// Looks the name up and hands the result of the call back unchecked, for the callers to judge.
// `name` is a mutable reference because GetIDsOfNames takes non-const strings.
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

// Takes two steps: the index gives a reference number, which the same type description then
// resolves.
ComPtr<ITypeInfo> ImplementedType(ITypeInfo& type, UINT index) {
    return Fetch(type, &ITypeInfo::GetRefTypeInfo, Fetch(type, &ITypeInfo::GetRefTypeOfImplType, index));
}

// Index -1, written ~0U, is how COM hands out the method table side of a dual interface. A type
// that is not TKIND_DISPATCH comes back unchanged, so calling this twice does no harm.
ComPtr<ITypeInfo> SlotsOf(ITypeInfo& type) {
    return AttributesOf(type).typekind == TKIND_DISPATCH ? ImplementedType(type, ~0U) : ComPtr<ITypeInfo>(&type);
}

std::vector<MethodDescription> OwnMethodsOf(ITypeInfo& slots) {
    std::vector<MethodDescription> methods(AttributesOf(slots).cFuncs);
    std::ranges::generate(methods, [&, index = 0U]() mutable { return DescribeMethod(slots, index++); });
    return methods;
}

// Recurses to the base before adding its own methods, and returns nothing for IDispatch, which
// ends the recursion. For IKPLCommandTable the result holds the methods of IKPLTable, then
// IKPLProcedure, then its own. The interface must descend from IDispatch.
std::vector<MethodDescription> MethodsOf(ITypeInfo& dual) {
    if (AttributesOf(dual).guid == IID_IDispatch) return {};
    const ComPtr<ITypeInfo> slots = SlotsOf(dual);
    // The base is taken from the method table description, because the dispatch one names
    // IDispatch as its base whatever the interface really inherits from.
    std::vector<MethodDescription> methods = MethodsOf(*ImplementedType(*slots, 0));
    std::ranges::move(OwnMethodsOf(*slots), std::back_inserter(methods));
    return methods;
}

std::vector<std::wstring> ListingOf(ITypeLib& library, bool withConstantHelp) {
    const TLIBATTR attributes = AttributesOf(library);
    std::vector<std::wstring> lines{L"library " + Documentation(library, MEMBERID_NIL) + L" locale=" +
                                    std::to_wstring(attributes.lcid) + L" flags=" +
                                    std::to_wstring(attributes.wLibFlags) + CustomData(*Require<ITypeLib2>(&library))};
    for (UINT index = 0; index < library.GetTypeInfoCount(); ++index) {
        ListType(*Fetch(library, &ITypeLib::GetTypeInfo, index), withConstantHelp, lines);
    }
    return lines;
}

// On 64-bit Windows every argument takes one word, a VARIANT as its address, and a callee ignores any extra ones.
HRESULT CallWithNothing(IUnknown* object, const MethodDescription& method, void* last) {
    constexpr size_t kMostParameters = 8;
    // Zeroed variants are VT_EMPTY, since that type is number 0.
    std::array<VARIANT, kMostParameters> empty{};
    std::array<void*, kMostParameters> words{};
    for (size_t index = 0; index < method.parameters.size(); ++index) {
        if (method.parameters[index] == VT_VARIANT) words.at(index) = &empty.at(index);
    }
    // For a method without parameters the index wraps round to the largest size_t, and at() throws
    // instead of writing outside the array.
    if (last) words.at(method.parameters.size() - 1) = last;
    using Method = HRESULT (*)(IUnknown*, void*, void*, void*, void*, void*, void*, void*, void*);
    // A COM object begins with the pointer to its method table. `object` must be a pointer to the
    // very interface that the method was described from, or the slot would lead to a different
    // method.
    const Method* slots = *reinterpret_cast<const Method* const*>(object);
    return std::apply([&](auto... arguments) { return slots[method.slot](object, arguments...); }, words);
}

Variant Invoke(IUnknown* object, std::wstring name, std::vector<Variant> arguments) {
    // DISPPARAMS holds arguments from last to first, so a call with {a, b} passes b at index 0.
    std::ranges::reverse(arguments);
    Variant result;
    // Both flags are passed, so one function serves methods and property reads alike.
    Check(Dispatch(object, name, DISPATCH_METHOD | DISPATCH_PROPERTYGET,
                   {arguments.data(), nullptr, static_cast<UINT>(arguments.size()), 0}, &result));
    return result;
}

void PutProperty(IUnknown* object, std::wstring name, Variant value, WORD flags) {
    // A property put must pass its new value as an argument named DISPID_PROPERTYPUT, hence the
    // counts of one argument and one named argument below.
    DISPID valueArgument = DISPID_PROPERTYPUT;
    Check(Dispatch(object, name, flags, {&value, &valueArgument, 1, 1}, nullptr));
}

}  // namespace tarnel::test
