/*
 * Implements an ordered, persistent list of strings that callers reach by zero-based index. The
 * accessors all work on one vector in the data record, and the member table hooks copying,
 * comparing and persistence to that same vector. Searching and comparing two lists share one
 * string comparison, so they agree on what counts as equal.
 */
#include <algorithm>
#include <vector>

#include "objectmodels/lib/collection.h"

namespace tarnel {
namespace {

/// Case matters, but the comparison is the user's locale's; null equals empty.
bool IsSameString(BSTR a, BSTR b) noexcept {
    return VarBstrCmp(a, b, LOCALE_USER_DEFAULT, 0) == VARCMP_EQ;
}

struct CLyStringsData : DataRecord {
    std::vector<Bstr> strings;

    // Add refuses null, so a null element travels as the empty string that it equals.
    void CopyStrings(IKPLStrings& target, bool) const {
        // Hands over a copy of the vector, so emptying the target cannot take away the source,
        // even if the target is this same list.
        ReplaceItems(std::vector(strings), target,
                     [&](const Bstr& text) { return target.Add(Bstr(text.View()).Get()); });
    }

    bool HasEqualStrings(IKPLStrings& other) const {
        // Order and length count: "a", "b" differs from "b", "a", and from "a" alone.
        return std::ranges::equal(strings, ItemsOf(&other), IsSameString, &Bstr::Get, &Bstr::Get);
    }
};

class CLyStrings : public Persistent<CLyStrings, IKPLStrings, CLyStringsData> {
public:
    static constexpr auto kTypeName = L"BrimvaleReports.Strings";

    static MemberTable Members() {
        using Data = CLyStringsData;
        return {
            Member(L"Name")
                .CopiedBy<Data, IKPLStrings>(&Data::CopyStrings)
                .ComparedBy<Data, IKPLStrings>(&Data::HasEqualStrings)
                .PersistedAs(&Data::strings, TextVectorForm()),
        };
    }

    STDMETHODIMP get_Count(long* count) override { return GetCount(strings, count); }

    STDMETHODIMP get_Item(long index, BSTR* text) override {
        if (!text) return E_POINTER;
        return IsValidIndex(strings, index) ? HandOut(text, [&] { return strings[index]; }) : DISP_E_BADINDEX;
    }

    STDMETHODIMP put_Item(long index, BSTR text) override {
        // Unlike Add, this does not itself turn a null text away.
        return IsValidIndex(strings, index) ? Put(strings[index], text) : DISP_E_BADINDEX;
    }

    STDMETHODIMP get__NewEnum(IUnknown** result) override {
        return HandOut(result, [&] {
            // The enumerator reads the list as it stands at each step and ends once its position
            // reaches the current size, so strings added during a walk are still reached. The
            // captured pointer keeps the list alive for as long as the enumerator needs it.
            return com::EnumerateLive([this, keptAlive = ComPtr<IKPLStrings>(&Self())](size_t position) {
                return position < strings.size() ? std::optional(Variant(strings[position])) : std::nullopt;
            });
        });
    }

    STDMETHODIMP Add(BSTR text) override {
        return text ? Guard([&] { strings.emplace_back(text); }) : E_POINTER;
    }

    STDMETHODIMP Remove(long index) override {
        // Later strings move down one index. A bad index gives E_INVALIDARG here, but
        // DISP_E_BADINDEX in get_Item and put_Item.
        if (!IsValidIndex(strings, index)) return E_INVALIDARG;
        strings.erase(strings.begin() + index);
        return S_OK;
    }

    STDMETHODIMP EnsureCapacity(long capacity) override {
        return capacity < 0 ? E_INVALIDARG : Guard([&] { strings.reserve(capacity); });
    }

    // Unlike the collections, the list answers "not found" with S_OK.
    STDMETHODIMP FindIndexOf(BSTR text, long* index) override {
        if (!text || !index) return E_POINTER;
        // The first match wins: among "a", "b", "b", the text "b" gives 1.
        const auto found =
            std::ranges::find_if(strings, [&](const Bstr& own) { return IsSameString(own.Get(), text); });
        *index = found == strings.end() ? -1 : static_cast<long>(found - strings.begin());
        return S_OK;
    }

    STDMETHODIMP RemoveAll() override {
        strings.clear();
        return S_OK;
    }
};

}  // namespace

extern const com::ClassDefinition kStringsClass = com::Define<CLyStrings>();

}  // namespace tarnel
