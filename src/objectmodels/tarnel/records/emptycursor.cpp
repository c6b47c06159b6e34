/*
 * Implements a cursor over no records, so that code walking several cursors needs no special case
 * for a missing one. It holds no state: moves report S_FALSE, which is a success code, and the
 * properties give the fixed answers of an empty, fully counted set.
 */
#include "objectmodels/tarnel/records/emptycursor.h"

#include "objectmodels/lib/accessors.h"
#include "objectmodels/lib/dual_interface.h"
#include "platform/com/object.h"

namespace tarnel {
namespace {

class CEmptyCursor : public com::ObjectRoot, public DualInterface<IKPLCursor>, public ISupportErrorInfo {
public:
    using InterfaceMap = com::Interfaces<IKPLCursor, IDispatch, ISupportErrorInfo, IMarshal>;

    STDMETHODIMP InterfaceSupportsErrorInfo(REFIID) override { return S_OK; }

    STDMETHODIMP get_CurrentRecord(IKPLRecord** record) override {
        if (!record) return E_POINTER;
        *record = nullptr;
        return S_FALSE;
    }

    STDMETHODIMP MoveFirst() override { return S_FALSE; }
    STDMETHODIMP MoveLast() override { return S_FALSE; }
    STDMETHODIMP MoveNext(VARIANT_BOOL* moved) override { return Stay(moved); }
    STDMETHODIMP MovePrevious(VARIANT_BOOL* moved) override { return Stay(moved); }
    STDMETHODIMP MoveTo(long, long) override { return S_FALSE; }
    STDMETHODIMP AddNew() override { return E_NOTIMPL; }
    STDMETHODIMP Delete() override { return E_NOTIMPL; }

    STDMETHODIMP get_RecordCount(long* count) override { return Get(0, count); }
    STDMETHODIMP get_IsTotalRecordKnown(VARIANT_BOOL* known) override { return Get(true, known); }
    // Records are numbered from 0, so 0 here would claim to stand on a first record.
    STDMETHODIMP get_CurrentRecordNumber(long* number) override { return Get(-1, number); }
    STDMETHODIMP get_IsEOF(VARIANT_BOOL* outside) override { return Get(true, outside); }

private:
    // The flag is optional: a caller may pass null and go by S_FALSE alone.
    static HRESULT Stay(VARIANT_BOOL* moved) noexcept {
        if (moved) *moved = VARIANT_FALSE;
        return S_FALSE;
    }
};

}  // namespace

ComPtr<IKPLCursor> CreateEmptyCursor() {
    return com::Make<CEmptyCursor>();
}

}  // namespace tarnel
