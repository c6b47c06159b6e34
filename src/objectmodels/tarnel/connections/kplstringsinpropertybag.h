#pragma once

#include <memory>

#include "objectmodels/tarnel/connections/property_map.h"
#include "platform/com/com_ptr.h"
#include "tarnel.h"

namespace tarnel {

/// The keys of a bag as a live string list, through which properties can be added, renamed and removed.
/// It shares the properties and not the bag, so the bag can keep it without a cycle and it can outlive the bag.
ComPtr<IKPLStrings> CreatePropertyIdView(std::shared_ptr<PropertyMap> properties);

}  // namespace tarnel
