// Members that hold many values, on the DOM path: one item element per entry, optionally inside a container element.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "uvel_util/xplatlib/ly_error_x.h"
#include "xml_util/element.h"
#include "xml_util/object_exchange.h"
#include "xml_util/value_exchange.h"

namespace tarnel::_xml_util {

/// Adapts a member to the container operations. An adapter owns nothing and serves one save or one load.
class CXmlSerializableContainer {
public:
    virtual size_t GetCount() const = 0;
    virtual void Clear() = 0;
    /// Adds the entry that `item` holds.
    virtual void LoadItem(Element& item) = 0;
    /// Writes the next entry, starting from the first. E_UNEXPECTED when there is none left.
    virtual void SaveItem(Element& item) = 0;

protected:
    ~CXmlSerializableContainer() = default;
};

/// With an empty container name the items are children of `element` itself. Nothing is ever omitted.
void WriteContainerElement(Element& element, const Bstr& containerName, const Bstr& itemName,
                           CXmlSerializableContainer& container);

/// Empties the container and loads the item elements in document order, passing over every other child.
void ReadContainerElement(Element& element, const Bstr& containerName, const Bstr& itemName,
                          CXmlSerializableContainer& container);

template <class Item>
struct ItemSerializer;

template <>
struct ItemSerializer<Bstr> {
    static void Save(Element& item, const Bstr& text) { item.AppendText(text); }
    static Bstr Load(Element& item) { return ReadVariantText(item); }
};

template <>
struct ItemSerializer<Variant> {
    static void Save(Element& item, const Variant& value) { WriteVariant(item, value); }
    static Variant Load(Element& item) { return ReadVariant(item); }
};

/// An item that names no object is a null entry. The document chooses the class, so an object may lack the item
/// interface: that item is no entry at all, as on the streaming path.
template <class Interface>
struct ItemSerializer<ComPtr<Interface>> {
    static void Save(Element& item, const ComPtr<Interface>& object) { WriteObject(item, object.Get()); }
    static std::optional<ComPtr<Interface>> Load(Element& item) {
        const ComPtr<IUnknown> object = ReadObject(item);
        ComPtr<Interface> entry = QueryAs<Interface>(object);
        if (object && !entry) return std::nullopt;
        return entry;
    }
};

template <class Item>
class CXmlSerializableVector final : public CXmlSerializableContainer {
public:
    explicit CXmlSerializableVector(std::vector<Item>& items) noexcept : items_(items) {}

    size_t GetCount() const override { return items_.size(); }
    void Clear() override { items_.clear(); }
    void LoadItem(Element& item) override {
        if (std::optional<Item> entry = ItemSerializer<Item>::Load(item)) items_.push_back(std::move(*entry));
    }

    void SaveItem(Element& item) override {
        if (next_ >= items_.size()) LyError::ThrowError(E_UNEXPECTED);
        ItemSerializer<Item>::Save(item, items_[next_++]);
    }

private:
    std::vector<Item>& items_;
    size_t next_ = 0;
};

/// For a map from std::wstring to Variant. Of two items with the same key, the first one stays.
template <class Map>
class CXmlSerializableMap final : public CXmlSerializableContainer {
public:
    CXmlSerializableMap(Map& map, const Bstr& keyName, const Bstr& valueName) noexcept
        : map_(map), next_(map.begin()), keyName_(keyName), valueName_(valueName) {}

    size_t GetCount() const override { return map_.size(); }
    void Clear() override { map_.clear(); }

    void LoadItem(Element& item) override {
        Element* key = item.FindChildElement(keyName_.View());
        Element* value = item.FindChildElement(valueName_.View());
        if (!key || !value) LyError::ThrowError(E_UNEXPECTED);
        map_.try_emplace(std::wstring(key->Text().View()), ReadVariant(*value));
    }

    void SaveItem(Element& item) override {
        if (next_ == map_.end()) LyError::ThrowError(E_UNEXPECTED);
        const auto& [key, value] = *next_++;
        WriteValueElement(item, keyName_, Bstr(key));
        WriteVariantElement(item, valueName_, value);
    }

private:
    Map& map_;
    typename Map::const_iterator next_;
    const Bstr& keyName_;
    const Bstr& valueName_;
};

}  // namespace tarnel::_xml_util
