#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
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
///
/// A deep copy of a large document builds thousands of these entries and drops them again, so they are kept flat: the
/// names in one text, the entries in one vector, and an open-addressed table of their positions.
template <class Collection, class Item>
class NameIndex {
public:
    using NameOf = Bstr (*)(Item& item);

    NameIndex(ComPtr<Collection> items, NameOf nameOf) : items_(std::move(items)), nameOf_(nameOf) {}

    /// The collection's own object, or null.
    ComPtr<Item> Find(std::wstring_view name) {
        const std::size_t hash = HashOf(name);
        if (const Entry* found = Lookup(name, hash)) return found->item;
        // Every name read so far differs, so only the names read from now on can match.
        while (itemsRead_ < Fetch(items_, &Collection::get_Count)) {
            const Entry* entered = ReadNextItem();
            if (entered && IsMatch(*entered, name, hash)) return entered->item;
        }
        return nullptr;
    }

private:
    struct Entry {
        std::size_t hash;
        std::size_t offset;  // Of the name in names_.
        std::size_t length;
        ComPtr<Item> item;
    };

    static std::size_t HashOf(std::wstring_view name) noexcept {
        std::size_t hash = 14695981039346656037ULL;
        for (const wchar_t character : name) {
            hash = (hash ^ static_cast<std::size_t>(LyBstr::FoldCase(character))) * 1099511628211ULL;
        }
        return hash;
    }

    bool IsMatch(const Entry& entry, std::wstring_view name, std::size_t hash) const noexcept {
        const std::wstring_view entered(names_.data() + entry.offset, entry.length);
        return entry.hash == hash && std::ranges::equal(entered, name, {}, LyBstr::FoldCase, LyBstr::FoldCase);
    }

    const Entry* Lookup(std::wstring_view name, std::size_t hash) const noexcept {
        if (slots_.empty()) return nullptr;
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t slot = hash & mask; slots_[slot] != kEmpty; slot = (slot + 1) & mask) {
            const Entry& entry = entries_[slots_[slot]];
            if (IsMatch(entry, name, hash)) return &entry;
        }
        return nullptr;
    }

    /// The entry made for the next item; null when it has no name or a namesake came first.
    const Entry* ReadNextItem() {
        ComPtr<Item> item = Fetch(items_, &Collection::get_Item, itemsRead_++);
        const Bstr name = item ? nameOf_(*item) : Bstr();
        if (name.IsNull()) return nullptr;
        const std::size_t hash = HashOf(name.View());
        if (Lookup(name.View(), hash)) return nullptr;

        if (2 * (entries_.size() + 1) > slots_.size()) Rehash(std::max<std::size_t>(16, 2 * slots_.size()));
        const std::size_t offset = names_.size();
        names_.append(name.View());
        entries_.push_back({hash, offset, name.View().size(), std::move(item)});
        Place(static_cast<std::uint32_t>(entries_.size() - 1));
        return &entries_.back();
    }

    void Rehash(std::size_t size) {
        slots_.assign(size, kEmpty);
        for (std::uint32_t entry = 0; entry < entries_.size(); ++entry) {
            Place(entry);
        }
    }

    void Place(std::uint32_t entry) noexcept {
        const std::size_t mask = slots_.size() - 1;
        std::size_t slot = entries_[entry].hash & mask;
        while (slots_[slot] != kEmpty) {
            slot = (slot + 1) & mask;
        }
        slots_[slot] = entry;
    }

    static constexpr std::uint32_t kEmpty = UINT32_MAX;

    ComPtr<Collection> items_;
    NameOf nameOf_;
    long itemsRead_ = 0;
    std::wstring names_;
    std::vector<Entry> entries_;
    std::vector<std::uint32_t> slots_;  // Indexes into entries_; the size is zero or a power of two.
};

}  // namespace tarnel
