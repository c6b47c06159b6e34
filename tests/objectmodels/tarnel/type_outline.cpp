/*
 * Condenses a type description into one line of text that a person can read and a test can
 * compare. OutlineOf chooses by the kind of type: enumerations list their constants, classes their
 * interfaces, and interfaces their base and own methods. Interface outlines are first written in
 * full, one word for each method, and Abbreviated then shortens them with a series of replacements
 * whose order matters. The expected tables are written in this notation, so a change to it affects
 * them too.
 */
#include "tests/objectmodels/tarnel/type_outline.h"

#include <algorithm>
#include <regex>

#include "tests/objectmodels/tarnel/type_description.h"

namespace tarnel::test {
namespace {

std::wstring OutlineOfMethod(const MethodDescription& method) {
    const bool hasAutomaticId = method.id >> 24 == 0x60;
    // Placeholders keep their bare names, which is the form that Abbreviated joins into ranges.
    if (method.name.starts_with(L"reserved") && method.hidden && hasAutomaticId) return method.name;

    const wchar_t* prefix = method.kind == INVOKE_FUNC ? L"" : method.kind == INVOKE_PROPERTYGET ? L"get_" : L"put_";
    std::wstring defaults;
    for (const long value : method.defaults) {
        defaults += (defaults.empty() ? L"(" : L",") + std::to_wstring(value);
    }
    // The enumerator is exempt from the mark because the <collection> pattern expects it without
    // one.
    const bool concealed = method.hidden && method.id != DISPID_NEWENUM;
    return (concealed ? L"hidden:" : L"") + (prefix + method.name) + defaults + (defaults.empty() ? L"=" : L")=") +
           (hasAutomaticId ? L"auto" : std::to_wstring(method.id));
}

std::wstring Abbreviated(std::wstring outline) {
    constexpr int kHighestPlaceholder = 30;
    const auto replace = [&](const std::wstring& pattern, const std::wstring& with) {
        outline = std::regex_replace(outline, std::wregex(pattern), with);
    };
    // Folds a getter and setter with the same name and identifier: "get_Name=2 put_Name=2" becomes
    // "Name=2". The lookahead stops "=1" from matching the start of "=10". It runs first, so the
    // later patterns see the folded text.
    replace(LR"(get_(\S+) put_\1(?!\S))", L"$1");
    replace(LR"(Clone\(-1\)=1001 CopyTo\(-1\)=1002 Equals=1003 get_ClassName=1004)", L"<common>");
    replace(
        L"get__NewEnum=-4 Item=0 get_Count=1010 Add=1011 Remove=1012 Insert=1013 RemoveAll=1014 "
        L"EnsureCapacity=1015 FindIndexOf=1016",
        L"<collection>");
    // Counts down so that a run grows from its left end: "reserved3 reserved2 reserved1" becomes
    // "reserved3..2 reserved1", then "reserved3..2..1". The last replacement drops the middle and
    // leaves "reserved3..1".
    for (int number = kHighestPlaceholder; number > 1 && outline.find(L"reserved") != outline.npos; --number) {
        const std::wstring next = std::to_wstring(number - 1);
        // The group is written $01 because a digit follows it; "$1" before "15" would be read as
        // group 11.
        replace(LR"((reserved|\.\.))" + std::to_wstring(number) + L" reserved" + next + LR"(\b)",
                L"$01" + std::to_wstring(number) + L".." + next);
    }
    replace(LR"((\.\.\d+)+(\.\.\d+))", L"$2");
    return outline;
}

std::wstring OutlineOfInterface(ITypeInfo& type) {
    const ComPtr<ITypeInfo> slots = SlotsOf(type);
    std::wstring outline = NameOf(*ImplementedType(*slots, 0)) + L":";
    for (const MethodDescription& method : OwnMethodsOf(*slots)) {
        outline += L" " + OutlineOfMethod(method);
    }
    return Abbreviated(outline);
}

std::wstring OutlineOfEnumeration(ITypeInfo& type) {
    std::vector<std::pair<std::wstring, long>> constants;
    for (UINT index = 0; index < AttributesOf(type).cVars; ++index) {
        VARDESC* constant = Fetch(type, &ITypeInfo::GetVarDesc, index);
        constants.emplace_back(NameOf(type, constant->memid), constant->lpvarValue->lVal);
        type.ReleaseVarDesc(constant);
    }
    // As much of the type's own name as all the constants begin with: "ztSome" for "ZtSomeEnum", and for
    // "ZtSomeEnum" with the one constant "ztSomeEven" too.
    std::wstring prefix = NameOf(type);
    if (prefix.ends_with(L"Enum")) prefix.resize(prefix.size() - std::size(L"Enum") + 1);
    prefix.front() = static_cast<wchar_t>(towlower(prefix.front()));
    if (prefix.ends_with(L"Enum")) prefix.resize(prefix.size() - 4);  // Else one constant could share its "E".
    for (const auto& [name, value] : constants) {
        // Cuts the prefix back to what this constant shares with it, so after the loop it fits
        // them all.
        prefix.erase(std::ranges::mismatch(prefix, name).in1, prefix.end());
    }

    std::wstring outline = prefix + L":";
    // Holds nothing at first, which equals no value, so the first constant is written with its
    // number.
    std::optional<long long> counted;
    for (const auto& [name, value] : constants) {
        outline += L" " + name.substr(prefix.size()) + (value == counted ? L"" : L"=" + std::to_wstring(value));
        // Adding in long long keeps the largest long from overflowing.
        counted = value + 1LL;
    }
    return outline;
}

std::wstring OutlineOfClass(ITypeInfo& type) {
    const TYPEATTR attributes = AttributesOf(type);
    // The interfaces follow in the class's own order, so a creatable class with one interface
    // gives just that interface's name.
    std::wstring outline = attributes.wTypeFlags & TYPEFLAG_FCANCREATE ? L"" : L"noncreatable ";
    for (UINT index = 0; index < attributes.cImplTypes; ++index) {
        outline += (index == 0 ? L"" : L" ") + NameOf(*ImplementedType(type, index));
    }
    return outline;
}

}  // namespace

// Other kinds of type give a sentence that matches no outline, so the comparison fails and shows
// it instead of the type being passed over.
std::wstring OutlineOf(ITypeInfo& type) {
    const TYPEATTR attributes = AttributesOf(type);
    const std::wstring flags = attributes.wTypeFlags & TYPEFLAG_FHIDDEN ? L"hidden " : L"";
    switch (attributes.typekind) {
    case TKIND_ENUM: return flags + OutlineOfEnumeration(type);
    case TKIND_COCLASS: return flags + OutlineOfClass(type);
    case TKIND_DISPATCH:
    case TKIND_INTERFACE: return flags + OutlineOfInterface(type);
    default: return L"a kind of type that the library should not have";
    }
}

}  // namespace tarnel::test
