// The collections of the object model: ordered, 0-based lists of objects, stored as given, null included.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

#include "objectmodels/lib/persistent.h"
#include "platform/com/enumerator.h"

namespace tarnel {

template <class Declarer, class Item>
Item& ItemFromGetter(HRESULT (STDMETHODCALLTYPE Declarer::*)(long, Item**));

/// The interface of a collection's items.
template <class Collection>
using ItemOf = std::remove_reference_t<decltype(ItemFromGetter(&Collection::get_Item))>;

/// Whether FindIndexOf takes an item that the given one finds equal, or only the very object. Either way a null item
/// matches a null entry.
enum class Match { byValue, byIdentity };

/// The search that a collection's FindIndexOf makes, and what it answers when no entry matches. Each collection states
/// its own as `kMatching`, since the collections differ.
struct Matching {
    Match match;
    HRESULT notFound;
};

template <class Collection>
struct CollectionData : DataRecord {
    std::vector<ComPtr<ItemOf<Collection>>> items;
};

/// An enumerator that hands out these objects as VT_DISPATCH, null for one that has no IDispatch.
template <class Item>
ComPtr<IUnknown> EnumerateObjects(const std::vector<ComPtr<Item>>& items) {
    std::vector<Variant> snapshot;
    snapshot.reserve(items.size());
    for (const ComPtr<Item>& item : items) {
        snapshot.push_back(Variant::FromDispatch(QueryAs<IDispatch>(item)));
    }
    return com::EnumerateSnapshot(std::move(snapshot));
}

/// Asks for the cache lines around an object's interface pointer, where its members lie, so that their misses overlap
/// instead of following one another. Only a hint: nothing is read, and any address will do.
inline void PrefetchObject(const void* object) noexcept {
    constexpr std::intptr_t kLine = 64;
    const auto address = reinterpret_cast<std::intptr_t>(object);
    for (std::intptr_t line = -2; line < 4 && object; ++line) {
        __builtin_prefetch(reinterpret_cast<const void*>(address + line * kLine));
    }
}

/// Whether `other` has as many items, each equal to its counterpart. In a large document most items are no longer in
/// the cache, so the walk asks for the next ones early.
template <class Collection>
bool HasEqualItems(const CollectionData<Collection>& data, Collection& other) {
    constexpr long kAhead = 2;
    const long count = static_cast<long>(std::ssize(data.items));
    if (Fetch(other, &Collection::get_Count) != count) return false;
    for (long index = 0; index < count; ++index) {
        if (index + kAhead < count) PrefetchObject(data.items[index + kAhead].Get());
        const auto own = data.items[index];
        const auto counterpart = Fetch(other, &Collection::get_Item, index);
        PrefetchObject(counterpart.Get());
        if (!CloneableUtil::AreEqual(own, counterpart)) return false;
    }
    return true;
}

/// Empties `target` and calls `add(item)` for each of the items. They must be a snapshot, because the target may be a
/// view of the very collection that holds them.
template <class Item, class Collection>
void ReplaceItems(std::vector<Item>&& items, Collection& target, const auto& add) {
    Check(target.RemoveAll());
    if (items.empty()) return;
    Check(target.EnsureCapacity(static_cast<long>(items.size())));
    for (const Item& item : items) {
        Check(add(item));
    }
}

/// The operations of the collection interface `Interface` of `Class`, over a `Base` whose data record is a
/// CollectionData.
template <class Class, class Base, class Interface>
class ILyComPtrCollectionImpl : public Base {
public:
    using Item = ItemOf<Interface>;

    static constexpr VARIANT_BOOL kPresetVerdict = VARIANT_FALSE;

    STDMETHODIMP get__NewEnum(IUnknown** result) override {
        return HandOut(result, [&] { return EnumerateObjects(this->items); });
    }

    STDMETHODIMP get_Count(long* count) override { return GetCount(this->items, count); }

    // Item answers a bad index with DISP_E_BADINDEX, Insert and Remove with E_INVALIDARG: callers know them apart.
    STDMETHODIMP get_Item(long index, Item** item) override {
        if (!item) return E_POINTER;
        *item = nullptr;
        return IsValidIndex(this->items, index) ? Get(this->items[index], item) : DISP_E_BADINDEX;
    }

    STDMETHODIMP put_Item(long index, Item* item) override {
        return IsValidIndex(this->items, index) ? Put(this->items[index], item) : DISP_E_BADINDEX;
    }

    // Not marked `override`: an interface whose Add takes something else builds its own on this one.
    STDMETHODIMP Add(Item* item) {  // NOLINT(modernize-use-override)
        return Guard([&] { this->items.emplace_back(item); });
    }

    STDMETHODIMP Insert(long index, Item* item) override {
        if (index < 0 || index > std::ssize(this->items)) return E_INVALIDARG;
        return Guard([&] { this->items.emplace(this->items.begin() + index, item); });
    }

    // Here and in RemoveAll, the items are released only once the list is whole again.
    STDMETHODIMP Remove(long index) override {
        if (!IsValidIndex(this->items, index)) return E_INVALIDARG;
        const ComPtr<Item> removed = std::move(this->items[index]);
        this->items.erase(this->items.begin() + index);
        return S_OK;
    }

    STDMETHODIMP RemoveAll() override {
        const auto removed = std::exchange(this->items, {});
        return S_OK;
    }

    STDMETHODIMP EnsureCapacity(long capacity) override {
        return Guard([&] { this->items.reserve(std::max(capacity, 0L)); });
    }

    STDMETHODIMP FindIndexOf(Item* item, long* index) override {
        constexpr Matching matching = Class::kMatching;
        static_assert(matching.match == Match::byIdentity || HasCommonOperations<Item>, "Its items cannot compare");
        const auto matches = [&](Item* entry) {
            return matching.match == Match::byValue ? CloneableUtil::AreEqual(item, entry) : IsSameObject(item, entry);
        };
        return FindIndex(matches, index, matching.notFound);
    }

protected:
    /// The row of the items, each persisted as an object element of this name. An item element that names no object
    /// loads as a null entry, on the streaming path as `streamedNulls` says.
    template <_sax_util::NullItems streamedNulls = _sax_util::NullItems::kept>
    static Member Items(const wchar_t* name) {
        return Items<streamedNulls>(name, [](Interface& target, const ComPtr<Item>& item, bool deep) {
            return target.Add(CloneableUtil::CopyOf(item, deep).Get());
        });
    }

    /// The same, for a collection whose copy passes each item on by `addCopy(target, item, deep)`.
    template <_sax_util::NullItems streamedNulls = _sax_util::NullItems::kept>
    static Member Items(const wchar_t* name, auto addCopy) {
        using Data = CollectionData<Interface>;
        return Member(name)
            .CopiedBy<Data, Interface>([=](Data& data, Interface& target, bool deep) {
                ReplaceItems(std::vector(data.items), target,
                             [&](const ComPtr<Item>& item) { return addCopy(target, item, deep); });
            })
            .template ComparedBy<Data, Interface>(HasEqualItems<Interface>)
            .PersistedAs(&Data::items, ObjectVectorForm<streamedNulls>());
    }

    /// The body of a search: the index of the first entry, null ones included, that `matches(Item*)`; else -1 and
    /// `notFound`.
    HRESULT FindIndex(const auto& matches, long* index, HRESULT notFound) noexcept {
        if (!index) return E_POINTER;
        *index = -1;
        return Guard([&] {
            for (long candidate = 0; candidate < std::ssize(this->items); ++candidate) {
                if (!matches(ComPtr<Item>(this->items[candidate]).Get())) continue;
                *index = candidate;
                return S_OK;
            }
            return notFound;
        });
    }
};

template <class Class, class Interface, class Data = CollectionData<Interface>>
using CloneableCollection = ILyComPtrCollectionImpl<Class, Cloneable<Class, Interface, Data>, Interface>;

template <class Class, class Interface, class Data = CollectionData<Interface>>
using PersistentCollection = ILyComPtrCollectionImpl<Class, Persistent<Class, Interface, Data>, Interface>;

}  // namespace tarnel
