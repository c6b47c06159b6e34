#include "objectmodels/tarnel/connections/property_map.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace tarnel {

void PropertyMap::try_emplace(std::wstring key, Variant&& value) {
    if (map_.try_emplace(std::move(key), std::move(value)).second) cursor_.reset();
}

void PropertyMap::insert_or_assign(std::wstring key, Variant&& value) {
    if (map_.insert_or_assign(std::move(key), std::move(value)).second) cursor_.reset();
}

// Here and in clear, a stored object is released only once the map is whole again.
void PropertyMap::erase(std::wstring_view key) noexcept {
    const auto found = map_.find(key);
    if (found == map_.end()) return;
    cursor_.reset();
    const auto removed = map_.extract(found);
}

void PropertyMap::clear() noexcept {
    cursor_.reset();
    const Map removed = std::exchange(map_, {});
}

const PropertyMap::Map::value_type& PropertyMap::At(size_t position) const {
    const std::lock_guard lock(cursorLock_);
    const auto wanted = static_cast<ptrdiff_t>(position);
    const Cursor first{map_.begin(), 0};
    const Cursor nearest = std::ranges::min({first, cursor_.value_or(first), Cursor{map_.end(), std::ssize(map_)}}, {},
                                            [&](const Cursor& start) { return std::abs(wanted - start.position); });
    cursor_ = Cursor{std::next(nearest.entry, wanted - nearest.position), wanted};
    return *cursor_->entry;
}

}  // namespace tarnel
