// How a kind of member is persisted on both paths: a serializer of the streaming path, with the Save and Load of the
// DOM path added. A class with a member of a kind of its own writes a form in the same shape.
#pragma once

#include <vector>

#include "sax_util/serializers.h"
#include "xml_util/container_exchange.h"
#include "xml_util/object_exchange.h"
#include "xml_util/value_exchange.h"

namespace tarnel {

using _sax_util::ElementName;
using _xml_util::Element;

template <class Serializer, auto WriteElement, auto ReadElement>
struct ValueForm : Serializer {
    static void Save(Element& parent, const ElementName& name, const auto& member) {
        WriteElement(parent, name.Item(), member);
    }
    static void Load(Element& parent, const ElementName& name, auto& member) {
        member = ReadElement(parent, name.Item());
    }
};

using TextForm =
    ValueForm<_sax_util::CSAXAtlBSTRSerializer, _xml_util::WriteStringElement, _xml_util::ReadStringElement>;
using SecretForm = ValueForm<_sax_util::CSAXAtlEncryptedBSTRSerializer, _xml_util::WriteEncryptedStringElement,
                             _xml_util::ReadEncryptedStringElement>;
using LongForm =
    ValueForm<_sax_util::CSAXIntegerSerializer<long>, _xml_util::WriteLongElement, _xml_util::ReadLongElement>;
using BoolForm = ValueForm<_sax_util::CSAXBoolSerializer, _xml_util::WriteBoolElement, _xml_util::ReadBoolElement>;
using VariantForm =
    ValueForm<_sax_util::CSAXVariantSerializer, _xml_util::WriteVariantElement, _xml_util::ReadVariantElement>;

template <class Serializer>
struct TagForm : Serializer {
    using Serializer::Serializer;

    void Save(Element& parent, const ElementName& name, long member) const {
        _xml_util::WriteStringElement(parent, name.Item(), this->tags.ValueToTag(member));
    }

    template <class Enum>
    void Load(Element& parent, const ElementName& name, Enum& member) const {
        this->SetFromText(member, _xml_util::ReadValueElement(parent, name.Item()).View());
    }
};

/// On the DOM path a missing element, or an object that lacks the member's interface, leaves the member null.
struct ObjectForm : _sax_util::CSAXObjectSerializer {
    template <class Interface>
    static void Save(Element& parent, const ElementName& name, const ComPtr<Interface>& member) {
        _xml_util::WriteObjectElement(parent, name.Item(), member.Get());
    }

    template <class Interface>
    static void Load(Element& parent, const ElementName& name, ComPtr<Interface>& member) {
        member = nullptr;
        member = QueryAs<Interface>(_xml_util::ReadObjectElement(parent, name.Item()));
    }
};

template <class Serializer>
struct VectorForm : Serializer {
    template <class Item>
    static void Save(Element& parent, const ElementName& name, std::vector<Item>& member) {
        _xml_util::CXmlSerializableVector<Item> container(member);
        _xml_util::WriteContainerElement(parent, name.Outer(), name.Item(), container);
    }

    template <class Item>
    static void Load(Element& parent, const ElementName& name, std::vector<Item>& member) {
        _xml_util::CXmlSerializableVector<Item> container(member);
        _xml_util::ReadContainerElement(parent, name.Outer(), name.Item(), container);
    }
};

template <_sax_util::NullItems streamedNulls>
using ObjectVectorForm = VectorForm<_sax_util::CSAXAtlPtrVectorSerializer<streamedNulls>>;
using TextVectorForm = VectorForm<_sax_util::CSAXAtlBSTRVectorSerializer>;
using VariantVectorForm = VectorForm<_sax_util::CSAXAtlVariantVectorSerializer>;

struct VariantMapForm : _sax_util::CSAXAtlBSTR2VariantMapSerializer {
    template <class Map>
    static void Save(Element& parent, const ElementName& name, _sax_util::KeyedMember<Map>& member) {
        _xml_util::CXmlSerializableMap<Map> container(member.entries, name.Key(), name.Value());
        _xml_util::WriteContainerElement(parent, name.Outer(), name.Item(), container);
    }

    template <class Map>
    static void Load(Element& parent, const ElementName& name, _sax_util::KeyedMember<Map>& member) {
        _xml_util::CXmlSerializableMap<Map> container(member.entries, name.Key(), name.Value());
        _xml_util::ReadContainerElement(parent, name.Outer(), name.Item(), container);
    }
};

}  // namespace tarnel
