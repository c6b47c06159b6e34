/*
 * Finds, among items entered in order, the first that is a given field or group or equals it,
 * calling Equals only where hashed keys agree. A search tries the pointer, then the COM identity,
 * then the key; where several items share a key, a fine key made of further members narrows them
 * down. Keys only filter and IsMatch decides, so equal objects must get equal keys: items under
 * another key are not compared. The tables of identities, keys and fine keys are built when a
 * search first needs them, and Enter keeps them up to date afterwards.
 */
#include "uvel_util/lib/first_equal.h"

#include <bit>

#include "platform/com/bstr.h"
#include "platform/com/variant.h"
#include "uvel_util/xplatlib/fetch.h"
#include "uvel_util/xplatlib/hash_mix.h"
#include "uvel_util/xplatlib/lybstr_x.h"
#include "uvel_util/xplatlib/variantutil_x.h"

namespace tarnel::FieldUtil {
namespace {

/// Mixes the parts of a key one word at a time: a text's character costs one multiplication.
class KeyMaker {
public:
    // Each step starts from the hash so far, so objects of one kind must add their parts in the
    // same order, or equal ones would get different keys.
    void Add(std::uint64_t value) noexcept { hash_ = MixHash(hash_, value); }

    /// A text as its equality sees it: null and empty alike, case folded or kept. A text ends at its first NUL, as
    /// every getter hands it out; carriage returns are left out where the equality skips them.
    void AddText(const Bstr& text, bool folded, bool withoutReturns = false) noexcept {
        for (const wchar_t character : TextOf(text.Get())) {
            if (withoutReturns && character == L'\r') continue;
            Add(folded ? LyBstr::FoldCase(character) : character);
        }
        // Without this mark, a name "ab" followed by a description "c" would add the same words as
        // "a" followed by "bc".
        Add(~std::uint64_t{0});  // Ends the text, which holds no such character.
    }

    std::uint64_t Key() const noexcept { return hash_ ^ (hash_ >> 31); }

private:
    std::uint64_t hash_ = 0;
};

/// A getter's value; false when it fails, whose error object is dropped: such a field has no key.
template <class Object, class Value>
bool Read(Object& object, HRESULT (STDMETHODCALLTYPE Object::*get)(Value*), Value& value) noexcept {
    if (SUCCEEDED((object.*get)(&value))) return true;
    // Clears the thread's COM error object, so that a failure dealt with here is not taken for
    // that of a later call.
    SetErrorInfo(0, nullptr);
    return false;
}

template <class Object>
bool ReadText(Object& object, HRESULT (STDMETHODCALLTYPE Object::*get)(BSTR*), Bstr& text) noexcept {
    return Read(object, get, *text.Put());
}

/// What the kind of `field` adds to its key; false when it has no key.
bool AddOwnMembers(IKPLField& field, ZtFieldKindEnum kind, Equality equality, KeyMaker& key) {
    Bstr text;
    switch (kind) {
    case ztFieldKindDBField: {
        const auto column = QueryAs<IKPLDBField>(&field);
        if (!column || !ReadText(*column, &IKPLDBField::get_TableAlias, text)) return false;
        key.AddText(text, true);
        return true;
    }
    case ztFieldKindFormulaField: {
        const auto formula = QueryAs<IKPLFormulaField>(&field);
        ZtFormulaSyntaxEnum syntax{};
        if (!formula || !ReadText(*formula, &IKPLFormulaField::get_Text, text) ||
            !Read(*formula, &IKPLFormulaField::get_Syntax, syntax)) {
            return false;
        }
        // The text keeps its case but loses its carriage returns: lines parted by CR LF and lines
        // parted by LF alone give one key.
        key.AddText(text, false, true);
        key.Add(static_cast<std::uint64_t>(syntax));
        return true;
    }
    case ztFieldKindSummaryField:
        // One way, the key takes the operation alone and leaves the summarized fields to Equals.
        // Both ways, it takes the whole formula form, which tells more summaries apart.
        if (equality == Equality::oneWay) {
            const auto summary = QueryAs<IKPLSummaryField>(&field);
            ZtSummaryOperationEnum operation{};
            if (!summary || !Read(*summary, &IKPLSummaryField::get_Operation, operation)) return false;
            key.Add(static_cast<std::uint64_t>(operation));
            return true;
        }
        // Summaries seldom have names; their formula form names their operation and fields. One that cannot make it
        // has no key.
        if (!ReadText(field, &IKPLField::get_FormulaForm, text) || text.IsNull()) return false;
        key.AddText(text, true);
        return true;
    // Other kinds add nothing of their own: two that agree in the common members share a key, and
    // the fine key or Equals tells them apart.
    default: return true;
    }
}

}  // namespace

// A single failing getter means no key at all. A key made from the remaining members could differ
// from that of an equal field, which would then not be compared.
std::optional<EqualityKey> KeyOf(IKPLField& field, Equality equality) {
    KeyMaker key;
    ZtFieldKindEnum kind{};
    ZtFieldValueTypeEnum type{};
    long length = 0;
    Bstr name;
    Bstr description;
    Bstr headingText;
    if (!Read(field, &IKPLField::get_Kind, kind) || !ReadText(field, &IKPLField::get_Name, name) ||
        !ReadText(field, &IKPLField::get_Description, description) || !Read(field, &IKPLField::get_Type, type) ||
        !Read(field, &IKPLField::get_Length, length) || !ReadText(field, &IKPLField::get_HeadingText, headingText)) {
        return std::nullopt;
    }
    key.Add(static_cast<std::uint64_t>(kind));
    // A key may be looser than Equals but not stricter: a looser one costs an extra comparison, a
    // stricter one hides an equal field. Case is therefore folded or kept here as Equals treats
    // each text.
    key.AddText(name, true);
    key.AddText(description, false);
    key.Add(static_cast<std::uint64_t>(type));
    key.Add(static_cast<std::uint64_t>(length));
    key.AddText(headingText, false);
    if (!AddOwnMembers(field, kind, equality, key)) return std::nullopt;
    return key.Key();
}

// A group is keyed by its condition field alone; its options wait for the fine key. Groups without
// a condition field share the key 0, so they count as keyed and are found among each other.
std::optional<EqualityKey> KeyOf(IKPLGroup& group, Equality equality) {
    ComPtr<IKPLField> field;
    if (!Read(group, &IKPLGroup::get_ConditionField, *field.Put())) return std::nullopt;
    if (!field) return EqualityKey{0};
    return KeyOf(*field, equality);
}

namespace {

/// A key and a fine key as one.
EqualityKey MixedKey(EqualityKey key, EqualityKey fineKey) noexcept {
    // One table holds the fine keys of all split keys. Fields with empty attribute bags all have
    // the fine key 0; mixing in the key keeps those of different keys in separate lists.
    KeyMaker mixed;
    mixed.Add(key);
    mixed.Add(fineKey);
    return mixed.Key();
}

/// Adds a collection's count and what `add` makes of each of its items, in their order, as its equality compares
/// them; false when one cannot be read.
template <class Item, class Collection>
bool AddItems(Collection& collection, KeyMaker& key, bool (*add)(Item*, KeyMaker&)) {
    long count = 0;
    if (!Read(collection, &Collection::get_Count, count)) return false;
    key.Add(static_cast<std::uint64_t>(count));
    for (long index = 0; index < count; ++index) {
        ComPtr<Item> item;
        if (FAILED(collection.get_Item(index, item.Put()))) {
            SetErrorInfo(0, nullptr);
            return false;
        }
        if (!add(item.Get(), key)) return false;
    }
    return true;
}

/// A child collection read through its getter, which makes one that was not made, as comparing does.
template <class Item, class Object, class Collection>
bool AddChildItems(Object& object, HRESULT (STDMETHODCALLTYPE Object::*get)(Collection**), KeyMaker& key,
                   bool (*add)(Item*, KeyMaker&)) {
    ComPtr<Collection> collection;
    if (!Read(object, get, *collection.Put())) return false;
    if (!collection) {
        // Adds the same word as an empty collection, whose count is 0, so a missing collection and
        // an empty one give the same key.
        key.Add(0);
        return true;
    }
    return AddItems(*collection, key, add);
}

/// A text that a getter gives, as AddText takes it; false when it cannot be read.
template <class Object>
bool AddTextOf(Object& object, HRESULT (STDMETHODCALLTYPE Object::*get)(BSTR*), bool folded, KeyMaker& key) {
    Bstr text;
    if (!ReadText(object, get, text)) return false;
    key.AddText(text, folded);
    return true;
}

/// A value that a getter gives, hashed as CompareVariants compares it; false when it cannot be read.
template <class Object>
bool AddValueOf(Object& object, HRESULT (STDMETHODCALLTYPE Object::*get)(VARIANT*), KeyMaker& key) {
    Variant value;
    if (!Read(object, get, *value.Put())) return false;
    key.Add(VariantUtil::HashOfVariant(value));
    return true;
}

/// A value of a filter item: its kind and what it holds. A kind that it does not know adds only that it is one.
bool AddValue(IKPLValue* value, KeyMaker& key) {
    // The number added first tells the kinds apart: a constant and a discrete value that both hold
    // 5 add 1 and 2 before the same hash.
    if (!value) {
        key.Add(0);
    } else if (const auto constant = QueryAs<IKPLConstantValue>(value)) {
        key.Add(1);
        return AddValueOf(*constant, &IKPLConstantValue::get_Value, key);
    } else if (const auto discrete = QueryAs<IKPLParameterFieldDiscreteValue>(value)) {
        key.Add(2);
        return AddValueOf(*discrete, &IKPLParameterFieldDiscreteValue::get_Value, key);
    } else if (const auto range = QueryAs<IKPLParameterFieldRangeValue>(value)) {
        using I = IKPLParameterFieldRangeValue;
        ZtRangeValueBoundTypeEnum lower{};
        ZtRangeValueBoundTypeEnum upper{};
        if (!Read(*range, &I::get_LowerBoundType, lower) || !Read(*range, &I::get_UpperBoundType, upper)) return false;
        key.Add(3);
        key.Add(static_cast<std::uint64_t>(lower));
        key.Add(static_cast<std::uint64_t>(upper));
        return AddValueOf(*range, &I::get_BeginValue, key) && AddValueOf(*range, &I::get_EndValue, key);
    } else if (const auto expression = QueryAs<IKPLExpressionValue>(value)) {
        key.Add(4);
        return AddTextOf(*expression, &IKPLExpressionValue::get_Expression, false, key);
    } else {
        // This is no failure: returning false would cost the whole group its fine key, whereas now
        // Equals is left to tell such values apart.
        key.Add(5);
    }
    return true;
}

/// An item of a filter: an operator, whose word matches without regard to case, or a field's range, whose field adds
/// its key.
bool AddFilterItem(IKPLFilterItem* item, KeyMaker& key) {
    if (!item) {
        key.Add(0);
    } else if (const auto word = QueryAs<IKPLOperatorFilterItem>(item)) {
        key.Add(1);
        return AddTextOf(*word, &IKPLOperatorFilterItem::get_Operator, true, key);
    } else if (const auto range = QueryAs<IKPLFieldRangeFilterItem>(item)) {
        using I = IKPLFieldRangeFilterItem;
        ComPtr<IKPLField> field;
        VARIANT_BOOL inclusive{};
        ZtSelectionOperationEnum operation{};
        if (!Read(*range, &I::get_RangeField, *field.Put()) || !Read(*range, &I::get_Inclusive, inclusive) ||
            !Read(*range, &I::get_Operation, operation)) {
            return false;
        }
        // Stays 0 for a range without a field. It becomes empty only when there is a field whose
        // key cannot be made, and that fails the whole item.
        std::optional<EqualityKey> fieldKey = EqualityKey{0};
        if (field) fieldKey = KeyOf(*field);
        if (!fieldKey) return false;
        key.Add(2);
        key.Add(*fieldKey);
        // Reduced to 0 or 1, so VARIANT_TRUE, which is -1, and any other nonzero value add the
        // same word.
        key.Add(inclusive != VARIANT_FALSE);
        key.Add(static_cast<std::uint64_t>(operation));
        return AddChildItems(*range, &I::get_Values, key, AddValue);
    } else {
        key.Add(3);
    }
    return true;
}

bool AddFilter(IKPLFilter* filter, KeyMaker& key) {
    if (!filter) {
        key.Add(0);
        return true;
    }
    key.Add(1);
    // The chain stops at the first part that cannot be read, and AddFilter then reports false for
    // the whole filter.
    return AddTextOf(*filter, &IKPLFilter::get_Name, false, key) &&
           AddTextOf(*filter, &IKPLFilter::get_FreeEditingText, false, key) &&
           AddChildItems(*filter, &IKPLFilter::get_FilterItems, key, AddFilterItem);
}

}  // namespace

// Covers the attributes, which KeyOf leaves out. It makes two calls for each property, so
// FindEqual asks for it only where a key has several entries.
std::optional<EqualityKey> FineKeyOf(IKPLField& field) {
    ComPtr<IKPLPropertyBag> attributes;
    long count = 0;
    ComPtr<IKPLStrings> keys;
    if (!Read(field, &IKPLField::get_Attributes, *attributes.Put()) || !attributes ||
        !Read(*attributes, &IKPLPropertyBag::get_Count, count) ||
        !Read(*attributes, &IKPLPropertyBag::get_PropertyIDs, *keys.Put()) || !keys) {
        return std::nullopt;
    }
    // Bags are equal whatever the order of their properties, whose keys match without regard to case.
    EqualityKey sum = static_cast<EqualityKey>(count);
    for (long index = 0; index < count; ++index) {
        Bstr name;
        Variant value;
        if (FAILED(keys->get_Item(index, name.Put())) || FAILED(attributes->get_Item(name.Get(), value.Put()))) {
            SetErrorInfo(0, nullptr);
            return std::nullopt;
        }
        // Each property gets a hash of its own, and the hashes are summed because a sum does not
        // depend on order: a bag read as a, b and one read as b, a both give 2 + a + b.
        KeyMaker property;
        property.AddText(name, true);
        property.Add(VariantUtil::HashOfVariant(value));
        sum += property.Key();
    }
    return sum;
}

// Combines the fine key of the condition field with the options, neither of which is in the
// group's key. If either cannot be read, the group has no fine key and is compared in full.
std::optional<EqualityKey> FineKeyOf(IKPLGroup& group) {
    ComPtr<IKPLField> field;
    ComPtr<IKPLGroupOptions> options;
    if (!Read(group, &IKPLGroup::get_ConditionField, *field.Put()) ||
        !Read(group, &IKPLGroup::get_Options, *options.Put())) {
        return std::nullopt;
    }
    KeyMaker key;
    if (field) {
        const std::optional<EqualityKey> fieldKey = FineKeyOf(*field);
        if (!fieldKey) return std::nullopt;
        key.Add(*fieldKey);
    }
    // The options' kind and what they hold.
    if (!options) {
        key.Add(0);
    } else if (const auto dates = QueryAs<IKPLDateGroupOptions>(options)) {
        ZtDateConditionEnum condition{};
        if (!Read(*dates, &IKPLDateGroupOptions::get_DateCondition, condition)) return std::nullopt;
        key.Add(1);
        key.Add(static_cast<std::uint64_t>(condition));
    } else if (const auto booleans = QueryAs<IKPLBooleanGroupOptions>(options)) {
        ZtBooleanConditionEnum condition{};
        if (!Read(*booleans, &IKPLBooleanGroupOptions::get_BooleanCondition, condition)) return std::nullopt;
        key.Add(2);
        key.Add(static_cast<std::uint64_t>(condition));
    } else if (const auto specified = QueryAs<IKPLSpecifiedGroupOptions>(options)) {
        Bstr name;
        ZtUnspecifiedValuesTypeEnum type{};
        if (!ReadText(*specified, &IKPLSpecifiedGroupOptions::get_UnspecifiedValuesName, name) ||
            !Read(*specified, &IKPLSpecifiedGroupOptions::get_UnspecifiedValuesType, type)) {
            return std::nullopt;
        }
        key.Add(3);
        key.AddText(name, false);
        key.Add(static_cast<std::uint64_t>(type));
        // Unlike the properties of a bag, these filters count in their order, since AddItems mixes
        // them one after another.
        if (!AddChildItems(*specified, &IKPLSpecifiedGroupOptions::get_SpecifiedValueFilters, key, AddFilter)) {
            return std::nullopt;
        }
    } else {
        key.Add(4);
    }
    return key.Key();
}

// Takes the slot from bit 32 of the product upwards: the keys may be pointers, whose lowest bits
// are alike through alignment. The mask works only because the number of slots is a power of two.
std::size_t KeyTable::Home(std::uint64_t key, std::size_t mask) noexcept {
    return static_cast<std::size_t>(key * 0x9E3779B97F4A7C15ULL >> 32) & mask;
}

// The entries of one key form a list: its slot holds the first and the last of them, and next_
// leads from each entry to the following one.
long KeyTable::First(std::uint64_t key) const noexcept {
    const Slot* slot = SlotOf(key);
    return slot ? slot->first : -1;
}

// Gives false only when onlyFirst is set and the key is already there. An entry may be entered
// once per table, because next_ has room for one successor of each.
bool KeyTable::Enter(std::uint64_t key, long entry, bool onlyFirst) {
    // Keeps at least half of the slots empty, so the probing loops always meet an empty one and
    // end. With 16 slots, eight keys fit and the ninth makes 32.
    if (2 * (used_ + 1) > slots_.size()) Grow();
    if (next_.size() <= static_cast<std::size_t>(entry)) next_.resize(entry + 1, -1);
    const std::size_t mask = slots_.size() - 1;
    std::size_t index = Home(key, mask);
    while (slots_[index].first >= 0 && slots_[index].key != key) {
        index = (index + 1) & mask;
    }
    Slot& slot = slots_[index];
    if (slot.first < 0) {
        slot = {key, entry, entry};
        ++used_;
        return true;
    }
    if (onlyFirst) return false;
    // Appending at the end keeps the list in the order of entering, on which finding the first
    // equal item rests.
    next_[slot.last] = entry;
    slot.last = entry;
    return true;
}

// An entry beyond the end of next_ was not entered in this table, so nothing follows it.
long KeyTable::Next(long entry) const noexcept {
    return static_cast<std::size_t>(entry) < next_.size() ? next_[entry] : -1;
}

void KeyTable::Reserve(std::size_t entries) {
    next_.reserve(entries);
    // Uses the same limit as Enter, so that many different keys then go in without growing: 20
    // entries lead from 16 over 32 to 64 slots.
    while (2 * entries > slots_.size()) {
        Grow();
    }
}

const KeyTable::Slot* KeyTable::SlotOf(std::uint64_t key) const noexcept {
    // Without slots, the mask would wrap round to all ones and the loop would read from an empty
    // vector.
    if (slots_.empty()) return nullptr;
    const std::size_t mask = slots_.size() - 1;
    // An empty slot proves that the key is absent, because keys are not removed from the table.
    for (std::size_t index = Home(key, mask); slots_[index].first >= 0; index = (index + 1) & mask) {
        if (slots_[index].key == key) return &slots_[index];
    }
    return nullptr;
}

void KeyTable::Grow() {
    // The new slots are allocated before the swap, so a failed allocation leaves the table as it
    // was.
    std::vector<Slot> old(std::max<std::size_t>(16, 2 * slots_.size()), Slot{0, -1, -1});
    old.swap(slots_);
    const std::size_t mask = slots_.size() - 1;
    for (const Slot& slot : old) {
        if (slot.first < 0) continue;
        std::size_t index = Home(slot.key, mask);
        // The old keys all differ, so the first empty slot will do without comparing keys. The
        // lists in next_ go by entry number and stay valid.
        while (slots_[index].first >= 0) {
            index = (index + 1) & mask;
        }
        slots_[index] = slot;
    }
}

template <class Item>
void FirstEqual<Item>::Enter(ComPtr<Item> item) {
    const long entry = static_cast<long>(items_.size());
    // An object entered twice is found at its first entry.
    pointers_.Enter(std::bit_cast<std::uintptr_t>(item.Get()), entry, true);
    // The item must be stored before the steps below, which read it back from items_ by its entry.
    // A duplicate is stored too, so that entry numbers keep matching what callers record for each
    // item entered.
    items_.push_back(std::move(item));
    if (identitiesMade_) {
        identities_.Enter(std::bit_cast<std::uintptr_t>(QueryAs<IUnknown>(items_.back()).Get()), entry, true);
    }
    if (keysMade_) EnterKey(entry);
}

// Only the pointer table is sized here; the identities and keys get their room when they are first
// made.
template <class Item>
void FirstEqual<Item>::Reserve(std::size_t items) {
    items_.reserve(items);
    pointers_.Reserve(items);
}

// The object itself comes before an equal one: if entries 0 and 1 are equal, the object of entry 1
// gives 1, while a separate object equal to both gives 0.
template <class Item>
long FirstEqual<Item>::Find(Item& object) {
    if (const long entry = FindItself(object); entry >= 0) return entry;
    return FindEqual(object);
}

// Makes no COM call, so it is the cheapest search, but it misses an item that is reached through
// another interface pointer.
template <class Item>
long FirstEqual<Item>::FindByPointer(Item& object) const noexcept {
    return pointers_.First(std::bit_cast<std::uintptr_t>(&object));
}

template <class Item>
long FirstEqual<Item>::FindItself(Item& object) {
    if (const long entry = FindByPointer(object); entry >= 0) return entry;
    // The same object may be reached through another pointer: its identity tells.
    if (!identitiesMade_) {
        identities_.Reserve(items_.size());
        for (long entry = 0; entry < static_cast<long>(items_.size()); ++entry) {
            // COM gives the same IUnknown pointer for an object whichever interface is asked. The
            // reference is released at once; the pointer serves only as a number, and items_ keeps
            // the object alive.
            identities_.Enter(std::bit_cast<std::uintptr_t>(QueryAs<IUnknown>(items_[entry]).Get()), entry, true);
        }
        identitiesMade_ = true;
    }
    const IUnknown* identity = QueryAs<IUnknown>(&object).Get();
    return identity ? identities_.First(std::bit_cast<std::uintptr_t>(identity)) : -1;
}

// Gives the first equal entry, or -1. Called directly, it may give an earlier equal entry for an
// object that is itself entered, since it does not look for the object first.
template <class Item>
long FirstEqual<Item>::FindEqual(Item& object) {
    if (!keysMade_) {
        keys_.Reserve(items_.size());
        for (long entry = 0; entry < static_cast<long>(items_.size()); ++entry) {
            EnterKey(entry);
        }
        keysMade_ = true;
    }
    const auto keyed = [&](long entry) { return keys_.Next(entry); };
    const std::optional<EqualityKey> key = KeyOf(object, equality_);
    if (!key) {
        // An object without a key is compared, if at all, only with entries that have none either;
        // keyed entries are not tried.
        if (unkeyed_ == Unkeyed::onlyItself || unkeyedEntries_.empty()) return -1;
        std::size_t place = 0;
        return FirstMatch(object, unkeyedEntries_.front(),
                          [&](long) { return ++place < unkeyedEntries_.size() ? unkeyedEntries_[place] : -1; });
    }
    const long first = keys_.First(*key);
    // A lone candidate is settled by Equals without making fine keys, and one-way equality does
    // not use them at all. With no candidate, FirstMatch gives -1 at once.
    if (first < 0 || keys_.Next(first) < 0 || equality_ == Equality::oneWay) return FirstMatch(object, first, keyed);
    // Among namesakes, only those whose fine keys agree can be equal; they keep their order.
    const std::optional<EqualityKey> fineKey = FineKeyOf(object);
    // Without a fine key for the object or for one of the entries, the whole list of the key is
    // compared; this is slower but passes over nothing.
    if (!fineKey || !IsSplit(*key)) return FirstMatch(object, first, keyed);
    return FirstMatch(object, fineKeys_.First(MixedKey(*key, *fineKey)),
                      [&](long entry) { return fineKeys_.Next(entry); });
}

template <class Item>
long FirstEqual<Item>::FirstMatch(Item& object, long entry, const auto& next) const {
    // Agreeing keys do not prove equality, as different objects may hash alike, so each candidate
    // is put to Equals in the order of entering.
    for (; entry >= 0; entry = next(entry)) {
        if (IsMatch(object, *items_[entry])) return entry;
    }
    return -1;
}

// Tells whether the fine keys of a key's entries are in fineKeys_, entering them on the first
// request. The answer is remembered, a refusal too, so unreadable members are not read again on
// every search.
template <class Item>
bool FirstEqual<Item>::IsSplit(EqualityKey key) {
    const auto [found, isNew] = split_.try_emplace(key, false);
    if (!isNew) return found->second;
    std::vector<std::pair<long, EqualityKey>> fineKeys;
    for (long entry = keys_.First(key); entry >= 0; entry = keys_.Next(entry)) {
        const std::optional<EqualityKey> fineKey = FineKeyOf(*items_[entry]);
        // The fine keys are gathered first and entered only when all could be made, so a failure
        // leaves fineKeys_ without a partial list.
        if (!fineKey) return false;
        fineKeys.emplace_back(entry, *fineKey);
    }
    for (const auto& [entry, fineKey] : fineKeys) {
        fineKeys_.Enter(MixedKey(key, fineKey), entry);
    }
    found->second = true;
    return true;
}

// Keeps a split key complete as items are added; a key not yet split needs nothing, since IsSplit
// will read all its entries. After a fallback, the fine keys already entered stay in the table but
// are no longer consulted.
template <class Item>
void FirstEqual<Item>::EnterFineKey(EqualityKey key, long entry) {
    const auto found = split_.find(key);
    if (found == split_.end() || !found->second) return;
    if (const std::optional<EqualityKey> fineKey = FineKeyOf(*items_[entry])) {
        fineKeys_.Enter(MixedKey(key, *fineKey), entry);
    } else {
        // Left out, it would be passed over: the key goes back to comparing all of its entries.
        found->second = false;
    }
}

// Each entry goes either into the key table or into the list of unkeyed ones, never both. Entries
// must come in rising order, as both are searched from the oldest on.
template <class Item>
void FirstEqual<Item>::EnterKey(long entry) {
    if (const std::optional<EqualityKey> key = KeyOf(*items_[entry], equality_)) {
        keys_.Enter(*key, entry);
        EnterFineKey(*key, entry);
    } else {
        unkeyedEntries_.push_back(entry);
    }
}

// Equals may hold in one direction and not in the other. Both ways, the item is asked about the
// object as well, but only after the object has accepted the item.
template <class Item>
bool FirstEqual<Item>::IsMatch(Item& object, Item& item) const {
    if (!Fetch(object, &Item::Equals, &item)) return false;
    return equality_ == Equality::oneWay || Fetch(item, &Item::Equals, &object);
}

// The member templates are defined in this source file, so other sources can link only the item
// types instantiated here. A further type would also need its own KeyOf and FineKeyOf.
template class FirstEqual<IKPLField>;
template class FirstEqual<IKPLGroup>;

}  // namespace tarnel::FieldUtil
