// The typed serializers of the streaming path. For a member of its type, each has
//
//     Write(writer, name, member)            the calls on the host's writer
//     Reset(member)                          when the object's own element starts: empties a container
//     StartElement(name, member, start)      the kind of value that an element carries
//     SetValue(member, value)                stores what the reader delivers; E_UNEXPECTED for another kind
#pragma once

#include <concepts>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/com/variant.h"
#include "sax_util/element_map.h"
#include "xml_util/enum_xml_tag.h"

namespace tarnel::_sax_util {

/// The base of the serializers whose member is one value of one kind, and survives a load that does not mention it.
template <ZtValueKind Kind>
struct CSAXElementSerializer {
    static void Reset(const auto&) noexcept {}
    static ZtValueKind StartElement(const ElementName&, const auto&, const ElementStart&) noexcept { return Kind; }
};

/// A member narrower than 32 bits takes the low bits of the value.
template <std::signed_integral Integer>
struct CSAXIntegerSerializer : CSAXElementSerializer<ztValueKindLong> {
    static void Write(const Writer& writer, const ElementName& name, Integer member) {
        writer.WriteLong(name.Item(), member);
    }
    static void SetValue(Integer& member, const DeliveredValue& value) {
        member = static_cast<Integer>(value.As<long>());
    }
};

template <std::unsigned_integral Integer>
struct CSAXUIntegerSerializer : CSAXElementSerializer<ztValueKindULong> {
    static void Write(const Writer& writer, const ElementName& name, Integer member) {
        writer.WriteULong(name.Item(), member);
    }
    static void SetValue(Integer& member, const DeliveredValue& value) {
        member = static_cast<Integer>(value.As<unsigned long>());
    }
};

struct CSAXDoubleSerializer : CSAXElementSerializer<ztValueKindDouble> {
    static void Write(const Writer& writer, const ElementName& name, double member) {
        writer.WriteDouble(name.Item(), member);
    }
    static void SetValue(double& member, const DeliveredValue& value) { member = value.As<double>(); }
};

/// For a bool or a BOOL.
struct CSAXBoolSerializer : CSAXElementSerializer<ztValueKindBool> {
    static void Write(const Writer& writer, const ElementName& name, BOOL member) {
        writer.WriteBool(name.Item(), member != FALSE);
    }
    static void SetValue(std::integral auto& member, const DeliveredValue& value) { member = value.As<bool>(); }
};

struct CSAXVBoolSerializer : CSAXBoolSerializer {
    static void SetValue(VARIANT_BOOL& member, const DeliveredValue& value) {
        member = ToVariantBool(value.As<bool>());
    }
};

struct CSAXAtlBSTRSerializer : CSAXElementSerializer<ztValueKindString> {
    static void Write(const Writer& writer, const ElementName& name, const Bstr& member) {
        writer.WriteString(name.Item(), member);
    }
    static void SetValue(Bstr& member, const DeliveredValue& value) { member = Bstr(value.As<BSTR>()); }
};

struct CSAXAtlEncryptedBSTRSerializer : CSAXElementSerializer<ztValueKindEncryptedString> {
    static void Write(const Writer& writer, const ElementName& name, const Bstr& member) {
        writer.WriteEncryptedString(name.Item(), member);
    }
    static void SetValue(Bstr& member, const DeliveredValue& value) { CSAXAtlBSTRSerializer::SetValue(member, value); }
};

/// A delivered VARIANT, or a delivered object as VT_UNKNOWN; nothing for a null object.
std::optional<Variant> DeliveredVariant(const DeliveredValue& value);

struct CSAXVariantSerializer : CSAXElementSerializer<ztValueKindVariant> {
    static void Write(const Writer& writer, const ElementName& name, const Variant& member) {
        writer.WriteVariant(name.Item(), member);
    }
    static void SetValue(Variant& member, const DeliveredValue& value) {
        member = DeliveredVariant(value).value_or(Variant());
    }
};

/// An object that lacks the member's interface leaves the member null and fails the event.
struct CSAXObjectSerializer : CSAXElementSerializer<ztValueKindObject> {
    template <class Interface>
    static void Write(const Writer& writer, const ElementName& name, const ComPtr<Interface>& member) {
        writer.WriteObject(name.Item(), member.Get());
    }

    template <class Interface>
    static void SetValue(ComPtr<Interface>& member, const DeliveredValue& value) {
        const ComPtr<IUnknown> object = value.As<IUnknown*>();
        member = nullptr;
        member = Require<Interface>(object.Get());
    }
};

/// Between the value of an enumeration and its tag. A text that is no tag leaves the value as it is.
struct PlainTags {
    const _xml_util::CEnumXmlTag& map;

    Bstr ValueToTag(long value) const { return Bstr::NullIfEmpty(map.ValueToTag(value)); }
    long TagToValue(std::wstring_view text, long current) const noexcept { return map.TagToValue(text, current); }
};

/// Between a set of flags and the list of their tags.
struct FlagTags {
    const _xml_util::CEnumXmlTag& map;

    Bstr ValueToTag(long flags) const { return Bstr::NullIfEmpty(map.FlagsToTags(flags)); }
    long TagToValue(std::wstring_view text, long) const { return map.TagsToFlags(text); }
};

template <class Tags>
struct CSAXTagSerializer : CSAXElementSerializer<ztValueKindString> {
    explicit CSAXTagSerializer(const _xml_util::CEnumXmlTag& map) noexcept : tags{map} {}

    void Write(const Writer& writer, const ElementName& name, long member) const {
        writer.WriteString(name.Item(), tags.ValueToTag(member));
    }

    /// A value without a tag is written as a null text, so a null text must load.
    template <class Enum>
    void SetValue(Enum& member, const DeliveredValue& value) const {
        SetFromText(member, TextOf(value.As<BSTR>()));
    }

    /// The member that a text gives, on either path.
    template <class Enum>
    void SetFromText(Enum& member, std::wstring_view text) const {
        member = static_cast<Enum>(tags.TagToValue(text, member));
    }

    Tags tags;
};

using CSAXEnumSerializer = CSAXTagSerializer<PlainTags>;
using CSAXBitwiseEnumSerializer = CSAXTagSerializer<FlagTags>;

/// The item that a delivered value makes for a container; nothing when the container passes over it.
template <class Item, class ItemSerializer>
std::optional<Item> DeliveredItem(const DeliveredValue& value) {
    if constexpr (std::same_as<ItemSerializer, CSAXVariantSerializer>) {
        return DeliveredVariant(value);
    } else if constexpr (std::same_as<ItemSerializer, CSAXObjectSerializer>) {
        // The document chooses the class, so an object may lack the item interface.
        Item object = QueryAs<std::remove_reference_t<decltype(*Item())>>(value.As<IUnknown*>());
        return object ? std::optional(std::move(object)) : std::nullopt;
    } else {
        Item item{};
        ItemSerializer::SetValue(item, value);
        return item;
    }
}

/// Runs `writeItems` inside the name's outer element, if it has one.
void WithinOuterElement(const Writer& writer, const ElementName& name, const auto& writeItems) {
    if (!name.Outer().IsNull()) writer.StartElement(name.Outer());
    writeItems();
    if (!name.Outer().IsNull()) writer.EndElement(name.Outer());
}

/// What a vector of objects keeps of an item element that names no object, for which the reader delivers a null
/// object. The DOM path keeps it as a null entry, and so does the streaming path but for a form that says otherwise.
enum class NullItems { kept, passedOver };

template <class ItemSerializer, NullItems nullItems = NullItems::kept>
struct CSAXVectorSerializer {
    static constexpr bool kKeepsNullObjects =
        std::same_as<ItemSerializer, CSAXObjectSerializer> && nullItems == NullItems::kept;

    template <class Item>
    static void Write(const Writer& writer, const ElementName& name, const std::vector<Item>& member) {
        WithinOuterElement(writer, name, [&] {
            for (const Item& item : member) {
                ItemSerializer::Write(writer, name, item);
            }
        });
    }

    static void Reset(auto& member) noexcept { member.clear(); }

    static ZtValueKind StartElement(const ElementName& name, const auto& member, const ElementStart& start) noexcept {
        return start.path == name.Outer().View() ? ztValueKindNone : ItemSerializer::StartElement(name, member, start);
    }

    template <class Item>
    static void SetValue(std::vector<Item>& member, const DeliveredValue& value) {
        if (auto item = DeliveredItem<Item, ItemSerializer>(value)) {
            member.push_back(std::move(*item));
        } else if (kKeepsNullObjects && !value.As<IUnknown*>()) {
            member.emplace_back();
        }
    }
};

using CSAXIntegerVectorSerializer = CSAXVectorSerializer<CSAXIntegerSerializer<long>>;
template <NullItems nullItems = NullItems::kept>
using CSAXAtlPtrVectorSerializer = CSAXVectorSerializer<CSAXObjectSerializer, nullItems>;
using CSAXAtlBSTRVectorSerializer = CSAXVectorSerializer<CSAXAtlBSTRSerializer>;
using CSAXAtlVariantVectorSerializer = CSAXVectorSerializer<CSAXVariantSerializer>;

/// A map with std::wstring keys, and the key that a load has read but whose value is still to come. A key is read whole
/// but for a last NUL, which is its terminator, so that the map can refuse a key with a NUL inside it.
template <class Map>
struct KeyedMember {
    Map entries;
    std::wstring pendingKey;
};

/// Of two values with the same key an object map keeps the first, a VARIANT map the last.
template <class ValueSerializer>
struct CSAXMapSerializer {
    static constexpr bool kHoldsObjects = std::same_as<ValueSerializer, CSAXObjectSerializer>;

    template <class Map>
    static void Write(const Writer& writer, const ElementName& name, const KeyedMember<Map>& member) {
        WithinOuterElement(writer, name, [&] {
            for (const auto& [key, value] : member.entries) {
                WritePair(writer, name, key, value);
            }
        });
    }

    template <class Map>
    static void Reset(KeyedMember<Map>& member) noexcept {
        member.entries.clear();
        member.pendingKey.clear();
    }

    static ZtValueKind StartElement(const ElementName& name, const auto& member, const ElementStart& start) noexcept {
        if (name.IsKeyPath(start.path)) return ztValueKindString;
        return name.IsValuePath(start.path) ? ValueSerializer::StartElement(name, member, start) : ztValueKindNone;
    }

    template <class Map>
    static void SetValue(KeyedMember<Map>& member, const DeliveredValue& value) {
        if (value.Is<BSTR>()) {
            member.pendingKey = ArgumentText(value.As<BSTR>());
            return;
        }
        auto item = DeliveredItem<typename Map::mapped_type, ValueSerializer>(value);
        // Used up, so that a value without a key of its own cannot overwrite this one.
        std::wstring key = std::exchange(member.pendingKey, {});
        if (!item) return;
        // Whatever keeps the pair out of the map, such as a key that it refuses, is a failure to store.
        try {
            if constexpr (kHoldsObjects) {
                member.entries.try_emplace(std::move(key), std::move(*item));
            } else {
                member.entries.insert_or_assign(std::move(key), std::move(*item));
            }
        } catch (...) {
            LyError::ThrowCode(E_FAIL);
        }
    }

private:
    static void WritePair(const Writer& writer, const ElementName& name, std::wstring_view key, const auto& value) {
        if constexpr (kHoldsObjects) {
            if (!QueryAs<IZtXmlSerialize>(value)) return;
        }
        writer.StartElement(name.Item());
        writer.WriteString(name.Key(), Bstr(key));
        if constexpr (kHoldsObjects) {
            writer.WriteObject(name.Value(), value.Get());
        } else {
            writer.WriteVariant(name.Value(), value);
        }
        writer.EndElement(name.Item());
    }
};

using CSAXAtlBSTR2ObjectMapSerializer = CSAXMapSerializer<CSAXObjectSerializer>;
/// Whether keys differ by case is up to the member's map.
using CSAXAtlBSTR2VariantMapSerializer = CSAXMapSerializer<CSAXVariantSerializer>;

}  // namespace tarnel::_sax_util
