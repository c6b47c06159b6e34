#pragma once

#include "objectmodels/tarnel/records/row.h"
#include "platform/com/com_ptr.h"
#include "tarnel.h"

namespace tarnel {

/// A cursor over the rows of `batch`, which it keeps alive.
ComPtr<IKPLCursor> CreateRecordBatchCursor(IKPLRecordBatch& batch, Rows& rows);

}  // namespace tarnel
