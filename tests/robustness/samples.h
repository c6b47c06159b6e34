// The objects that the robustness tests damage, starve and share out: what a report server really holds.
#pragma once

#include "tests/support/testing.h"

namespace tarnel::test {

/// The example report of examples/sales_report.cpp.
ComPtr<IKPLDataDocument> SampleDocument();

/// A rowset with a column of each kind of value, in two batches.
ComPtr<IKPLRowset> SampleRowset();

}  // namespace tarnel::test
