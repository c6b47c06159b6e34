#include "host/xml_writer.h"

#include "host/writer_base.h"
#include "uvel_util/xplatlib/ly_error_x.h"
#include "uvel_util/xplatlib/password_codec.h"
#include "xml_util/value_text.h"
#include "xml_util/xml_names.h"

namespace tarnel::host {
namespace {

using namespace _xml_util;

/// Turns the calls of the objects of one document into text.
class DocumentWriter : public WriterBase {
public:
    std::wstring Write(IZtXmlSerialize& root) {
        markup_.Open(kRootElement);
        markup_.Attribute(kXsiDeclaration.attribute, kXsiDeclaration.uri);
        FillWithObject(&root, nullptr);
        markup_.Close(kRootElement);
        return markup_.Take();
    }

    STDMETHODIMP StartElement(LPCWSTR name, void*, IZtXmlAttributeList* attributes) override {
        return Guard([&] { Open(name, attributes); });
    }

    STDMETHODIMP EndElement(LPCWSTR name, void*) override {
        return Guard([&] { markup_.Close(name); });
    }

    STDMETHODIMP WriteObject(LPCWSTR name, IZtXmlSerialize* value, void* context,
                             IZtXmlAttributeList* attributes) override {
        return Element(name, attributes, [&] { FillWithObject(value, context); });
    }

    STDMETHODIMP WriteString(LPCWSTR name, BSTR value, void*, IZtXmlAttributeList* attributes) override {
        return Element(name, attributes, [&] { markup_.Text(WholeTextOf(value)); });
    }

    STDMETHODIMP WriteLong(LPCWSTR name, long value, void*, IZtXmlAttributeList* attributes) override {
        return Element(name, attributes, [&] { markup_.Text(std::to_wstring(value)); });
    }

    STDMETHODIMP WriteULong(LPCWSTR name, unsigned long value, void*, IZtXmlAttributeList* attributes) override {
        return Element(name, attributes, [&] { markup_.Text(std::to_wstring(value)); });
    }

    STDMETHODIMP WriteDouble(LPCWSTR name, double value, void*, IZtXmlAttributeList* attributes) override {
        return Element(name, attributes, [&] { markup_.Text(ValueToText(Variant(value)).View()); });
    }

    STDMETHODIMP WriteBool(LPCWSTR name, VARIANT_BOOL value, void*, IZtXmlAttributeList* attributes) override {
        return Element(name, attributes, [&] { markup_.Text(value ? L"true" : L"false"); });
    }

    STDMETHODIMP WriteVariant(LPCWSTR name, const VARIANT* value, void* context,
                              IZtXmlAttributeList* attributes) override {
        if (!value) return E_POINTER;
        return Element(name, attributes, [&] { FillWithVariant(*value, context); });
    }

    STDMETHODIMP WriteEncryptedString(LPCWSTR name, BSTR value, void*, IZtXmlAttributeList* attributes) override {
        return Element(name, attributes, [&] {
            markup_.Attribute(kEncryptionAttribute.View(), kEncryptionAlgorithm.View());
            markup_.Text(EncryptPasswordCodec::Scramble(WholeTextOf(value)));
        });
    }

private:
    void Open(LPCWSTR name, IZtXmlAttributeList* attributes) {
        markup_.Open(name);
        AppendAttributes(markup_, attributes);
    }

    template <class Fill>
    HRESULT Element(LPCWSTR name, IZtXmlAttributeList* attributes, Fill fill) noexcept {
        return Guard([&] {
            Open(name, attributes);
            fill();
            markup_.Close(name);
        });
    }

    /// A null object leaves the element empty.
    void FillWithObject(IZtXmlSerialize* object, void* context) {
        if (!object) return;
        Bstr text;
        Check(object->GetTypeName(text.Put()));
        markup_.Attribute(kTypeAttribute.View(), text.WholeView());
        Check(object->GetVersion(text.Put()));
        markup_.Attribute(kVersionAttribute.View(), text.WholeView());
        Check(object->WriteContents(this, context));
    }

    void FillWithVariant(const VARIANT& value, void* context) {
        if (value.vt == VT_DATE) {
            markup_.Attribute(kTypeAttribute.View(), kDateTimeType.View());
        } else {
            markup_.Attribute(kVariantTypeAttribute.View(), VarTypeToVariantTypeName(value.vt).View());
        }
        if (IsObject(value)) {
            FillWithObject(QueryAs<IZtXmlSerialize>(value.punkVal).Get(), context);
        } else {
            markup_.Text(ValueToText(value).WholeView());
        }
    }

    Markup markup_;
};

}  // namespace

std::wstring XmlWriter::Write(IUnknown* object) const {
    if (!object) LyError::ThrowError(E_INVALIDARG);
    return com::Make<DocumentWriter>()->Write(*Require<IZtXmlSerialize>(object));
}

}  // namespace tarnel::host
