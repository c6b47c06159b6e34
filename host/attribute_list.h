// The attribute list, which a rowset creates through COM and hands to the writer with an element.
#pragma once

#include "host/markup.h"
#include "tarnel_persistence.h"

namespace tarnel::host {

/// While one of these lives, CLSID_ZtXmlAttributeList can be created in the calling thread's apartment, without any
/// entry in the registry. They may overlap, on any threads; each ends on the thread on which it began.
class AttributeListClass {
public:
    AttributeListClass();
    ~AttributeListClass();

    AttributeListClass(const AttributeListClass&) = delete;
    AttributeListClass& operator=(const AttributeListClass&) = delete;

private:
    DWORD apartment_;
};

/// Adds the attributes of a list, which may be null, to the element that has just been opened.
void AppendAttributes(Markup& markup, IZtXmlAttributeList* attributes);

}  // namespace tarnel::host
