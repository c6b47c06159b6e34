// Copying and comparing records of any implementation, through IKPLRecord alone. A failing call is passed on.
#pragma once

#include "tarnel.h"
#include "uvel_util/xplatlib/ly_error_x.h"

namespace tarnel::RecordUtil {

/// The record's own value at an index: valid while it stays in the record, and never to be cleared.
inline VARIANT BorrowValue(IKPLRecord& record, long index, LyError::Location where = LyError::Location::current()) {
    VARIANT borrowed{};
    Check(record.BindItem(index, &borrowed), where);
    return borrowed;
}

/// Replaces the target's values. The two records may be views of one row.
void CopyRecordValues(IKPLRecord& source, IKPLRecord& target);

/// Whether the records have equal values throughout. Here VT_EMPTY equals VT_NULL.
bool CompareRecordValues(IKPLRecord& first, IKPLRecord& second);

}  // namespace tarnel::RecordUtil
