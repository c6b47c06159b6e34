#pragma once

#include <optional>

#include "platform/com/com_ptr.h"
#include "tarnel_persistence.h"

namespace tarnel::_xml_util {

/// The host's serialization context, as one object sees it while it is saved or loaded. It may be absent.
class Context {
public:
    explicit Context(ISPersistXmlContext* given = nullptr);

    /// The pointer as the host passed it: for looking up and registering objects, and for handing on.
    ISPersistXmlContext* AsGiven() const noexcept { return given_; }

    /// For everything else; null when the host's object does not answer the query for it.
    ISPersistXmlContext* Queried() const noexcept { return queried_.Get(); }

    /// False without a context. A failure to read the flags is raised.
    bool Has(ZtPersistFlags flag) const;

private:
    ISPersistXmlContext* given_;
    ComPtr<ISPersistXmlContext> queried_;
    mutable std::optional<DWORD> flags_;
};

}  // namespace tarnel::_xml_util
