// Child objects on the DOM path: an element with the object's type name, identity and version around its members.
#pragma once

#include "platform/com/bstr.h"
#include "platform/com/com_ptr.h"
#include "tarnel_persistence.h"
#include "xml_util/element.h"

namespace tarnel::_xml_util {

/// Marks an object as being saved or loaded by this thread. Meeting it again within its own element gives E_FAIL:
/// ids would let a document tie a loop of references, which nothing could then copy, compare or free.
class OpenObject {
public:
    explicit OpenObject(const ISPersistXml& object) noexcept;
    ~OpenObject();

    OpenObject(const OpenObject&) = delete;
    OpenObject& operator=(const OpenObject&) = delete;

    static void RefuseIfOpen(const ISPersistXml* object);

private:
    const ISPersistXml* object_;
    const OpenObject* parent_;
};

/// Writes "version", unless the context tracks versions and has this one in force.
void WriteVersionAttribute(Element& element, const Bstr& version);

/// The element's version or, with a context, the one in force. The first version met in a document comes into force.
Bstr ReadVersionAttribute(const Element& element);

/// Writes an object into an element of its own. One that is null or not persistent leaves the element empty.
void WriteObject(Element& element, IUnknown* object);

/// The object that the element refers to by "id" or "content-id", or else a new one of its "xsi:type", loaded from it.
/// Null when the element names none.
ComPtr<IUnknown> ReadObject(Element& element);

void WriteObjectElement(Element& parent, const Bstr& name, IUnknown* object);
ComPtr<IUnknown> ReadObjectElement(Element& parent, const Bstr& name);

}  // namespace tarnel::_xml_util
