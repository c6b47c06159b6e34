// The IEnumVARIANT objects behind _NewEnum.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/com/com_ptr.h"
#include "platform/com/variant.h"

namespace tarnel::com {

/// The item at a 0-based position, or nothing beyond the end. It must keep alive whatever it reads.
using ItemSource = std::function<std::optional<Variant>(size_t position)>;

/// Enumerates values that the enumerator and its clones own. Asking for no item at all is E_INVALIDARG.
ComPtr<IUnknown> EnumerateSnapshot(std::vector<Variant> items);

/// Enumerates a list that may change meanwhile: every step asks `source` afresh. Asking for no item succeeds.
ComPtr<IUnknown> EnumerateLive(ItemSource source);

}  // namespace tarnel::com
