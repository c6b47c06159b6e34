#include "xml_util/value_exchange.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

#include "platform/ombrel/date_time.h"
#include "platform/ombrel/number_text.h"
#include "uvel_util/xplatlib/fetch.h"
#include "uvel_util/xplatlib/lybstr_x.h"
#include "uvel_util/xplatlib/lyformat_x.h"
#include "uvel_util/xplatlib/password_codec.h"
#include "xml_util/object_exchange.h"
#include "xml_util/xml_names.h"

namespace tarnel::_xml_util {
namespace {

using Ombrel201::SDateTime;
namespace NeutralString = Ombrel201::NeutralString;

struct VariantTypeName {
    VARTYPE type;
    Bstr name;
};

/// Several types share a name, which loads as the first of them.
const VariantTypeName kVariantTypeNames[] = {
    {VT_BSTR, Bstr(L"String")},   {VT_I4, Bstr(L"Integer")},      {VT_BOOL, Bstr(L"Boolean")},
    {VT_R8, Bstr(L"Double")},     {VT_CY, Bstr(L"Currency")},     {VT_DECIMAL, Bstr(L"Decimal")},
    {VT_DATE, Bstr(L"DateTime")}, {VT_UNKNOWN, Bstr(L"Object")},  {VT_EMPTY, Bstr(L"Nothing")},
    {VT_NULL, Bstr(L"Null")},     {VT_I1, Bstr(L"Integer")},      {VT_I2, Bstr(L"Integer")},
    {VT_UI1, Bstr(L"Integer")},   {VT_UI2, Bstr(L"Integer")},     {VT_UI4, Bstr(L"Integer")},
    {VT_R4, Bstr(L"Double")},     {VT_DISPATCH, Bstr(L"Object")},
};

bool EqualsIgnoringCase(const Bstr& a, const Bstr& b) noexcept {
    return LyBstr::Compare(a.Get(), b.Get(), LyBstr::caseInsensitive);
}

const Bstr& VarTypeToVariantTypeName(VARTYPE type) {
    const auto* found = std::ranges::find(kVariantTypeNames, type, &VariantTypeName::type);
    if (found == std::end(kVariantTypeNames)) LyError::ThrowError(E_UNEXPECTED);
    return found->name;
}

VARTYPE VariantTypeNameToVarType(const Bstr& name) {
    for (const VariantTypeName& entry : kVariantTypeNames) {
        if (EqualsIgnoringCase(entry.name, name)) return entry.type;
    }
    LyError::ThrowError(E_UNEXPECTED);
}

HRESULT TryConvert(const VARIANT& value, VARTYPE type, Variant& converted) noexcept {
    return VariantChangeTypeEx(converted.Put(), const_cast<VARIANT*>(&value), kAutomationNeutralLocale, 0, type);
}

Variant Convert(const VARIANT& value, VARTYPE type) {
    Variant converted;
    const HRESULT result = TryConvert(value, type, converted);
    if (FAILED(result)) LyError::ThrowError(result);
    return converted;
}

/// The plain digits that this library writes. OLE Automation reads them too, but many times more slowly.
std::optional<long> PlainLong(std::wstring_view text) {
    long value = 0;
    return SUCCEEDED(LyFormat::ParseLong(text, kNeutralLocale, value)) ? std::optional(value) : std::nullopt;
}

Bstr DateToText(DATE date) {
    const auto fields = SDateTime::FromDate(date);
    if (!fields) LyError::ThrowError(E_FAIL, L"The date is out of range.");
    return Bstr(fields->Format(SDateTime::Year::kUnpadded));
}

Variant TextToDate(const Bstr& text) {
    const auto fields = SDateTime::Parse(text.View());
    if (!fields) LyError::ThrowError(E_FAIL, L"The text is no date.");
    return Variant::FromDate(fields->ToDate());
}

Variant TextToInteger(const Bstr& text) {
    Variant large;
    const bool onlyUnsigned = !PlainLong(text.View()) &&
                              SUCCEEDED(TryConvert(BorrowAsVariant(text.Get()), VT_UI4, large)) &&
                              large.ulVal > MAXLONG;
    return onlyUnsigned ? std::move(large) : Variant(TextToLong(text));
}

// OLE Automation has no text for the infinities and NaN that it can read back.
Bstr RealToText(const VARIANT& value) {
    const double real = value.vt == VT_R4 ? value.fltVal : value.dblVal;
    return std::isfinite(real) ? TakeText(Convert(value, VT_BSTR)) : Bstr(NeutralString::FromNumber(real));
}

Variant TextToReal(const Bstr& text) {
    double real = 0;
    const bool neutral = SUCCEEDED(NeutralString::ToNumber(text.View(), real));
    return neutral ? Variant(real) : Convert(BorrowAsVariant(text.Get()), VT_R8);
}

Bstr ValueToText(const VARIANT& value) {
    switch (value.vt) {
    case VT_EMPTY:
    case VT_NULL: return {};
    case VT_BSTR: return Bstr::Copy(value.bstrVal);
    case VT_I4: return LongToText(value.lVal);
    case VT_R4:
    case VT_R8: return RealToText(value);
    default: return TakeText(Convert(value, VT_BSTR));
    }
}

Variant TextToValue(Bstr text, VARTYPE type) {
    if (type == VT_BSTR) return Variant(text.IsNull() ? Bstr(L"") : std::move(text));
    if (type == VT_EMPTY || type == VT_NULL) return Variant::Zeroed(type);
    if (text.IsEmpty()) return Variant::Zeroed(type == VT_DATE ? VARTYPE{VT_EMPTY} : type);
    switch (type) {
    case VT_I4: return TextToInteger(text);
    case VT_R8: return TextToReal(text);
    case VT_DATE: return TextToDate(text);
    default: return Convert(BorrowAsVariant(text.Get()), type);
    }
}

VARTYPE ReadVariantType(const Element& element) {
    const Bstr name = element.Attribute(kVariantTypeAttribute);
    if (!name.IsNull()) return VariantTypeNameToVarType(name);
    return EqualsIgnoringCase(element.Attribute(kTypeAttribute), kDateTimeType) ? VT_DATE : VT_NULL;
}

bool IsOmitted(const Element& parent, const Bstr& value) {
    return value.IsEmpty() && parent.GetContext().Has(ztPersistOmitEmpty);
}

Bstr ReadCDataText(const Element& element) {
    ComPtr<IXMLDOMCDATASection> first;
    element.ForEachChildNode([&](IXMLDOMNode* child) {
        if (!first) first = QueryAs<IXMLDOMCDATASection>(child);
    });
    return first ? Fetch(first, &IXMLDOMCharacterData::get_data) : Bstr();
}

}  // namespace

Bstr LongToText(long value) {
    return Bstr(NeutralString::FromNumber(value));
}

long TextToLong(const Bstr& text) {
    const std::optional<long> plain = PlainLong(text.View());
    return plain ? *plain : Convert(BorrowAsVariant(text.Get()), VT_I4).lVal;
}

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
    WriteValueElement(parent, name, LongToText(value));
}

long ReadLongElement(Element& parent, const Bstr& name) {
    const Bstr text = ReadValueElement(parent, name);
    return text.IsEmpty() ? 0 : TextToLong(text);
}

void WriteBoolElement(Element& parent, const Bstr& name, bool value) {
    WriteValueElement(parent, name, value ? kTrue : kFalse);
}

bool ReadBoolElement(Element& parent, const Bstr& name) {
    return EqualsIgnoringCase(ReadValueElement(parent, name), kTrue);
}

void WriteEncryptedStringElement(Element& parent, const Bstr& name, const Bstr& value) {
    if (IsOmitted(parent, value)) return;
    parent.WriteChild(name, [&](Element& element) {
        element.SetAttribute(kEncryptionAttribute, kEncryptionAlgorithm);
        element.AppendText(Bstr(EncryptPasswordCodec::Scramble(value.View())));
    });
}

Bstr ReadEncryptedStringElement(Element& parent, const Bstr& name) {
    return Bstr::NullIfEmpty(EncryptPasswordCodec::Unscramble(ReadValueElement(parent, name).View()));
}

void WriteCDataElement(Element& parent, const Bstr& name, const Bstr& text) {
    const auto writeSection = [&](Element& element) {
        if (!text.IsNull()) element.AppendCData(text);
    };
    name.IsEmpty() ? writeSection(parent) : parent.WriteChild(name, writeSection);
}

Bstr ReadCDataElement(Element& parent, const Bstr& name) {
    if (name.IsEmpty()) return ReadCDataText(parent);
    std::optional<Bstr> text;
    parent.ForEachChildElement([&](const Element& child) {
        const Bstr tag = child.TagName();
        const std::wstring_view localName = tag.View().substr(tag.View().find(L':') + 1);
        if (!text && localName == name.View()) text = ReadCDataText(child);
    });
    return std::move(text).value_or(Bstr());
}

void WriteVariant(Element& element, const VARIANT& value) {
    if (value.vt == VT_DATE) {
        const Bstr text = DateToText(value.date);
        element.SetAttribute(kTypeAttribute, kDateTimeType);
        element.AppendText(text);
        return;
    }
    element.SetAttribute(kVariantTypeAttribute, VarTypeToVariantTypeName(value.vt));
    IsObject(value) ? WriteObject(element, value.punkVal) : element.AppendText(ValueToText(value));
}

Variant ReadVariant(Element& element) {
    const VARTYPE type = ReadVariantType(element);
    if (type != VT_UNKNOWN) return TextToValue(element.Text(), type);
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
