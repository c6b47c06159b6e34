#pragma once

#include <string>

#include "host/attribute_list.h"

namespace tarnel::host {

/// Saves objects on the streaming path, in the XML form that the DOM path has without a context.
/// A writer belongs to the thread that made it and serves any number of documents.
class XmlWriter {
public:
    /// The document, whose root element is "Object". Throws _com_error.
    std::wstring Write(IUnknown* object) const;

private:
    AttributeListClass attributeListClass_;
};

}  // namespace tarnel::host
