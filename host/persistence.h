// Saving and loading an object in one call, on either path. Every function throws _com_error.
#pragma once

#include <string>
#include <string_view>

#include "host/context.h"
#include "platform/com/com_ptr.h"
#include "platform/com/msxml.h"

namespace tarnel::host {

// ---- The DOM path. A context may be null; one that is not serves one save or one load. ------------------------------

/// An empty document that preserves white space and resolves no external references.
ComPtr<IXMLDOMDocument> NewDocument();
ComPtr<IXMLDOMDocument> ParseDocument(std::wstring_view xml);

/// The root element as text, without added indentation. Comments and processing instructions are left out, and
/// under Wine so are the namespace declarations of a document that was parsed.
std::wstring XmlOf(IXMLDOMDocument* document);

/// A document whose root element, "Object", holds the object.
ComPtr<IXMLDOMDocument> SaveToDom(IUnknown* object, ISPersistXmlContext* context);

/// Loads the root element, whatever its name and type, into an existing object.
void LoadFromDom(IUnknown* object, IXMLDOMDocument* document, ISPersistXmlContext* context);

// ---- The streaming path. For many documents, keep an XmlWriter or an XmlReader instead. -----------------------------

std::wstring WriteXml(IUnknown* object);
void ReadXml(IUnknown* object, std::wstring_view xml);

}  // namespace tarnel::host
