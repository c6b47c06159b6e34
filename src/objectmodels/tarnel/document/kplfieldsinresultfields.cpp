#include "objectmodels/tarnel/document/kplfieldsinresultfields.h"

#include <cstdint>
#include <ranges>

#include "objectmodels/lib/collection.h"

namespace tarnel {
namespace {

/// Nothing is cached, so the view cannot go out of date; each operation walks the underlying collection once.
class CKPLFieldsInResultFields : public com::ObjectRoot,
                                 public DualInterface<IKPLFields>,
                                 public IKPLObjectImpl<CKPLFieldsInResultFields, IKPLFields> {
public:
    using InterfaceMap = com::Interfaces<IKPLFields, IDispatch, IKPLObject, IMarshal>;

    explicit CKPLFieldsInResultFields(ComPtr<IKPLFields> fields) noexcept : fields_(std::move(fields)) {}

    /// The clone is a plain collection, which no longer follows the result fields.
    STDMETHODIMP Clone(VARIANT_BOOL deep, IKPLFields** result) override {
        return HandOut(result, [&] { return PlainCopy(deep); });
    }

    STDMETHODIMP CopyTo(IKPLFields* target, VARIANT_BOOL deep) override {
        if (!target) return E_POINTER;
        if (IsSameObject(target, GetControllingUnknown())) return S_OK;
        return Guard([&] {
            ReplaceItems(Summaries(), *target, [&](const Summary& summary) {
                return target->Add(CloneableUtil::CopyOf(summary.field, deep != VARIANT_FALSE).Get());
            });
        });
    }

    STDMETHODIMP Equals(IKPLFields* other, VARIANT_BOOL* result) override {
        if (!other || !result) return E_POINTER;
        *result = VARIANT_TRUE;
        return Guard([&] { *result = ToVariantBool(IsMatchedBy(*other)); });
    }

    STDMETHODIMP get_ClassName(BSTR* result) override {
        return HandOut(result, [&] { return Fetch(Underlying(), &IKPLFields::get_ClassName); });
    }

    STDMETHODIMP get__NewEnum(IUnknown** result) override {
        return HandOut(result, [&] { return Fetch(PlainCopy(), &IKPLFields::get__NewEnum); });
    }

    STDMETHODIMP get_Count(long* count) override {
        return Guard([&] { return GetCount(Summaries(), count); });
    }

    STDMETHODIMP get_Item(long index, IKPLField** field) override {
        if (!field) return E_POINTER;
        *field = nullptr;
        return AtPositionOf(index, [&](long position) { return fields_->get_Item(position, field); });
    }

    // Here, in Add and in Insert, a field of another kind is accepted, and simply does not show in the view.
    STDMETHODIMP put_Item(long index, IKPLField* field) override {
        return AtPositionOf(index, [&](long position) { return fields_->put_Item(position, field); });
    }

    STDMETHODIMP Add(IKPLField* field) override {
        return Guard([&] { return Underlying().Add(field); });
    }

    /// Unlike a plain collection, refuses an index equal to the count.
    STDMETHODIMP Insert(long index, IKPLField* field) override {
        return AtPositionOf(index, [&](long position) { return fields_->Insert(position, field); });
    }

    STDMETHODIMP Remove(long index) override {
        return AtPositionOf(index, [&](long position) { return fields_->Remove(position); });
    }

    STDMETHODIMP RemoveAll() override {
        return Guard([&] {
            for (const Summary& summary : Summaries() | std::views::reverse) {
                Check(fields_->Remove(summary.position));
            }
        });
    }

    STDMETHODIMP EnsureCapacity(long capacity) override {
        return Guard([&] { return Underlying().EnsureCapacity(capacity); });
    }

    STDMETHODIMP FindIndexOf(IKPLField* field, long* index) override {
        if (!field || !index) return E_POINTER;
        *index = -1;
        return Guard([&] { return PlainCopy()->FindIndexOf(field, index); });
    }

    /// Unlike a plain collection, answers "not found" with S_FALSE.
    STDMETHODIMP Find(BSTR name, ZtFieldDisplayNameTypeEnum nameType, HxLocale locale, long* index) override {
        if (!name || !index) return E_POINTER;
        *index = -1;
        return Guard([&] {
            *index = Fetch(PlainCopy(), &IKPLFields::Find, name, nameType, locale);
            return *index < 0 ? S_FALSE : S_OK;
        });
    }

    STDMETHODIMP FindField(BSTR name, ZtFieldDisplayNameTypeEnum nameType, HxLocale locale,
                           IKPLField** field) override {
        return HandOut(field, [&] { return Fetch(PlainCopy(), &IKPLFields::FindField, name, nameType, locale); });
    }

private:
    struct Summary {
        long position;  ///< In the underlying collection.
        ComPtr<IKPLField> field;
    };

    /// The first `limit` summaries. What the underlying collection fails to give is passed over.
    std::vector<Summary> Summaries(size_t limit = SIZE_MAX) const {
        std::vector<Summary> summaries;
        long count = 0;
        if (!fields_ || FAILED(fields_->get_Count(&count))) return summaries;
        for (long position = 0; position < count && summaries.size() < limit; ++position) {
            ComPtr<IKPLField> field;
            if (FAILED(fields_->get_Item(position, field.Put())) || !QueryAs<IKPLSummaryField>(field)) continue;
            summaries.push_back({position, std::move(field)});
        }
        return summaries;
    }

    /// A view made while its owner had no result fields shows none, and has nothing to pass an addition to.
    IKPLFields& Underlying() const {
        if (!fields_) LyError::ThrowError(E_NOTIMPL);
        return *fields_;
    }

    /// Calls `operation` with the underlying position of the summary at `index`; E_INVALIDARG when there is none.
    HRESULT AtPositionOf(long index, auto operation) const noexcept {
        if (index < 0) return E_INVALIDARG;
        return Guard([&] {
            const std::vector<Summary> summaries = Summaries(static_cast<size_t>(index) + 1);
            return IsValidIndex(summaries, index) ? operation(summaries.back().position) : E_INVALIDARG;
        });
    }

    ComPtr<IKPLFields> PlainCopy(VARIANT_BOOL deep = VARIANT_FALSE) {
        auto copy = CreateObject<IKPLFields>(CLSID_Fields);
        Check(CopyTo(copy.Get(), deep));
        return copy;
    }

    bool IsMatchedBy(IKPLFields& other) const {
        long index = 0;
        for (const Summary& summary : Summaries()) {
            ComPtr<IKPLField> counterpart;
            if (FAILED(other.get_Item(index++, counterpart.Put()))) return false;
            if (!CloneableUtil::AreEqual(counterpart, summary.field)) return false;
        }
        return Fetch(other, &IKPLFields::get_Count) == index;
    }

    ComPtr<IKPLFields> fields_;
};

}  // namespace

ComPtr<IKPLFields> CreateSummaryView(ComPtr<IKPLFields> fields) {
    return com::Make<CKPLFieldsInResultFields>(std::move(fields));
}

}  // namespace tarnel
