#include <ocidl.h>

#include <algorithm>
#include <memory>

#include "objectmodels/lib/persistent.h"
#include "objectmodels/tarnel/connections/kplstringsinpropertybag.h"
#include "objectmodels/tarnel/connections/property_map.h"
#include "objectmodels/tarnel/connections/property_text.h"

namespace tarnel {
namespace {

bool IsAcceptedVarType(VARTYPE type) noexcept {
    constexpr VARENUM kOtherAcceptedTypes[] = {VT_EMPTY, VT_BSTR, VT_BOOL, VT_CY, VT_DATE, VT_DISPATCH, VT_UNKNOWN};
    return VariantUtil::IsNumericType(type) || std::ranges::count(kOtherAcceptedTypes, type) != 0;
}

/// The plain value that the bag stores for an argument, which may be passed by reference.
Variant NormalizeValue(const VARIANT& argument) {
    const VARIANT* value = argument.vt == (VT_BYREF | VT_VARIANT) ? argument.pvarVal : &argument;
    if (!value) LyError::ThrowCode(E_POINTER);
    if (value->vt == (VT_BYREF | VT_EMPTY) || !IsAcceptedVarType(value->vt & ~VT_BYREF)) {
        LyError::ThrowCode(E_INVALIDARG);
    }
    if ((value->vt & VT_BYREF) && !value->byref) LyError::ThrowCode(E_POINTER);
    return Variant(VariantUtil::DereferenceVariant(*value));
}

/// An object is handed out as VT_DISPATCH whenever it can be, so that scripts can use it.
Variant ForCaller(const Variant& stored) {
    ComPtr<IDispatch> automated = stored.vt == VT_UNKNOWN ? QueryAs<IDispatch>(stored.punkVal) : nullptr;
    return automated ? Variant::FromDispatch(std::move(automated)) : stored;
}

/// A deep copy clones the library's own objects and shares all others.
Variant ForCopy(const Variant& stored, bool deep) {
    const auto object = deep && IsObject(stored) ? QueryAs<IKPLObject>(stored.punkVal) : nullptr;
    return object ? Variant::FromUnknown(CloneableUtil::CopyOf(object)) : stored;
}

constexpr std::wstring_view kPropertyElements = L"Property/[Name,Value]";
const _sax_util::ElementName kPropertyElementName(kPropertyElements);

/// A load stores each value as it reads it, also one of a type that put_Item refuses (VT_NULL, or whatever a reader
/// of the caller's delivers). The copy of such a value reaches the other bag as that bag's own load would take it.
void CopyProperty(IKPLPropertyBag& target, const Bstr& key, const Variant& value, bool deep) {
    const auto loading = IsAcceptedVarType(value.vt) ? nullptr : QueryAs<IZtSAXEventHandler>(&target);
    if (!loading) {
        Check(target.put_Item(key.Get(), ForCopy(value, deep)));
        return;
    }
    Check(loading->SetStringValue(kPropertyElementName.KeyPath().c_str(), key.Get()));
    Check(loading->SetVariantValue(kPropertyElementName.ValuePath().c_str(), &value));
}

/// Passes the thread's error object on to a log, and leaves it on the thread.
void LogFailure(IErrorLog& log, LPCOLESTR name, HRESULT code) noexcept {
    ComPtr<IErrorInfo> error;
    if (FAILED(GetErrorInfo(0, error.Put()))) return;

    EXCEPINFO entry = LyError::ExceptionInfoOf(code, error.Get());
    // The log keeps copies of the texts.
    const Bstr source = Bstr::Attach(entry.bstrSource);
    const Bstr description = Bstr::Attach(entry.bstrDescription);
    const Bstr helpFile = Bstr::Attach(entry.bstrHelpFile);
    log.AddError(name, &entry);
    SetErrorInfo(0, error.Get());
}

struct CLyPropertyBagData : DataRecord {
    using Contents = _sax_util::KeyedMember<PropertyMap>;

    // Made when first needed, since most bags stay empty: a document has one for every field and table, and
    // comparing creates those that are missing. Shared with the view.
    std::shared_ptr<Contents> contents;
    ComPtr<IKPLStrings> propertyIds;

    Contents& GetContents() {
        if (!contents) contents = std::make_shared<Contents>();
        return *contents;
    }

    const PropertyMap& Properties() const noexcept {
        static const PropertyMap none;
        return contents ? contents->entries : none;
    }

    PropertyMap& PropertiesToChange() { return GetContents().entries; }

    void CopyProperties(IKPLPropertyBag& target, bool deep) const {
        Check(target.RemoveAll());
        for (const auto& [key, value] : Properties()) {
            CopyProperty(target, Bstr(key), value, deep);
        }
    }

    /// A bag that cannot be read counts as different, unless memory ran out.
    bool HasEqualProperties(IKPLPropertyBag& other) const {
        long count = 0;
        LyError::CheckMemory(other.get_Count(&count));
        return count == std::ssize(Properties()) && std::ranges::all_of(Properties(), [&](const auto& property) {
                   Variant value;
                   return LyError::CheckMemory(other.get_Item(Bstr(property.first).Get(), value.Put())) == S_OK &&
                          VariantUtil::CompareVariants(value, property.second);
               });
    }
};

/// Values under keys. Reading a key that is not there gives S_FALSE; a null key is the empty one.
class CLyPropertyBag
    : public ISPersistXmlContentReferenceImpl<Persistent<CLyPropertyBag, IKPLPropertyBag, CLyPropertyBagData>>,
      public IPropertyBag {
public:
    static constexpr auto kTypeName = L"BrimvaleReports.PropertyBag";

    using InterfaceMap = com::Interfaces<IKPLPropertyBag, IPropertyBag, IDispatch, IZtSAXEventHandler, IZtXmlSerialize,
                                         ISPersistXml, ISPersistXmlContentReference, IMarshal, IKPLObject>;

    static MemberTable Members() {
        using Data = CLyPropertyBagData;
        return {
            Member(kPropertyElements)
                .CopiedBy<Data, IKPLPropertyBag>(&Data::CopyProperties)
                .ComparedBy<Data, IKPLPropertyBag>(&Data::HasEqualProperties)
                .PersistedThrough<Data>(&Data::GetContents, VariantMapForm()),
        };
    }

    STDMETHODIMP get_Count(long* count) override { return GetCount(Properties(), count); }

    STDMETHODIMP get_Item(BSTR key, VARIANT* value) override {
        return Guard([&] { return HandOutValue(KeyOf(key), value); });
    }

    STDMETHODIMP put_Item(BSTR key, VARIANT value) override {
        return Guard([&] { Store(KeyOf(key), value); });
    }
    STDMETHODIMP Add(BSTR key, VARIANT value) override { return put_Item(key, value); }

    STDMETHODIMP Contains(BSTR key, VARIANT_BOOL* result) override {
        return Guard([&] { return Get(Properties().find(KeyOf(key)) != Properties().end(), result); });
    }

    STDMETHODIMP Remove(BSTR key) override {
        return Guard([&] {
            const std::wstring_view text = KeyOf(key);
            if (contents) contents->entries.erase(text);
        });
    }

    STDMETHODIMP RemoveAll() override {
        if (contents) contents->entries.clear();
        return S_OK;
    }

    STDMETHODIMP EnsureCapacity(long capacity) override { return capacity < 0 ? E_INVALIDARG : S_OK; }

    STDMETHODIMP ToString(BSTR* text) override {
        if (!text) return E_POINTER;
        return Guard([&] { *text = Bstr::NullIfEmpty(PropertiesToText(Properties())).Detach(); });
    }

    /// A text that names a key the bag refuses leaves the bag as it was.
    STDMETHODIMP FromString(BSTR text) override {
        return Guard([&] {
            PropertyMap read;
            AddPropertiesFromText(read, ArgumentText(text));
            PropertiesToChange().swap(read);
        });
    }

    STDMETHODIMP get_PropertyIDs(IKPLStrings** view) override {
        return Guard([&] {
            if (!propertyIds) {
                PropertyMap& properties = PropertiesToChange();
                propertyIds = CreatePropertyIdView({contents, &properties});
            }
            return Get(propertyIds, view);
        });
    }

    STDMETHODIMP put_BoolValue(BSTR key, VARIANT_BOOL value) override {
        Variant asGiven = Variant::Zeroed(VT_BOOL);
        asGiven.boolVal = value;
        return PutTyped(key, asGiven);
    }
    STDMETHODIMP put_LongValue(BSTR key, long value) override { return PutTyped(key, Variant(value)); }
    STDMETHODIMP put_DoubleValue(BSTR key, double value) override { return PutTyped(key, Variant(value)); }
    STDMETHODIMP put_StringValue(BSTR key, BSTR value) override { return PutTyped(key, BorrowAsVariant(value)); }
    STDMETHODIMP put_ObjectValue(BSTR key, IDispatch* value) override {
        return PutTyped(key, Variant::FromDispatch(value));
    }

    STDMETHODIMP get_BoolValue(BSTR key, VARIANT_BOOL* value) override {
        return GetConverted(key, value, VariantUtil::GetBool);
    }
    STDMETHODIMP get_LongValue(BSTR key, long* value) override {
        return GetConverted(key, value, VariantUtil::GetLong);
    }
    STDMETHODIMP get_DoubleValue(BSTR key, double* value) override {
        return GetConverted(key, value, VariantUtil::GetDouble);
    }
    STDMETHODIMP get_StringValue(BSTR key, BSTR* value) override {
        return GetOwned<Bstr>(key, value, [](const Variant& stored, Bstr& text) {
            return PropertyValueText(stored, ValueTextUse::kReading, text);
        });
    }
    STDMETHODIMP get_ObjectValue(BSTR key, IDispatch** value) override {
        return GetOwned<ComPtr<IDispatch>>(key, value, [](const Variant& stored, ComPtr<IDispatch>& object) {
            return VariantUtil::QueryInterfaceFromVariant(stored, object) ? S_OK : E_UNEXPECTED;
        });
    }

    /// Gives the stored type, whatever type the caller asks for.
    STDMETHODIMP Read(LPCOLESTR name, VARIANT* value, IErrorLog* log) override {
        const HRESULT result = HandOutValue(TextOf(name), value);
        if (FAILED(result) && log) LogFailure(*log, name, result);
        return result;
    }

    STDMETHODIMP Write(LPCOLESTR name, VARIANT* value) override {
        if (!value) return E_POINTER;
        return Guard([&] { Store(TextOf(name), *value); });
    }

private:
    void Store(std::wstring_view key, const VARIANT& value) {
        PropertiesToChange().insert_or_assign(std::wstring(key), NormalizeValue(value));
    }

    /// Runs `use(const Variant&)` on the key's value, if there is one.
    HRESULT WithValue(std::wstring_view key, const auto& use) noexcept {
        const auto found = Properties().find(key);
        return found == Properties().end() ? S_FALSE : Guard([&] { return use(found->second); });
    }

    HRESULT HandOutValue(std::wstring_view key, VARIANT* value) noexcept {
        if (!value) return E_POINTER;
        return WithValue(
            key, [&](const Variant& stored) { return HandOutReplacing(value, [&] { return ForCaller(stored); }); });
    }

    // The typed accessors, unlike the others, refuse a null key.
    HRESULT PutTyped(BSTR key, const VARIANT& value) noexcept { return key ? put_Item(key, value) : E_POINTER; }

    HRESULT GetConverted(BSTR key, auto* result, const auto& convert) noexcept {
        if (!key || !result) return E_POINTER;
        return Guard(
            [&] { return WithValue(KeyOf(key), [&](const Variant& stored) { return convert(stored, *result); }); });
    }

    /// The same for a string or an object, which is null unless there is one to hand out.
    template <class Owner>
    HRESULT GetOwned(BSTR key, auto* result, const auto& convert) noexcept {
        if (!key || !result) return E_POINTER;
        Owner converted;
        const HRESULT code = GetConverted(key, &converted, convert);
        *result = converted.Detach();
        return code;
    }
};

}  // namespace

extern const com::ClassDefinition kPropertyBagClass = com::Define<CLyPropertyBag>();

}  // namespace tarnel
