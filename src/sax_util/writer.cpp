#include "sax_util/writer.h"

#include "platform/com/variant.h"
#include "uvel_util/xplatlib/ly_error_x.h"
#include "uvel_util/xplatlib/variantutil_x.h"
#include "xml_util/xml_text.h"

namespace tarnel::_sax_util {

void Writer::StartElement(const Bstr& name, IZtXmlAttributeList* attributes) const {
    Check(writer_.StartElement(name.Get(), context_, attributes));
}

void Writer::EndElement(const Bstr& name) const {
    Check(writer_.EndElement(name.Get(), context_));
}

void Writer::WriteObject(const Bstr& name, IUnknown* object) const {
    Check(writer_.WriteObject(name.Get(), QueryAs<IZtXmlSerialize>(object).Get(), context_, nullptr));
}

void Writer::WriteString(const Bstr& name, const Bstr& value) const {
    _xml_util::RequireXmlText(value.WholeView());
    Check(writer_.WriteString(name.Get(), value.Get(), context_, nullptr));
}

void Writer::WriteEncryptedString(const Bstr& name, const Bstr& value) const {
    Check(writer_.WriteEncryptedString(name.Get(), value.Get(), context_, nullptr));
}

void Writer::WriteLong(const Bstr& name, long value) const {
    Check(writer_.WriteLong(name.Get(), value, context_, nullptr));
}

void Writer::WriteULong(const Bstr& name, unsigned long value) const {
    Check(writer_.WriteULong(name.Get(), value, context_, nullptr));
}

void Writer::WriteDouble(const Bstr& name, double value) const {
    Check(writer_.WriteDouble(name.Get(), value, context_, nullptr));
}

void Writer::WriteBool(const Bstr& name, bool value) const {
    Check(writer_.WriteBool(name.Get(), ToVariantBool(value), context_, nullptr));
}

void Writer::WriteVariant(const Bstr& name, const VARIANT& value) const {
    if (value.vt == VT_BSTR) _xml_util::RequireXmlText(WholeTextOf(value.bstrVal));
    if (value.vt == VT_DECIMAL) VariantUtil::RequireValidDecimal(value.decVal);
    Check(writer_.WriteVariant(name.Get(), &value, context_, nullptr));
}

}  // namespace tarnel::_sax_util
