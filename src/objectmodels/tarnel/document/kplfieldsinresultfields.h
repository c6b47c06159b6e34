#pragma once

#include "platform/com/com_ptr.h"
#include "tarnel.h"

namespace tarnel {

/// The summary fields among `fields`, as a live collection that passes every change through. It holds `fields` and
/// not their owner, so the owner can keep it without a cycle and it can outlive the owner. Over null fields it stays
/// empty.
ComPtr<IKPLFields> CreateSummaryView(ComPtr<IKPLFields> fields);

}  // namespace tarnel
