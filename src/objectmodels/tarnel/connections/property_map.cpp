/*
 * Keeps a bag's properties in a sorted map and lets them be read by position as well as by key.
 * Positional reads leave behind a cursor and, after enough key reads, an ordered copy of the keys,
 * both guarded by a lock. Each change to the set of keys discards that knowledge through
 * KeysChanged, since it would otherwise point at the wrong entries.
 */
#include "objectmodels/tarnel/connections/property_map.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "uvel_util/xplatlib/ly_error_x.h"

namespace tarnel {

namespace {

/// A walk by position copies the keys once it has read this share of them.
constexpr size_t kKeysReadPerKeyCopied = 8;

}  // namespace

std::wstring_view RequireKey(std::wstring_view key) {
    if (key.find(L'\0') != std::wstring_view::npos) LyError::ThrowCode(E_INVALIDARG);
    return key;
}

void PropertyMap::try_emplace(std::wstring key, Variant&& value) {
    RequireKey(key);
    // An existing key keeps its old value here; only a new key shifts positions.
    if (map_.try_emplace(std::move(key), std::move(value)).second) KeysChanged();
}

void PropertyMap::insert_or_assign(std::wstring key, Variant&& value) {
    RequireKey(key);
    // Replacing a value keeps the key's node and place, so the cursor and copied keys stay valid.
    if (map_.insert_or_assign(std::move(key), std::move(value)).second) KeysChanged();
}

// Here and in clear, a stored object is released only once the map is whole again.
void PropertyMap::erase(std::wstring_view key) noexcept {
    const auto found = map_.find(key);
    if (found == map_.end()) return;
    // Must come before the removal, since the cursor may hold an iterator to this very entry.
    KeysChanged();
    const auto removed = map_.extract(found);
}

void PropertyMap::clear() noexcept {
    KeysChanged();
    const Map removed = std::exchange(map_, {});
}

void PropertyMap::swap(PropertyMap& other) noexcept {
    map_.swap(other.map_);
    // Iterators follow their entries into the other map, so neither side may keep its cursor.
    KeysChanged();
    other.KeysChanged();
}

const PropertyMap::Map::value_type& PropertyMap::At(size_t position) const {
    const std::lock_guard lock(positionsLock_);
    return EntryAt(position);
}

Bstr PropertyMap::KeyAt(size_t position) const {
    const std::lock_guard lock(positionsLock_);
    std::vector<std::wstring>& keys = positions_.keys;
    // With 80 keys, the tenth read gives 80 > 80 and copies nothing; the eleventh gives 88 > 80
    // and copies them all. After that the count no longer rises.
    if (keys.empty() && ++positions_.keysRead * kKeysReadPerKeyCopied > map_.size()) {
        keys.reserve(map_.size());
        for (const auto& [key, value] : map_) {
            keys.push_back(key);
        }
    }
    return Bstr(keys.empty() ? EntryAt(position).first : keys[position]);
}

// The caller holds the lock.
const PropertyMap::Map::value_type& PropertyMap::EntryAt(size_t position) const {
    std::optional<Cursor>& cursor = positions_.cursor;
    const auto wanted = static_cast<ptrdiff_t>(position);
    const Cursor first{map_.begin(), 0};
    // Starts from whichever of the beginning, the last position and the end is closest. Among 100
    // entries with the cursor at 40, position 43 takes three steps forward, and position 98 takes
    // two back from the end.
    const Cursor nearest = std::ranges::min({first, cursor.value_or(first), Cursor{map_.end(), std::ssize(map_)}}, {},
                                            [&](const Cursor& start) { return std::abs(wanted - start.position); });
    cursor = Cursor{std::next(nearest.entry, wanted - nearest.position), wanted};
    return *cursor->entry;
}

void PropertyMap::KeysChanged() noexcept {
    positions_ = {};
}

}  // namespace tarnel
