// Records and batches for tests to work on.
#pragma once

#include <vector>

#include "tests/support/testing.h"

namespace tarnel::test {

inline void AddValues(IKPLRecord& record, const std::vector<Variant>& values) {
    for (const Variant& value : values) {
        Check(record.Add(value));
    }
}

inline ComPtr<IKPLRecord> NewRecord(const std::vector<Variant>& values) {
    auto record = Create<IKPLRecord>(CLSID_Record);
    AddValues(*record, values);
    return record;
}

inline ComPtr<IKPLCursor> NewCursor(IKPLRecordBatch& batch) {
    return Fetch(batch, &IKPLRecordBatch::CreateCursor, ztCursorTypeReadOnly, 0);
}

inline ComPtr<IKPLRecord> CurrentRecordOf(const ComPtr<IKPLCursor>& cursor) {
    return Fetch(cursor, &IKPLCursor::get_CurrentRecord);
}

inline void AddRow(IKPLRecordBatch& batch, const std::vector<Variant>& values) {
    const auto cursor = NewCursor(batch);
    Check(cursor->AddNew());
    AddValues(*CurrentRecordOf(cursor), values);
}

/// A batch of one column, whose rows count up from `first`.
inline ComPtr<IKPLRecordBatch> NumberedBatch(long first, long count) {
    auto batch = Create<IKPLRecordBatch>(CLSID_RecordBatch);
    for (long number = first; number < first + count; ++number) {
        AddRow(*batch, {Variant(number)});
    }
    return batch;
}

/// The number that a cursor over such batches shows.
inline long NumberAt(const ComPtr<IKPLCursor>& cursor) {
    return Fetch(CurrentRecordOf(cursor), &IKPLRecord::get_Item, 0).lVal;
}

}  // namespace tarnel::test
