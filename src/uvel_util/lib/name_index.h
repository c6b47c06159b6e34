#pragma once

#include <algorithm>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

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
        do {
            if (const auto found = byName_.find(name); found != byName_.end()) return found->second;
        } while (ReadNextItem());
        return nullptr;
    }

private:
    struct FoldedHash {
        size_t operator()(std::wstring_view name) const noexcept {
            size_t hash = 14695981039346656037ULL;
            for (const wchar_t character : name) {
                hash = (hash ^ static_cast<size_t>(LyBstr::FoldCase(character))) * 1099511628211ULL;
            }
            return hash;
        }
    };

    struct FoldedEqual {
        bool operator()(std::wstring_view a, std::wstring_view b) const noexcept {
            return std::ranges::equal(a, b, {}, LyBstr::FoldCase, LyBstr::FoldCase);
        }
    };

    bool ReadNextItem() {
        if (itemsRead_ >= Fetch(items_, &Collection::get_Count)) return false;
        ComPtr<Item> item = Fetch(items_, &Collection::get_Item, itemsRead_++);
        Bstr name = item ? nameOf_(*item) : Bstr();
        // A later namesake is not entered, and its name is not kept.
        if (!name.IsNull() && byName_.try_emplace(name.View(), std::move(item)).second) {
            names_.push_back(std::move(name));
        }
        return true;
    }

    ComPtr<Collection> items_;
    NameOf nameOf_;
    long itemsRead_ = 0;
    std::vector<Bstr> names_;  ///< What the keys below show.
    std::unordered_map<std::wstring_view, ComPtr<Item>, FoldedHash, FoldedEqual> byName_;
};

}  // namespace tarnel
