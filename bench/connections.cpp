#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "bench/dictionary.h"
#include "bench/harness.h"
#include "bench/objects.h"
#include "host/persistence.h"

namespace tarnel::bench {
namespace {

using Bag = IKPLPropertyBag;

/// Keys that differ only at their ends, in an order that is the same on every run but not the bag's.
std::vector<Variant> ShuffledKeys(int count) {
    std::vector<Variant> keys;
    keys.reserve(count);
    for (int number = 0; number < count; ++number) {
        keys.emplace_back(Bstr(L"Property " + std::to_wstring(number)));
    }
    std::shuffle(keys.begin(), keys.end(), std::mt19937(count));
    return keys;
}

ComPtr<Bag> NewBag(const std::vector<Variant>& keys) {
    auto bag = Create<Bag>(CLSID_PropertyBag);
    for (const Variant& key : keys) {
        Check(bag->Add(key.bstrVal, Variant(1L)));
    }
    return bag;
}

ComPtr<IDictionary> NewDictionary(std::vector<Variant>& keys) {
    CLSID clsid{};
    Check(CLSIDFromProgID(L"Scripting.Dictionary", &clsid));
    auto dictionary = Create<IDictionary>(clsid);
    Check(dictionary->put_CompareMode(kDictionaryTextCompare));
    for (Variant value(1L); Variant & key : keys) {
        Check(dictionary->Add(&key, &value));
    }
    return dictionary;
}

/// Calls `lookUp(Variant& key, VARIANT* value)` for every key, and sees that it finds each.
void LookUpAll(std::vector<Variant>& keys, const auto& lookUp) {
    for (Variant& key : keys) {
        VARIANT value{};
        Check(lookUp(key, &value));
        if (value.vt != VT_I4) LyError::ThrowError(E_UNEXPECTED);
    }
}

/// `prepare(bag)` gives the work to time, on a bag of that many properties and on one of a tenth of them.
Measurement CompareSizes(const auto& prepare, int properties = 20'000) {
    return CompareTimes(prepare(NewBag(ShuffledKeys(properties))), prepare(NewBag(ShuffledKeys(properties / 10))));
}

const Figure kLookUp("bag: 1,000 lookups / Scripting.Dictionary", 1.0, [] {
    std::vector<Variant> keys = ShuffledKeys(1'000);
    const ComPtr<Bag> bag = NewBag(keys);
    const ComPtr<IDictionary> dictionary = NewDictionary(keys);
    return CompareTimes(
        [&] { LookUpAll(keys, [&](Variant& key, VARIANT* value) { return bag->get_Item(key.bstrVal, value); }); },
        [&] { LookUpAll(keys, [&](Variant& key, VARIANT* value) { return dictionary->get_Item(&key, value); }); });
});

const Figure kSave("bag: DOM save, 20,000 / 2,000 properties", 13, [] {
    return CompareSizes([](const ComPtr<Bag>& bag) { return [bag] { host::SaveToDom(bag.Get(), nullptr); }; });
});

const Figure kLoad("bag: DOM load, 20,000 / 2,000 properties", 13, [] {
    return CompareSizes([](const ComPtr<Bag>& bag) {
        return [document = host::SaveToDom(bag.Get(), nullptr)] {
            host::LoadFromDom(Create<Bag>(CLSID_PropertyBag).Get(), document.Get(), nullptr);
        };
    });
});

Measurement CompareKeyWalks(int properties) {
    return CompareSizes(
        [](const ComPtr<Bag>& bag) {
            return [keys = Fetch(bag, &Bag::get_PropertyIDs)] {
                for (long index = 0; index < Fetch(keys, &IKPLStrings::get_Count); ++index) {
                    Fetch(keys, &IKPLStrings::get_Item, index);
                }
            };
        },
        properties);
}

// Reading a key costs little but the walk to its string, which a core's own cache holds for 2,000 keys and not for
// 20,000.

const Figure kWalk("bag: keys by index, 200,000 / 20,000 properties", 13, [] { return CompareKeyWalks(200'000); });

const Figure kWalkInCache("bag: keys by index, 20,000 / 2,000 properties, for information",
                          [] { return CompareKeyWalks(20'000); });

}  // namespace
}  // namespace tarnel::bench
