/*
 * Writes and reads the entries of a container through its adapter, one item element per entry. The
 * target is either a named container element or, with an empty name, the given element itself.
 * Saving relies on the adapter to step to its next entry with each SaveItem call.
 */
#include "xml_util/container_exchange.h"

namespace tarnel::_xml_util {
namespace {

void WriteContainerItems(Element& target, const Bstr& itemName, CXmlSerializableContainer& container) {
    // The count is taken once, before the first item is written.
    for (size_t remaining = container.GetCount(); remaining > 0; --remaining) {
        target.WriteChild(itemName, [&](Element& item) { container.SaveItem(item); });
    }
}

void ReadContainerItems(Element& source, const Bstr& itemName, CXmlSerializableContainer& container) {
    source.ForEachChildElement([&](Element& child) {
        if (child.TagName().View() == itemName.View()) container.LoadItem(child);
    });
}

}  // namespace

void WriteContainerElement(Element& element, const Bstr& containerName, const Bstr& itemName,
                           CXmlSerializableContainer& container) {
    if (containerName.IsEmpty()) {
        WriteContainerItems(element, itemName, container);
        return;
    }
    Element target = element.CreateElement(containerName);
    element.Append(target);
    WriteContainerItems(target, itemName, container);
}

void ReadContainerElement(Element& element, const Bstr& containerName, const Bstr& itemName,
                          CXmlSerializableContainer& container) {
    // Clearing comes first, so a document without the container element leaves the member empty,
    // not with its old entries.
    container.Clear();
    Element* source = containerName.IsEmpty() ? &element : element.FindChildElement(containerName.View());
    if (source) ReadContainerItems(*source, itemName, container);
}

}  // namespace tarnel::_xml_util
