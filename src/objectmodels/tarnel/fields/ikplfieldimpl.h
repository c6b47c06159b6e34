#pragma once

#include "objectmodels/lib/persistent.h"
#include "uvel_util/lib/fieldutil.h"

namespace tarnel {

struct IKPLFieldImplData : DataRecord {
    Bstr name;
    Bstr description;
    ZtFieldValueTypeEnum type = ztFieldValueTypeUnknownField;
    long length = 0;
    Bstr headingText;
    ComPtr<IKPLPropertyBag> attributes;

    /// Sets the type together with the length that is usual for it.
    void SetValueType(ZtFieldValueTypeEnum valueType) noexcept {
        type = valueType;
        length = FieldUtil::GetDefaultFieldLength(valueType);
    }

    void TakeValueTypeFrom(IKPLField& field) {
        type = Fetch(field, &IKPLField::get_Type);
        length = Fetch(field, &IKPLField::get_Length);
    }
};

/// What every field has. Each of its names is built from the one before (name, short name, long name, formula form),
/// so a class overrides only the step in which it differs. The class supplies `kKind`.
template <class Class, class Interface, std::derived_from<IKPLFieldImplData> Data>
class IKPLFieldImpl : public Persistent<Class, Interface, Data> {
public:
    // A document refers to one field from many places.
    static constexpr bool kComparedOnce = true;
    LastFoundEqual lastFoundEqual;

    static MemberTable Members() {
        using Common = IKPLFieldImplData;
        using I = IKPLField;
        return {
            Text(L"Name", &Common::name, &I::get_Name, &I::put_Name, IgnoringCase),
            Text(L"Description", &Common::description, &I::get_Description, &I::put_Description),
            Tagged(L"Type", &Common::type, &I::get_Type, &I::put_Type, kFieldValueTypeTags),
            Number(L"Length", &Common::length, &I::get_Length, &I::put_Length),
            Text(L"HeadingText", &Common::headingText, &I::get_HeadingText, &I::put_HeadingText),
            Child(L"Attributes", &Common::attributes, &I::get_Attributes, &I::put_Attributes),
        };
    }

    STDMETHODIMP get_Name(BSTR* value) override { return Get(this->name, value); }
    STDMETHODIMP put_Name(BSTR value) override { return Put(this->name, value); }
    STDMETHODIMP get_Description(BSTR* value) override { return Get(this->description, value); }
    STDMETHODIMP put_Description(BSTR value) override { return Put(this->description, value); }
    STDMETHODIMP get_Type(ZtFieldValueTypeEnum* value) override { return Get(this->type, value); }
    STDMETHODIMP put_Type(ZtFieldValueTypeEnum value) override { return Put(this->type, value); }
    STDMETHODIMP get_Length(long* value) override { return Get(this->length, value); }
    STDMETHODIMP put_Length(long value) override { return Put(this->length, value); }
    STDMETHODIMP get_HeadingText(BSTR* value) override { return Get(this->headingText, value); }
    STDMETHODIMP put_HeadingText(BSTR value) override { return Put(this->headingText, value); }
    STDMETHODIMP get_Attributes(IKPLPropertyBag** value) override {
        return GetOrCreate(this->attributes, CLSID_PropertyBag, value);
    }
    STDMETHODIMP put_Attributes(IKPLPropertyBag* value) override { return Put(this->attributes, value); }

    STDMETHODIMP get_Kind(ZtFieldKindEnum* value) override { return Get(Class::kKind, value); }
    STDMETHODIMP get_IsRecurring(VARIANT_BOOL* value) override { return Get(true, value); }

    STDMETHODIMP get_ShortName(HxLocale, BSTR* value) override { return get_Name(value); }
    STDMETHODIMP get_LongName(HxLocale locale, BSTR* value) override { return get_ShortName(locale, value); }

    // Nothing is escaped inside the braces.
    STDMETHODIMP get_FormulaForm(BSTR* value) override {
        return HandOut(value, [&] {
            return LyBstr::Concat(L"{", Fetch(this->Self(), &IKPLField::get_LongName, hxLocaleNeutral), L"}");
        });
    }

    STDMETHODIMP get_DisplayName(ZtFieldDisplayNameTypeEnum nameType, HxLocale locale, BSTR* value) override {
        const auto textOrFallback = [&](const Bstr& text) {
            return text.IsEmpty() ? GetFallbackName(locale, value) : Get(text, value);
        };
        switch (nameType) {
        case ztFieldDisplayNameName: return get_Name(value);
        case ztFieldDisplayNameShort: return get_ShortName(locale, value);
        case ztFieldDisplayNameLong: return get_LongName(locale, value);
        case ztFieldDisplayNameDescription: return textOrFallback(this->description);
        case ztFieldDisplayNameFormula: return get_FormulaForm(value);
        case ztFieldDisplayNameHeadingText: return textOrFallback(this->headingText);
        default: return value ? E_INVALIDARG : E_POINTER;
        }
    }

protected:
    /// What is shown in place of a missing description or heading text.
    virtual HRESULT GetFallbackName(HxLocale locale, BSTR* value) { return get_ShortName(locale, value); }

    /// The short name of a kind of field that marks its names.
    HRESULT GetPrefixedName(const wchar_t* prefix, BSTR* value) const noexcept {
        return HandOut(value, [&] { return LyBstr::Concat(prefix, this->name); });
    }
};

}  // namespace tarnel
