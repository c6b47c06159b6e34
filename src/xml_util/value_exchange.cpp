/*
 * Maps scalar members and VARIANTs to child elements of an object's DOM element and back. Writers
 * turn a value into text first and pass it to WriteValueElement, while readers find the child by
 * name and hand its text to the parsers of value_text. A VARIANT's element also carries its type
 * in an attribute, which decides on reading whether the content is text or a nested object for
 * ReadObject. Each writer and its reader share one element name and one text form, so the two must
 * change together.
 */
#include "xml_util/value_exchange.h"

#include <optional>

#include "uvel_util/xplatlib/fetch.h"
#include "uvel_util/xplatlib/password_codec.h"
#include "xml_util/object_exchange.h"
#include "xml_util/value_text.h"
#include "xml_util/xml_names.h"

namespace tarnel::_xml_util {
namespace {

// "VariantType" wins where both attributes are present. Without it, only an "xsi:type" of dateTime
// gives a type of its own, VT_DATE, and anything else is VT_NULL.
VARTYPE ReadVariantType(const Element& element) {
    const Bstr name = element.Attribute(kVariantTypeAttribute);
    return name.IsNull() ? UntypedVarType(element.Attribute(kTypeAttribute).View())
                         : VariantTypeNameToVarType(name.View());
}

// ReadStringElement gives an empty text for a missing element, so a string left out under this
// flag still loads as empty.
bool IsOmitted(const Element& parent, const Bstr& value) {
    return value.IsEmpty() && parent.GetContext().Has(ztPersistOmitEmpty);
}

Bstr ReadCDataText(const Element& element) {
    ComPtr<IXMLDOMCDATASection> first;
    element.ForEachChildNode([&](IXMLDOMNode* child) {
        // Once a section is found, later ones are passed over: a second CDATA section in the same
        // element is not joined to the first.
        if (!first) first = QueryAs<IXMLDOMCDATASection>(child);
    });
    return first ? Fetch(first, &IXMLDOMCharacterData::get_data) : Bstr();
}

}  // namespace

Bstr ReadVariantText(const Element& element) {
    Bstr text = element.Text();
    return text.IsNull() ? Bstr(L"") : std::move(text);
}

void WriteValueElement(Element& parent, const Bstr& name, const Bstr& text) {
    parent.WriteChild(name, [&](Element& element) { element.AppendText(text); });
}

Bstr ReadValueElement(Element& parent, const Bstr& name) {
    const Element* element = parent.FindChildElement(name.View());
    return element ? element->Text() : Bstr();
}

void WriteStringElement(Element& parent, const Bstr& name, const Bstr& value) {
    if (!IsOmitted(parent, value)) WriteValueElement(parent, name, value);
}

Bstr ReadStringElement(Element& parent, const Bstr& name) {
    const Element* element = parent.FindChildElement(name.View());
    return element ? ReadVariantText(*element) : Bstr(L"");
}

void WriteLongElement(Element& parent, const Bstr& name, long value) {
    WriteValueElement(parent, name, ValueToText(Variant(value)));
}

long ReadLongElement(Element& parent, const Bstr& name) {
    // A missing element yields an empty text, which TextToValue turns into 0.
    return TextToValue(ReadValueElement(parent, name).View(), VT_I4).lVal;
}

void WriteBoolElement(Element& parent, const Bstr& name, bool value) {
    WriteValueElement(parent, name, value ? kTrue : kFalse);
}

bool ReadBoolElement(Element& parent, const Bstr& name) {
    // A missing element reads as false, and so does "1", as TextToBool knows no other word than
    // "true".
    return TextToBool(ReadValueElement(parent, name).View());
}

void WriteEncryptedStringElement(Element& parent, const Bstr& name, const Bstr& value) {
    if (IsOmitted(parent, value)) return;
    parent.WriteChild(name, [&](Element& element) {
        element.SetAttribute(kEncryptionAttribute, kEncryptionAlgorithm);
        element.AppendText(Bstr(EncryptPasswordCodec::Scramble(value.WholeView())));
    });
}

// Unscrambled, a text may hold a NUL, which no XML text can. The streaming path takes it up to that NUL too.
Bstr ReadEncryptedStringElement(Element& parent, const Bstr& name) {
    return Bstr::NullIfEmpty(TextOf(EncryptPasswordCodec::Unscramble(ReadValueElement(parent, name).View()).c_str()));
}

void WriteCDataElement(Element& parent, const Bstr& name, const Bstr& text) {
    const auto writeSection = [&](Element& element) {
        if (!text.IsNull()) element.AppendCData(text);
    };
    // With a name, a null text still leaves an empty element behind; without one, nothing at all
    // is written.
    name.IsEmpty() ? writeSection(parent) : parent.WriteChild(name, writeSection);
}

Bstr ReadCDataElement(Element& parent, const Bstr& name) {
    if (name.IsEmpty()) return ReadCDataText(parent);
    std::optional<Bstr> text;
    parent.ForEachChildElement([&](const Element& child) {
        const Bstr tag = child.TagName();
        // For "zts:Layout" the colon is at 3 and the name starts at 4. Without a colon, find gives
        // npos, and adding 1 wraps it to 0, so the whole tag is kept.
        const std::wstring_view localName = tag.View().substr(tag.View().find(L':') + 1);
        // The optional records that an element matched, even one with no section: the first match
        // settles the result, if only as null.
        if (!text && localName == name.View()) text = ReadCDataText(child);
    });
    return std::move(text).value_or(Bstr());
}

void WriteVariant(Element& element, const VARIANT& value) {
    if (value.vt == VT_DATE) {
        element.SetAttribute(kTypeAttribute, kDateTimeType);
    } else {
        // The name is coarser than the type: a VT_I2 of 5 is written as "Integer" with the text
        // "5" and comes back as VT_I4.
        element.SetAttribute(kVariantTypeAttribute, VarTypeToVariantTypeName(value.vt));
    }
    IsObject(value) ? WriteObject(element, value.punkVal) : element.AppendText(ValueToText(value));
}

Variant ReadVariant(Element& element) {
    const VARTYPE type = ReadVariantType(element);
    // Testing VT_UNKNOWN is enough for objects, because "Object" loads as the first type of that
    // name, never as VT_DISPATCH.
    if (type != VT_UNKNOWN) return TextToVariant(element.Text().View(), type);
    ComPtr<IUnknown> object = ReadObject(element);
    return object ? Variant::FromUnknown(std::move(object)) : Variant();
}

void WriteVariantElement(Element& parent, const Bstr& name, const VARIANT& value) {
    parent.WriteChild(name, [&](Element& element) { WriteVariant(element, value); });
}

Variant ReadVariantElement(Element& parent, const Bstr& name) {
    Element* element = parent.FindChildElement(name.View());
    return element ? ReadVariant(*element) : Variant();
}

}  // namespace tarnel::_xml_util
