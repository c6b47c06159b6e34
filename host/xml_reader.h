#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/com/com_ptr.h"
#include "platform/com/msxml.h"

namespace tarnel::host {

/// Creates the objects that a document names. A document may come from anywhere, so it gets the library's own classes
/// only, and in process: any other type name raises CO_E_CLASSSTRING.
class ObjectCreator {
public:
    ComPtr<IUnknown> Create(std::wstring_view typeName);

private:
    std::map<std::wstring, ComPtr<IClassFactory>, std::less<>> factories_;
};

/// Hears out a SAX parser's events and ignores them all; a handler overrides the events it needs.
class IgnoringContentHandler : public ISAXContentHandler {
public:
    STDMETHODIMP startElement(const wchar_t*, int, const wchar_t*, int, const wchar_t*, int, ISAXAttributes*) override {
        return S_OK;
    }
    STDMETHODIMP endElement(const wchar_t*, int, const wchar_t*, int, const wchar_t*, int) override { return S_OK; }
    STDMETHODIMP characters(const wchar_t*, int) override { return S_OK; }
    STDMETHODIMP ignorableWhitespace(const wchar_t*, int) override { return S_OK; }
    STDMETHODIMP putDocumentLocator(ISAXLocator*) override { return S_OK; }
    STDMETHODIMP startDocument() override { return S_OK; }
    STDMETHODIMP endDocument() override { return S_OK; }
    STDMETHODIMP startPrefixMapping(const wchar_t*, int, const wchar_t*, int) override { return S_OK; }
    STDMETHODIMP endPrefixMapping(const wchar_t*, int) override { return S_OK; }
    STDMETHODIMP processingInstruction(const wchar_t*, int, const wchar_t*, int) override { return S_OK; }
    STDMETHODIMP skippedEntity(const wchar_t*, int) override { return S_OK; }
};

/// A new parser of the kind that XmlReader reads with, as it sets one up, with no handlers.
ComPtr<ISAXXMLReader> NewSaxParser();

/// Loads objects on the streaming path, with MSXML's SAX parser. It reads what XmlWriter writes, and what the DOM path
/// writes without content references. A reader belongs to the thread that made it and serves any number of documents.
class XmlReader {
public:
    XmlReader();

    /// Loads the root element, whatever its name and type, into an existing object. Throws _com_error, and leaves the
    /// object with what had been read until then. Objects nested more than 256 deep give E_FAIL.
    void Read(IUnknown* object, std::wstring_view xml);

private:
    ComPtr<ISAXXMLReader> parser_;
    ObjectCreator creator_;
};

}  // namespace tarnel::host
