/*
 * Gives callers one record object that stays the same while the record behind it changes.
 * SetRecord chooses the target, and the interface methods pass their arguments to it through
 * Forward. Each method also names the result to return while no record is bound, and several set
 * their output first so that it is defined in that case too.
 */
#pragma once

#include <functional>

#include "objectmodels/tarnel/records/ikplrecordimpl.h"
#include "uvel_util/xplatlib/depth_guard.h"

namespace tarnel {

/// The composite cursor's current record: it forwards every call to that of the cursor which was last active.
class CCompositeCursorRecord : public RecordView {
public:
    using InterfaceMap = com::Interfaces<IKPLRecord, IDispatch, IMarshal>;

    // A null record unbinds, after which calls get their unbound results again.
    void SetRecord(ComPtr<IKPLRecord> record) noexcept { record_ = std::move(record); }

    STDMETHODIMP Clone(VARIANT_BOOL deep, IKPLRecord** result) override {
        if (result) *result = nullptr;
        return Forward(E_POINTER, &IKPLRecord::Clone, deep, result);
    }

    STDMETHODIMP CopyTo(IKPLRecord* target, VARIANT_BOOL deep) override {
        return Forward(E_POINTER, &IKPLRecord::CopyTo, target, deep);
    }

    STDMETHODIMP Equals(IKPLRecord* other, VARIANT_BOOL* result) override {
        // The argument is evaluated before Forward runs, so the output is already set to false if
        // no record is bound.
        return Forward(Get(false, result), &IKPLRecord::Equals, other, result);
    }

    STDMETHODIMP get_Count(long* count) override { return Forward(Get(0, count), &IKPLRecord::get_Count, count); }

    STDMETHODIMP get_Item(long index, VARIANT* value) override {
        return Forward(E_INVALIDARG, &IKPLRecord::get_Item, index, value);
    }

    STDMETHODIMP put_Item(long index, VARIANT value) override {
        return Forward(E_INVALIDARG, &IKPLRecord::put_Item, index, value);
    }

    STDMETHODIMP BindItem(long index, VARIANT* value) override {
        if (value) value->vt = VT_EMPTY;
        // Unbound, this succeeds with an empty value for any index, whereas get_Item fails with
        // E_INVALIDARG.
        return Forward(value ? S_OK : E_POINTER, &IKPLRecord::BindItem, index, value);
    }

    STDMETHODIMP get__NewEnum(IUnknown** result) override {
        if (result) *result = nullptr;
        return Forward(result ? E_INVALIDARG : E_POINTER, &IKPLRecord::get__NewEnum, result);
    }

    // E_NOTIMPL applies only while unbound; otherwise the bound record decides whether it can be
    // changed.
    STDMETHODIMP Add(VARIANT value) override { return Forward(E_NOTIMPL, &IKPLRecord::Add, value); }

    STDMETHODIMP Insert(long index, VARIANT* value) override {
        return Forward(E_NOTIMPL, &IKPLRecord::Insert, index, value);
    }

    STDMETHODIMP Remove(long index) override { return Forward(E_NOTIMPL, &IKPLRecord::Remove, index); }
    STDMETHODIMP RemoveAll() override { return Forward(E_NOTIMPL, &IKPLRecord::RemoveAll); }

    STDMETHODIMP EnsureCapacity(long capacity) override {
        return Forward(E_NOTIMPL, &IKPLRecord::EnsureCapacity, capacity);
    }

private:
    HRESULT Forward(HRESULT whenUnbound, auto method, auto... arguments) const noexcept {
        if (!record_) return whenUnbound;
        return Guard([&] {
            // Counts nested calls, as the bound record may itself forward. It stands inside Guard
            // so that an exception from it becomes a result code.
            const DepthGuard depth;
            // The temporary ComPtr holds its own reference, which keeps the target alive until the
            // call returns, even if SetRecord replaces record_ meanwhile.
            return std::invoke(method, *ComPtr<IKPLRecord>(record_), arguments...);
        });
    }

    ComPtr<IKPLRecord> record_;
};

}  // namespace tarnel
