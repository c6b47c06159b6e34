// Scalar members on the DOM path: each is one child element of its object's element. Reading an element that is
// missing gives the member's empty value, never an error.
#pragma once

#include "platform/com/bstr.h"
#include "platform/com/variant.h"
#include "xml_util/element.h"

namespace tarnel::_xml_util {

/// The element's text, never null.
Bstr ReadVariantText(const Element& element);

/// A child element that holds `text`, whatever the context would omit.
void WriteValueElement(Element& parent, const Bstr& name, const Bstr& text);
/// Null when the element or its text is missing.
Bstr ReadValueElement(Element& parent, const Bstr& name);

void WriteStringElement(Element& parent, const Bstr& name, const Bstr& value);
/// Never null.
Bstr ReadStringElement(Element& parent, const Bstr& name);

void WriteLongElement(Element& parent, const Bstr& name, long value);
long ReadLongElement(Element& parent, const Bstr& name);

void WriteBoolElement(Element& parent, const Bstr& name, bool value);
bool ReadBoolElement(Element& parent, const Bstr& name);

void WriteEncryptedStringElement(Element& parent, const Bstr& name, const Bstr& value);
/// Null when there is no text. A text that unscrambles to one with a NUL is held up to that NUL, as a setter holds it.
Bstr ReadEncryptedStringElement(Element& parent, const Bstr& name);

/// With an empty name the CDATA section goes straight into `parent`. A null text writes no section.
void WriteCDataElement(Element& parent, const Bstr& name, const Bstr& text);
/// Finds the element by its local name. Null when there is no section.
Bstr ReadCDataElement(Element& parent, const Bstr& name);

/// Writes a VARIANT into an element of its own. E_UNEXPECTED for a type that has no XML form.
void WriteVariant(Element& element, const VARIANT& value);
/// Integers come back as VT_I4 (VT_UI4 when only that holds them), reals as VT_R8 and objects as VT_UNKNOWN.
Variant ReadVariant(Element& element);

void WriteVariantElement(Element& parent, const Bstr& name, const VARIANT& value);
Variant ReadVariantElement(Element& parent, const Bstr& name);

}  // namespace tarnel::_xml_util
