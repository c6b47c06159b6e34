#pragma once

#include <memory>
#include <vector>

#include "platform/com/variant.h"

namespace tarnel {

/// One value for each column.
using Row = std::vector<Variant>;

/// The rows of a batch. A cursor's current record shares the row that it shows, so it never reads one that is freed.
using Rows = std::vector<std::shared_ptr<Row>>;

}  // namespace tarnel
