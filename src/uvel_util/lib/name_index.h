#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "platform/com/bstr.h"
#include "platform/com/com_ptr.h"
#include "uvel_util/xplatlib/fetch.h"
#include "uvel_util/xplatlib/lybstr_x.h"

namespace tarnel {

/// Answers many searches by name in a collection that only grows, reading each item's name at most once.
///
/// The answers are those of a search from the front: the first match wins, the case of A to Z is ignored, null items
/// and null names are passed over, and no item behind the match is asked for its name.
template <class Collection, class Item>
class NameIndex {
public:
    using NameOf = Bstr (*)(Item& item);

    NameIndex(ComPtr<Collection> items, NameOf nameOf) : items_(std::move(items)), nameOf_(nameOf) {}

    /// The collection's own object, or null.
    ComPtr<Item> Find(std::wstring_view name) {
        const std::wstring key = KeyOf(name);
        do {
            if (const auto found = byName_.find(key); found != byName_.end()) return found->second;
        } while (ReadNextItem());
        return nullptr;
    }

private:
    static std::wstring KeyOf(std::wstring_view name) {
        std::wstring key(name);
        std::ranges::transform(key, key.begin(), LyBstr::FoldCase);
        return key;
    }

    bool ReadNextItem() {
        if (itemsRead_ >= Fetch(items_, &Collection::get_Count)) return false;
        ComPtr<Item> item = Fetch(items_, &Collection::get_Item, itemsRead_);
        const Bstr name = item ? nameOf_(*item) : Bstr();
        if (!name.IsNull()) byName_.try_emplace(KeyOf(name.View()), std::move(item));
        ++itemsRead_;
        return true;
    }

    ComPtr<Collection> items_;
    NameOf nameOf_;
    long itemsRead_ = 0;
    std::unordered_map<std::wstring, ComPtr<Item>> byName_;
};

}  // namespace tarnel
