// Finding the object itself among the items of a collection, else the first item equal to it, in time that does not
// grow with the number of items that it is not.
//
// A deep copy looks up every reference of its source this way: among the fields of a collection or a table, and among
// the groups. After a stream load each reference is an object of its own, so most searches compare; comparing each
// with every item before it would make a copy's time grow with the square of the items that share a name.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/com/com_ptr.h"
#include "tarnel.h"

namespace tarnel::FieldUtil {

/// A number made from what Equals compares: objects that are equal have the same key, so objects whose keys differ are
/// never compared. None for an object that cannot give one, such as a summary that has no field to name.
using EqualityKey = std::uint64_t;

/// How equal an item must be.
enum class Equality {
    bothWays,  // The object finds the item equal, and the item the object.
    oneWay,    // The object finds the item equal.
};

/// The kind, the common members, and what the kind adds that its getter gives as it is held: a column's table alias, a
/// formula's text and syntax, a summary's formula form. Texts compared without regard to case are folded.
///
/// A summary's formula form names its group's date condition, which plain options leave out though they find any
/// options equal: so that one way no key separates what Equals joins, a summary adds its operation instead.
std::optional<EqualityKey> KeyOf(IKPLField& field, Equality equality = Equality::bothWays);
/// The key of the condition field, or of none.
std::optional<EqualityKey> KeyOf(IKPLGroup& group, Equality equality = Equality::bothWays);

/// What Equals compares beyond the key, for objects that share one: a field's Attributes; a group's condition field's,
/// and the kind of its options with what they hold, down to the values of their filters' items.
/// Reading them makes Attributes, and collections of filters, items and values, that were not made, as comparing does,
/// so it is read only of an object that is about to be compared. None when they cannot be read.
std::optional<EqualityKey> FineKeyOf(IKPLField& field);
std::optional<EqualityKey> FineKeyOf(IKPLGroup& group);

/// A table from keys to the entries that have them, in the order in which they were entered, each key kept once.
class KeyTable {
public:
    /// The first entry of `key`; -1 for none.
    long First(std::uint64_t key) const noexcept;
    /// Enters `entry` under `key`, behind those that have it already; false, and nothing entered, if `key` has one
    /// already and `onlyFirst`.
    bool Enter(std::uint64_t key, long entry, bool onlyFirst = false);
    /// The entry after `entry` under the same key; -1 for none.
    long Next(long entry) const noexcept;
    void Reserve(std::size_t entries);

private:
    struct Slot {
        std::uint64_t key;
        long first;  // -1 when the slot is free.
        long last;
    };

    /// The slot where the search for `key` begins.
    static std::size_t Home(std::uint64_t key, std::size_t mask) noexcept;
    const Slot* SlotOf(std::uint64_t key) const noexcept;
    void Grow();

    std::vector<Slot> slots_;  // Open-addressed; the size is zero or a power of two.
    std::size_t used_ = 0;
    std::vector<long> next_;  // By entry.
};

/// How an object whose key cannot be made is looked for.
enum class Unkeyed {
    onlyItself,    // It is found only as itself.
    amongUnkeyed,  // It is compared with the items that have no key either.
};

/// The items of a source, in their order, and the search for the one that an object is, else the first that it
/// equals. The items are entered one by one and never change meanwhile. Identities are looked up in a table: by the
/// interface pointer first, then, for an object that is not an item by that pointer, by its identity. The keys of the
/// items are made once, on the first search that compares. Only a search both ways tells namesakes apart by their fine
/// keys: plain group options find options of every kind equal.
template <class Item>
class FirstEqual {
public:
    FirstEqual(Equality equality, Unkeyed unkeyed) : equality_(equality), unkeyed_(unkeyed) {}

    /// Enters the next item, which is not null; the entries count from 0.
    void Enter(ComPtr<Item> item);
    void Reserve(std::size_t items);
    std::size_t Size() const noexcept { return items_.size(); }
    const ComPtr<Item>& At(long entry) const noexcept { return items_[entry]; }

    /// The entry of `object` itself, else of the first item that it equals; -1 for none.
    long Find(Item& object);
    /// The entry of `object` itself; -1 for none.
    long FindItself(Item& object);
    /// The entry of `object` itself by this pointer to it; -1 for none.
    long FindByPointer(Item& object) const noexcept;
    /// The entry of the first item that `object` equals; -1 for none.
    long FindEqual(Item& object);

private:
    void EnterKey(long entry);
    /// The first of the entries from `entry` on, as `next` gives them, that matches `object`; -1 for none.
    long FirstMatch(Item& object, long entry, const auto& next) const;
    /// Whether the entries of `key` are entered by their fine keys too, which the first search that compares among them
    /// decides: they are when every one of them can give one.
    bool IsSplit(EqualityKey key);
    void EnterFineKey(EqualityKey key, long entry);
    bool IsMatch(Item& object, Item& item) const;

    Equality equality_;
    Unkeyed unkeyed_;
    std::vector<ComPtr<Item>> items_;
    KeyTable pointers_;
    bool identitiesMade_ = false;
    KeyTable identities_;
    bool keysMade_ = false;
    KeyTable keys_;
    std::vector<long> unkeyedEntries_;
    // Entries under their key mixed with their fine key, for the keys that are split.
    std::unordered_map<EqualityKey, bool> split_;
    KeyTable fineKeys_;
};

extern template class FirstEqual<IKPLField>;
extern template class FirstEqual<IKPLGroup>;

}  // namespace tarnel::FieldUtil
