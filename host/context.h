#pragma once

#include "platform/com/com_ptr.h"
#include "tarnel_persistence.h"

namespace tarnel::host {

/// The context for saving or loading one document on the DOM path. `flags` combines ZtPersistFlags.
///
/// An object that the document holds twice is loaded as one object. With ztPersistContentReferences, equal objects
/// are written once too, and loaded as separate copies. The context keeps every object that it has seen alive.
ComPtr<ISPersistXmlContext> NewContext(DWORD flags = 0, ISPersistXmlObjectFactory* factory = nullptr);

}  // namespace tarnel::host
