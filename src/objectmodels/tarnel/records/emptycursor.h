#pragma once

#include "platform/com/com_ptr.h"
#include "tarnel.h"

namespace tarnel {

/// A cursor without records, which stands in for a null entry of a composite cursor.
ComPtr<IKPLCursor> CreateEmptyCursor();

}  // namespace tarnel
