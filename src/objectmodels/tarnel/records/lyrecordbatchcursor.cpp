/*
 * Moves over the rows of a record batch and shows them through one record object that works on the
 * row itself. CreateRecordBatchCursor gives a new cursor the batch and its rows; from then on the
 * moves, AddNew and Delete work out a position and pass it to GoTo, which stores it and points the
 * record at the row found there. Batch and record share that row, so a value written through the
 * record is at once in the batch.
 */
#include "objectmodels/tarnel/records/lyrecordbatchcursor.h"

#include <algorithm>

#include "objectmodels/tarnel/records/ikplrecordimpl.h"
#include "platform/com/class_factory.h"
#include "uvel_util/lib/ikplrecordutil.h"

namespace tarnel {
namespace {

struct RowView : RecordView {
    std::shared_ptr<Row> row;

    Row* GetRow() const noexcept { return row.get(); }
};

/// The cursor's current record: it reads and writes a row of the batch in place.
class CLyCachedRecord : public ILyVariantCollectionImpl<RowView> {
public:
    using InterfaceMap = com::Interfaces<IKPLRecord, IDispatch>;

    /// The clone is a plain record, which no longer follows the cursor.
    STDMETHODIMP Clone(VARIANT_BOOL, IKPLRecord** result) override {
        return HandOut(result, [&] {
            auto record = CreateObject<IKPLRecord>(CLSID_Record);
            RecordUtil::CopyRecordValues(*this, *record);
            return record;
        });
    }

    STDMETHODIMP CopyTo(IKPLRecord* target, VARIANT_BOOL) override {
        if (!target) return E_POINTER;
        return target == this ? S_OK : Guard([&] { RecordUtil::CopyRecordValues(*this, *target); });
    }

    STDMETHODIMP Equals(IKPLRecord* other, VARIANT_BOOL* result) override {
        if (!other || !result) return E_POINTER;
        *result = VARIANT_TRUE;
        if (other == this) return S_OK;
        return Guard([&] { *result = ToVariantBool(RecordUtil::CompareRecordValues(*this, *other)); });
    }
};

/// A move beyond either end gives S_FALSE: the position drifts on, and the current record keeps its last row.
/// A cursor that a client creates itself has no batch, and acts as over an empty one.
class CLyRecordBatchCursor : public com::ObjectRoot,
                             public DualInterface<IKPLCursor>,
                             public com::ISupportErrorInfoImpl<IKPLCursor> {
public:
    using InterfaceMap = com::Interfaces<IKPLCursor, IDispatch, ISupportErrorInfo, IMarshal>;

    void SetBatch(IKPLRecordBatch& batch, Rows& rows) noexcept {
        batch_ = &batch;
        rows_ = &rows;
    }

    STDMETHODIMP get_CurrentRecord(IKPLRecord** record) override { return Get(ComPtr<IKPLRecord>(record_), record); }

    STDMETHODIMP MoveFirst() override { return Count() == 0 ? S_FALSE : GoTo(0); }
    STDMETHODIMP MoveLast() override { return Count() == 0 ? S_FALSE : GoTo(Count() - 1); }
    STDMETHODIMP MoveNext(VARIANT_BOOL* moved) override { return Step(1, moved); }
    STDMETHODIMP MovePrevious(VARIANT_BOOL* moved) override { return Step(-1, moved); }

    /// An index beyond the end goes to the last row.
    STDMETHODIMP MoveTo(long index, long) override {
        // With five rows, index 9 becomes 4. With none it becomes -1, which GoTo stores before it
        // returns S_FALSE, whereas MoveFirst and MoveLast leave the position alone then.
        return index < 0 ? E_INVALIDARG : GoTo(std::min(index, Count() - 1));
    }

    STDMETHODIMP AddNew() override {
        return Guard([&] {
            if (!rows_) LyError::ThrowError(E_UNEXPECTED);
            rows_->push_back(std::make_shared<Row>());
            return GoTo(Count() - 1);
        });
    }

    STDMETHODIMP Delete() override {
        return Guard([&] {
            if (!IsOnRow()) LyError::ThrowError(E_INVALIDARG);
            // Holds the row until the lambda ends, so that its values are not destroyed before the
            // batch, the record and the position agree again.
            const std::shared_ptr<Row> deleted = std::move((*rows_)[position_]);
            rows_->erase(rows_->begin() + position_);
            // GoTo leaves the record alone when it finds no row, so without this the record would
            // go on showing the deleted one. Deleting the only row gives min(0, -1) = -1 and
            // S_FALSE; deleting the last of three moves from 2 to 1.
            record_->row = nullptr;
            return GoTo(std::min(position_, Count() - 1));
        });
    }

    STDMETHODIMP get_RecordCount(long* count) override { return Get(Count(), count); }
    STDMETHODIMP get_IsTotalRecordKnown(VARIANT_BOOL* known) override { return Get(true, known); }
    STDMETHODIMP get_CurrentRecordNumber(long* number) override { return Get(position_, number); }
    // Also true before the first row, as at position -1, and for an empty batch.
    STDMETHODIMP get_IsEOF(VARIANT_BOOL* outside) override { return Get(!IsOnRow(), outside); }

private:
    long Count() const noexcept { return rows_ ? static_cast<long>(rows_->size()) : 0; }
    bool IsOnRow() const noexcept { return rows_ && IsValidIndex(*rows_, position_); }

    // With three rows and position 2, two calls of MoveNext store 3 and then 4, so it takes two
    // calls of MovePrevious to be on the last row again.
    HRESULT GoTo(long position) noexcept {
        position_ = position;
        if (!IsOnRow()) return S_FALSE;
        record_->row = (*rows_)[position_];
        return S_OK;
    }

    HRESULT Step(long distance, VARIANT_BOOL* moved) noexcept {
        const HRESULT result = GoTo(position_ + distance);
        if (moved) *moved = ToVariantBool(result == S_OK);
        return result;
    }

    // The reference that keeps the target of the plain pointer rows_ alive.
    ComPtr<IKPLRecordBatch> batch_;
    Rows* rows_ = nullptr;
    long position_ = 0;
    // Never replaced, so a client's pointer to it shows another row after a move. It has no row
    // until a move first succeeds, although position_ starts at 0.
    const ComPtr<CLyCachedRecord> record_ = com::Make<CLyCachedRecord>();
};

}  // namespace

ComPtr<IKPLCursor> CreateRecordBatchCursor(IKPLRecordBatch& batch, Rows& rows) {
    auto cursor = com::Make<CLyRecordBatchCursor>();
    cursor->SetBatch(batch, rows);
    return cursor;
}

extern const com::ClassDefinition kRecordBatchCursorClass = com::Define<CLyRecordBatchCursor>();

}  // namespace tarnel
