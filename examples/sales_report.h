#pragma once

#include "platform/com/com_ptr.h"
#include "tarnel.h"

namespace tarnel::examples {

/// The large orders of two regions, with the commission on each and a total for each region. It is the report that
/// report.vbs builds.
ComPtr<IKPLDataDocument> BuildSalesReport();

}  // namespace tarnel::examples
