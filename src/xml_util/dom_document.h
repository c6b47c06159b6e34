// The MSXML documents that the library creates for itself, and their parse errors.
#pragma once

#include "platform/com/com_ptr.h"
#include "platform/com/msxml.h"

namespace tarnel::_xml_util {

/// A new document for use on the calling thread, which need not have initialised COM. It loads synchronously, keeps
/// white space, and neither validates nor resolves external references. Release its nodes before it goes out of scope.
class DomDocument {
public:
    DomDocument();

    IXMLDOMDocument& operator*() const noexcept { return *document_; }
    IXMLDOMDocument* operator->() const noexcept { return document_.Get(); }

private:
    /// Keeps the thread in the multithreaded apartment, unless it already belongs to a single-threaded one.
    class Apartment {
    public:
        Apartment();
        ~Apartment();

        Apartment(const Apartment&) = delete;
        Apartment& operator=(const Apartment&) = delete;

        bool IsMultithreaded() const noexcept { return multithreaded_; }

    private:
        bool multithreaded_;
    };

    Apartment apartment_;  // Declared first: it must outlive the document.
    ComPtr<IXMLDOMDocument> document_;
};

/// Raises the reason why the document did not load, described as "<URL> (<line>, <position>): <reason>".
[[noreturn]] void ThrowParseError(IXMLDOMDocument& document);

}  // namespace tarnel::_xml_util
