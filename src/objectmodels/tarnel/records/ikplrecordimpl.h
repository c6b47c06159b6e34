// What the three implementations of IKPLRecord share: the record, and the current records of the two cursors.
#pragma once

#include "objectmodels/lib/accessors.h"
#include "objectmodels/lib/dual_interface.h"
#include "objectmodels/tarnel/records/row.h"
#include "platform/com/enumerator.h"
#include "platform/com/object.h"
#include "tarnel.h"
#include "uvel_util/xplatlib/fetch.h"
#include "uvel_util/xplatlib/variantutil_x.h"

namespace tarnel {

/// BindItem as IDispatch::Invoke would call it, except that the result is a copy.
HRESULT InvokeBindItem(IKPLRecord& record, WORD flags, DISPPARAMS* arguments, VARIANT* result, EXCEPINFO* exception,
                       UINT* badArgument) noexcept;

/// Late binding for a record. BindItem lends its result, but whatever passes through Invoke is freed.
template <class Base>
class RecordDispatchImpl : public Base {
public:
    STDMETHODIMP Invoke(DISPID id, REFIID iid, LCID locale, WORD flags, DISPPARAMS* arguments, VARIANT* result,
                        EXCEPINFO* exception, UINT* badArgument) override {
        constexpr DISPID kBindItem = 7;
        if (id == kBindItem) return InvokeBindItem(*this, flags, arguments, result, exception, badArgument);
        return Base::Invoke(id, iid, locale, flags, arguments, result, exception, badArgument);
    }
};

/// The base of a cursor's current record, which has no values of its own.
class RecordView : public com::ObjectRoot, public RecordDispatchImpl<DualInterface<IKPLRecord>> {
public:
    // Without the "s" of the record's own name: callers have always had this spelling.
    STDMETHODIMP get_ClassName(BSTR* result) override {
        return HandOut(result, [] { return Bstr(L"BrimvaleReport.Record"); });
    }
};

/// The operations on a record's values, over a `Base` that has `Row* GetRow()`. A record without a row reads as an
/// empty one and refuses to grow with E_UNEXPECTED.
template <class Base>
class ILyVariantCollectionImpl : public Base {
public:
    STDMETHODIMP get_Count(long* count) override { return Get(Count(), count); }

    STDMETHODIMP get_Item(long index, VARIANT* value) override {
        if (!value) return E_POINTER;
        return Has(index) ? GetReplacing(At(index), value) : DISP_E_BADINDEX;
    }

    STDMETHODIMP put_Item(long index, VARIANT value) override {
        return Has(index) ? Put(At(index), value) : DISP_E_BADINDEX;
    }

    STDMETHODIMP BindItem(long index, VARIANT* value) override {
        if (!Has(index)) return E_INVALIDARG;
        if (!value) return E_POINTER;
        *value = static_cast<const VARIANT&>(At(index));
        return S_OK;
    }

    STDMETHODIMP get__NewEnum(IUnknown** result) override {
        return HandOut(result, [&] { return com::EnumerateSnapshot(RequireRow()); });
    }

    STDMETHODIMP Add(VARIANT value) override {
        return Guard([&] { RequireRow().emplace_back(VariantUtil::DereferenceVariant(value)); });
    }

    STDMETHODIMP Insert(long index, VARIANT* value) override {
        if (index < 0 || index > Count()) return E_INVALIDARG;
        if (!value) return E_POINTER;
        return Guard([&] {
            Row& row = RequireRow();
            row.insert(row.begin() + index, Variant(VariantUtil::DereferenceVariant(*value)));
        });
    }

    // Here and in RemoveAll, objects among the values are released only once the row is whole again.
    STDMETHODIMP Remove(long index) override {
        if (!Has(index)) return E_INVALIDARG;
        const Variant removed = std::move(At(index));
        this->GetRow()->erase(this->GetRow()->begin() + index);
        return S_OK;
    }

    STDMETHODIMP RemoveAll() override {
        return Guard([&] { const Row removed = std::exchange(RequireRow(), {}); });
    }

    STDMETHODIMP EnsureCapacity(long capacity) override {
        return capacity < 1 ? S_OK : Guard([&] { RequireRow().reserve(capacity); });
    }

private:
    long Count() noexcept { return this->GetRow() ? static_cast<long>(this->GetRow()->size()) : 0; }
    bool Has(long index) noexcept { return this->GetRow() && IsValidIndex(*this->GetRow(), index); }
    Variant& At(long index) noexcept { return (*this->GetRow())[index]; }

    Row& RequireRow() {
        if (!this->GetRow()) LyError::ThrowCode(E_UNEXPECTED);
        return *this->GetRow();
    }
};

}  // namespace tarnel
