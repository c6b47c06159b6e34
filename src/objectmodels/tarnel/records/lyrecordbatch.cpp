/*
 * Stores rows in memory and gives access to them through cursors. Copying and comparing use
 * cursors on both sides as well, so the other batch may be of another implementation. A walk
 * fetches its current record once and keeps using it while the cursor moves, so that record has to
 * follow the cursor.
 */
#include <algorithm>

#include "objectmodels/lib/cloneable.h"
#include "objectmodels/tarnel/records/lyrecordbatchcursor.h"

namespace tarnel {
namespace {

/// A new cursor on a batch of any implementation, with its current record.
struct BatchWalk {
    BatchWalk(IKPLRecordBatch& batch, ZtCursorTypeEnum type)
        : cursor(Fetch(batch, &IKPLRecordBatch::CreateCursor, type, 0)),
          record(Fetch(cursor, &IKPLCursor::get_CurrentRecord)) {}

    // S_FALSE is a success that reached no row, so only S_OK counts as being on one.
    bool MoveFirst() const { return Check(cursor->MoveFirst()) == S_OK; }
    bool MoveNext() const { return Check(cursor->MoveNext(nullptr)) == S_OK; }
    bool IsEof() const { return Fetch(cursor, &IKPLCursor::get_IsEOF); }

    // Must stay declared before the record: members are initialised in this order, and the record
    // is fetched from the cursor.
    ComPtr<IKPLCursor> cursor;
    ComPtr<IKPLRecord> record;
};

// The target is emptied and given room before its cursor is made. Each AddNew then has to come
// before CopyTo, because it provides the new row that the target's current record writes into.
void CopyRows(IKPLRecordBatch& source, IKPLRecordBatch& target, bool) {
    Check(target.RemoveAll());
    Check(target.EnsureCapacity(Fetch(source, &IKPLRecordBatch::get_RecordCount)));
    const BatchWalk to(target, ztCursorTypeReadAndWrite);
    const BatchWalk from(source, ztCursorTypeReadOnly);
    for (bool onRow = from.MoveFirst(); onRow; onRow = from.MoveNext()) {
        Check(to.cursor->AddNew());
        Check(from.record->CopyTo(to.record.Get(), VARIANT_TRUE));
    }
}

bool HasEqualRows(IKPLRecordBatch& self, IKPLRecordBatch& other) {
    if (Fetch(other, &IKPLRecordBatch::get_RecordCount) != Fetch(self, &IKPLRecordBatch::get_RecordCount)) return false;
    const BatchWalk theirs(other, ztCursorTypeReadOnly);
    const BatchWalk own(self, ztCursorTypeReadOnly);
    bool theirsOnRow = theirs.MoveFirst();
    bool ownOnRow = own.MoveFirst();
    // Two batches without rows are equal, and this is decided without asking either cursor for its
    // end.
    if (!theirsOnRow && !ownOnRow) return true;

    while (ownOnRow && theirsOnRow) {
        if (!Fetch(own.record, &IKPLRecord::Equals, theirs.record.Get())) return false;
        ownOnRow = own.MoveNext();
        theirsOnRow = theirs.MoveNext();
    }
    // The loop stops as soon as one side runs out, so equality also needs the other side to have
    // ended.
    return own.IsEof() && theirs.IsEof();
}

struct CLyRecordBatchData : DataRecord {
    long firstRecordKey = 0;
    Rows rows;
};

class CLyRecordBatch : public Cloneable<CLyRecordBatch, IKPLRecordBatch, CLyRecordBatchData> {
public:
    /// A batch has no XML form, and so no name: its ClassName is null.
    static constexpr const wchar_t* kTypeName = nullptr;

    static MemberTable Members() {
        using I = IKPLRecordBatch;
        return {
            Scalar(L"FirstRecordKey", &CLyRecordBatchData::firstRecordKey, &I::get_FirstRecordKey,
                   &I::put_FirstRecordKey),
            Member(L"Rows").CopiedBy<CLyRecordBatch, I>(CopyRows).ComparedBy<CLyRecordBatch, I>(HasEqualRows),
        };
    }

    STDMETHODIMP get_FirstRecordKey(long* value) override { return Get(firstRecordKey, value); }
    STDMETHODIMP put_FirstRecordKey(long value) override { return Put(firstRecordKey, value); }
    STDMETHODIMP get_RecordCount(long* count) override { return GetCount(rows, count); }

    /// Every cursor can write, whatever type is asked for.
    STDMETHODIMP CreateCursor(ZtCursorTypeEnum, long, IKPLCursor** cursor) override {
        return HandOut(cursor, [&] { return CreateRecordBatchCursor(*this, rows); });
    }

    STDMETHODIMP EnsureCapacity(long capacity) override {
        // A negative capacity counts as 0 and so changes nothing, instead of becoming a huge
        // unsigned size.
        return Guard([&] { rows.reserve(std::max(capacity, 0L)); });
    }

    STDMETHODIMP RemoveAll() override {
        // The rows are moved out first and destroyed on return, so objects released with them
        // already find the batch empty if they call back into it.
        const Rows removed = std::exchange(rows, {});
        return S_OK;
    }
};

}  // namespace

extern const com::ClassDefinition kRecordBatchClass = com::Define<CLyRecordBatch>();

}  // namespace tarnel
