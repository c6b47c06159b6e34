#include "objectmodels/tarnel/connections/connection_match.h"

#include <algorithm>
#include <array>
#include <string>

#include "uvel_util/xplatlib/fetch.h"
#include "uvel_util/xplatlib/lybstr_x.h"
#include "uvel_util/xplatlib/variantutil_x.h"

namespace tarnel {
namespace {

using Bag = IKPLPropertyBag;

bool AttributeEquals(const wchar_t* a, const wchar_t* b) {
    return !a || !b || LyBstr::Compare(a, b, LyBstr::caseInsensitive);
}

/// A driver goes by two names, "p2..." and "pd...". Only the small "p" counts.
std::wstring DriverName(std::wstring name) {
    if (name.starts_with(L"p2")) name[1] = L'd';
    return name;
}

bool DatabaseDllEquals(const wchar_t* a, const wchar_t* b) {
    return !a || !b || AttributeEquals(DriverName(a).c_str(), DriverName(b).c_str());
}

/// When a value that is there but empty must match like any other.
enum class EmptyCounts { always, whenStrict, never };

struct KeyRule {
    ZtConnectionInfoKindEnum kind;
    const wchar_t* key;
    bool (*equals)(const wchar_t*, const wchar_t*);
    EmptyCounts emptyCounts;
};

constexpr KeyRule kKeyRules[] = {
    {ztConnectionInfoKindSQL, L"Server Type", AttributeEquals, EmptyCounts::whenStrict},
    {ztConnectionInfoKindSQL, L"Server Name", AttributeEquals, EmptyCounts::whenStrict},
    {ztConnectionInfoKindSQL, L"Database Name", AttributeEquals, EmptyCounts::whenStrict},
    {ztConnectionInfoKindSQL, L"Database DLL", DatabaseDllEquals, EmptyCounts::whenStrict},
    {ztConnectionInfoKindQuery, L"URI", AttributeEquals, EmptyCounts::always},
    {ztConnectionInfoKindMetaData, L"URI", AttributeEquals, EmptyCounts::always},
    {ztConnectionInfoKindDBFile, L"URI", DatabaseDllEquals, EmptyCounts::always},
    {ztConnectionInfoKindDBFile, L"Database DLL", DatabaseDllEquals, EmptyCounts::always},
    {ztConnectionInfoKindZTQE, L"Database DLL", DatabaseDllEquals, EmptyCounts::whenStrict},
    {ztConnectionInfoKindZTQE, L"QE_DatabaseType", AttributeEquals, EmptyCounts::never},
    {ztConnectionInfoKindZTQE, L"QE_ServerDescription", AttributeEquals, EmptyCounts::never},
    {ztConnectionInfoKindZTQE, L"QE_DatabaseName", AttributeEquals, EmptyCounts::never},
    {ztConnectionInfoKindOLAP, L"Server Name", AttributeEquals, EmptyCounts::whenStrict},
    {ztConnectionInfoKindOLAP, L"Database Name", AttributeEquals, EmptyCounts::whenStrict},
    {ztConnectionInfoKindOLAP, L"Connection String", AttributeEquals, EmptyCounts::whenStrict},
};

Bstr ValueOf(const ConnectionTarget& target, const wchar_t* key) {
    return Fetch(target.attributes, &Bag::get_StringValue, Bstr(key).Get());
}

bool Passes(const KeyRule& rule, const ConnectionTarget& own, const ConnectionTarget& other, bool strict) {
    const Bstr ownValue = ValueOf(own, rule.key);
    const Bstr otherValue = ValueOf(other, rule.key);
    const bool emptyCounts =
        rule.emptyCounts == EmptyCounts::always || (strict && rule.emptyCounts == EmptyCounts::whenStrict);
    if (!emptyCounts && (ownValue.IsEmpty() || otherValue.IsEmpty())) return true;
    return rule.equals(ownValue.Get(), otherValue.Get());
}

ComPtr<Bag> LogonPropertiesOf(const ConnectionTarget& target) {
    return QueryAs<Bag>(Fetch(target.attributes, &Bag::get_ObjectValue, Bstr(L"QE_LogonProperties").Get()));
}

/// Whether the keys that both bags have, other than those that choose the way of logging on, have equal values.
bool SharedLogonKeysAgree(Bag& own, Bag& other) {
    return std::ranges::all_of(ItemsOf(Fetch(own, &Bag::get_PropertyIDs)), [&](const Bstr& key) {
        if (AttributeEquals(key.Get(), L"Integrated Security") || AttributeEquals(key.Get(), L"Trusted_Connection")) {
            return true;
        }
        if (!Fetch(other, &Bag::Contains, key.Get())) return true;
        const Variant ownValue = Fetch(own, &Bag::get_Item, key.Get());
        return VariantUtil::CompareVariants(ownValue, Fetch(other, &Bag::get_Item, key.Get()));
    });
}

bool LogonsMatch(const ConnectionTarget& own, const ConnectionTarget& other, bool strict) {
    const ComPtr<Bag> ownLogon = LogonPropertiesOf(own);
    const ComPtr<Bag> otherLogon = LogonPropertiesOf(other);
    if (!ownLogon || !otherLogon) return !strict || ownLogon == otherLogon;
    return strict ? Fetch(ownLogon, &Bag::Equals, otherLogon.Get()) : SharedLogonKeysAgree(*ownLogon, *otherLogon);
}

bool MatchWithinKind(const ConnectionTarget& own, const ConnectionTarget& other, bool strict) {
    bool kindHasRules = false;
    for (const KeyRule& rule : kKeyRules) {
        if (rule.kind != own.kind) continue;
        if (!Passes(rule, own, other, strict)) return false;
        kindHasRules = true;
    }
    return kindHasRules && (own.kind != ztConnectionInfoKindZTQE || LogonsMatch(own, other, strict));
}

/// The server's type and name and the database's name; all null for a kind that has no such attributes.
std::array<Bstr, 3> GetServerIdentity(const ConnectionTarget& target) {
    const auto read = [&](auto... keys) { return std::array{ValueOf(target, keys)...}; };
    switch (target.kind) {
    case ztConnectionInfoKindSQL: return read(L"Server Type", L"Server Name", L"Database Name");
    case ztConnectionInfoKindZTQE: return read(L"QE_DatabaseType", L"QE_ServerDescription", L"QE_DatabaseName");
    default: return {};
    }
}

bool MatchAcrossKinds(const ConnectionTarget& own, const ConnectionTarget& other) {
    const auto eitherIs = [&](ZtConnectionInfoKindEnum kind) { return own.kind == kind || other.kind == kind; };
    const bool comparable = eitherIs(ztConnectionInfoKindUnknown) ||
                            (eitherIs(ztConnectionInfoKindSQL) && eitherIs(ztConnectionInfoKindZTQE));
    if (!comparable) return false;

    const std::array<Bstr, 3> ownIdentity = GetServerIdentity(own);
    return std::ranges::equal(ownIdentity, GetServerIdentity(other), [](const Bstr& a, const Bstr& b) {
        return a.IsEmpty() || b.IsEmpty() || AttributeEquals(a.Get(), b.Get());
    });
}

}  // namespace

bool IsSameConnection(const ConnectionTarget& own, const ConnectionTarget& other, bool strict) {
    if (!own.attributes || !other.attributes) return false;
    return own.kind == other.kind ? MatchWithinKind(own, other, strict) : !strict && MatchAcrossKinds(own, other);
}

}  // namespace tarnel
