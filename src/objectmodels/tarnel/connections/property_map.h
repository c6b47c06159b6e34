#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/com/bstr.h"
#include "platform/com/variant.h"
#include "uvel_util/xplatlib/lybstr_x.h"

namespace tarnel {

struct CComBSTRCaseInsensitiveLess {
    using is_transparent = void;

    bool operator()(std::wstring_view a, std::wstring_view b) const noexcept { return LyBstr::CompareNoCase(a, b) < 0; }
};

/// A key is one text for every call: a lookup would stop at a NUL, and no XML can carry one, so a key that holds a NUL
/// is refused with E_INVALIDARG.
std::wstring_view RequireKey(std::wstring_view key);

/// The key that a caller's text names, in every call of the bag and of its key view.
inline std::wstring_view KeyOf(BSTR key) {
    return RequireKey(ArgumentText(key));
}

/// The properties of a bag, in key order. Keys match without regard to case and keep their first spelling; a key that
/// holds a NUL is refused.
/// It is a standard map as far as the serializers need one, and can also be read by position.
class PropertyMap {
    using Map = std::map<std::wstring, Variant, CComBSTRCaseInsensitiveLess>;

public:
    using mapped_type = Variant;
    using const_iterator = Map::const_iterator;

    const_iterator begin() const noexcept { return map_.begin(); }
    const_iterator end() const noexcept { return map_.end(); }
    size_t size() const noexcept { return map_.size(); }
    const_iterator find(std::wstring_view key) const noexcept { return map_.find(key); }

    void try_emplace(std::wstring key, Variant&& value);
    void insert_or_assign(std::wstring key, Variant&& value);
    void erase(std::wstring_view key) noexcept;
    void clear() noexcept;
    /// Takes the other's properties, and gives it these.
    void swap(PropertyMap& other) noexcept;

    /// The property at a valid position. Takes constant time near either end and near the position last asked for.
    const Map::value_type& At(size_t position) const;

    /// A copy of the key at a valid position. A walk through the keys soon reads them from a copy laid out in order.
    Bstr KeyAt(size_t position) const;

private:
    struct Cursor {
        const_iterator entry;
        ptrdiff_t position;
    };

    /// What reading by position has learnt since the keys last changed.
    struct Positions {
        std::optional<Cursor> cursor;
        size_t keysRead = 0;
        // The keys in order, once enough of them have been read to pay for copying: a large tree is spread over
        // memory, and stepping through it waits on the memory at every step.
        std::vector<std::wstring> keys;
    };

    const Map::value_type& EntryAt(size_t position) const;
    void KeysChanged() noexcept;

    Map map_;
    // Reading by position is still reading, which several threads may do at once.
    mutable std::mutex positionsLock_;
    mutable Positions positions_;
};

}  // namespace tarnel
