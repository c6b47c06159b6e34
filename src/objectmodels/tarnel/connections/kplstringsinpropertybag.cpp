#include "objectmodels/tarnel/connections/kplstringsinpropertybag.h"

#include <set>

#include "objectmodels/lib/collection.h"

namespace tarnel {
namespace {

class CKPLStringsInPropertyBag : public com::ObjectRoot, public com::IDispatchImpl<IKPLStrings> {
public:
    using InterfaceMap = com::Interfaces<IKPLStrings, IDispatch, IMarshal>;

    explicit CKPLStringsInPropertyBag(std::shared_ptr<PropertyMap> properties) noexcept
        : properties_(std::move(properties)) {}

    /// The clone is a plain list, which no longer follows the bag.
    STDMETHODIMP Clone(VARIANT_BOOL deep, IKPLStrings** result) override {
        return HandOut(result, [&] {
            auto list = CreateObject<IKPLStrings>(CLSID_Strings);
            Check(CopyTo(list.Get(), deep));
            return list;
        });
    }

    STDMETHODIMP CopyTo(IKPLStrings* target, VARIANT_BOOL) override {
        if (!target) return E_POINTER;
        if (IsSameObject(target, this)) return S_OK;
        return Guard([&] {
            ReplaceItems(ItemsOf<IKPLStrings>(this), *target, [&](const Bstr& key) { return target->Add(key.Get()); });
        });
    }

    /// Neither order nor case matters, and a difference is S_FALSE.
    STDMETHODIMP Equals(IKPLStrings* other, VARIANT_BOOL* result) override {
        if (!other || !result) return E_POINTER;
        *result = VARIANT_FALSE;
        return Guard([&] {
            *result = ToVariantBool(NamesEveryKeyOnce(ItemsOf(other)));
            return *result ? S_OK : S_FALSE;
        });
    }

    // Callers have always had this spelling, and the text together with a failure.
    STDMETHODIMP get_ClassName(BSTR* result) override {
        const HRESULT code = HandOut(result, [] { return Bstr(L"BrimvaleReport.SourceStrings"); });
        return FAILED(code) ? code : E_NOTIMPL;
    }

    STDMETHODIMP get_Count(long* count) override { return GetCount(*properties_, count); }

    STDMETHODIMP get_Item(long index, BSTR* key) override {
        if (!IsValidIndex(*properties_, index)) return E_INVALIDARG;
        return HandOut(key, [&] { return properties_->KeyAt(index); });
    }

    /// Renames a property, replacing any that has the new name.
    STDMETHODIMP put_Item(long index, BSTR newKey) override {
        if (!IsValidIndex(*properties_, index)) return E_INVALIDARG;
        if (!newKey) return E_POINTER;
        return Guard([&] {
            const std::wstring_view key = KeyOf(newKey);
            auto [oldKey, value] = std::pair<std::wstring, Variant>(properties_->At(index));
            if (LyBstr::CompareNoCase(oldKey, key) == 0) return;
            properties_->insert_or_assign(std::wstring(key), std::move(value));
            properties_->erase(oldKey);
        });
    }

    STDMETHODIMP get__NewEnum(IUnknown** result) override {
        return HandOut(result, [&] {
            return com::EnumerateLive([properties = properties_](size_t position) -> std::optional<Variant> {
                if (position >= properties->size()) return std::nullopt;
                return Variant(properties->KeyAt(position));
            });
        });
    }

    /// Gives the property, new or not, the empty string as its value.
    STDMETHODIMP Add(BSTR key) override {
        return Guard([&] { properties_->insert_or_assign(std::wstring(KeyOf(key)), Variant(L"")); });
    }

    STDMETHODIMP Remove(long index) override {
        if (!IsValidIndex(*properties_, index)) return E_INVALIDARG;
        return Guard([&] { properties_->erase(properties_->At(index).first); });
    }

    STDMETHODIMP EnsureCapacity(long capacity) override { return capacity < 0 ? E_INVALIDARG : S_OK; }

    /// Here, unlike everywhere else in a bag, case matters.
    STDMETHODIMP FindIndexOf(BSTR key, long* index) override {
        if (!key || !index) return E_POINTER;
        *index = -1;
        return Guard([&] {
            const std::wstring_view text = KeyOf(key);
            const auto found = properties_->find(text);
            if (found == properties_->end() || found->first != text) return S_FALSE;
            *index = static_cast<long>(std::distance(properties_->begin(), found));
            return S_OK;
        });
    }

    STDMETHODIMP RemoveAll() override {
        properties_->clear();
        return S_OK;
    }

private:
    /// A name is read as a key is, so one that holds a NUL names no key.
    bool NamesEveryKeyOnce(const std::vector<Bstr>& names) const {
        std::set<std::wstring_view, CComBSTRCaseInsensitiveLess> seen;
        return names.size() == properties_->size() && std::ranges::all_of(names, [&](const Bstr& name) {
                   const std::wstring_view key = ArgumentText(name.Get());
                   return properties_->find(key) != properties_->end() && seen.insert(key).second;
               });
    }

    std::shared_ptr<PropertyMap> properties_;
};

}  // namespace

ComPtr<IKPLStrings> CreatePropertyIdView(std::shared_ptr<PropertyMap> properties) {
    return com::Make<CKPLStringsInPropertyBag>(std::move(properties));
}

}  // namespace tarnel
