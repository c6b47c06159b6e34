/*
 * Reduces work on a DOM tree to plain MSXML calls, as a baseline to time the library against.
 * Capture copies a tree into PlainNode values, and BuildBare turns such a copy back into a
 * document. WalkBare reads a tree blindly, while ReadBare is guided by a capture of the same tree.
 */
#include "bench/bare_dom.h"

#include "host/persistence.h"
#include "uvel_util/xplatlib/fetch.h"

namespace tarnel::bench {
namespace {

using Node = IXMLDOMNode;

bool IsElement(Node& node) {
    return Fetch(node, &Node::get_nodeType) == NODE_ELEMENT;
}

Bstr ValueOf(Node& node) {
    return TakeText(Fetch(node, &Node::get_nodeValue));
}

// `element` must be an element: MSXML gives other nodes no attribute map, so callers test
// IsElement first.
void ForEachAttribute(Node& element, const auto& visit) {
    const auto attributes = Fetch(element, &Node::get_attributes);
    const long count = Fetch(attributes, &IXMLDOMNamedNodeMap::get_length);
    for (long index = 0; index < count; ++index) {
        const auto attribute = Fetch(attributes, &IXMLDOMNamedNodeMap::get_item, index);
        visit(Fetch(attribute, &Node::get_nodeName), ValueOf(*attribute));
    }
}

void ForEachChild(Node& element, const auto& visit) {
    for (auto child = Fetch(element, &Node::get_firstChild); child; child = Fetch(child, &Node::get_nextSibling)) {
        visit(*child);
    }
}

ComPtr<Node> Build(IXMLDOMDocument& document, const PlainNode& plain) {
    if (plain.name.IsNull()) return Fetch(document, &IXMLDOMDocument::createTextNode, plain.text.Get());

    auto element = Fetch(document, &IXMLDOMDocument::createElement, plain.name.Get());
    for (const auto& [name, value] : plain.attributes) {
        Check(element->setAttribute(name.Get(), BorrowAsVariant(value.Get())));
    }
    for (const PlainNode& child : plain.children) {
        // The child's whole subtree is built before it is attached: for <a><b>x</b></a>, x joins
        // b, then b joins a.
        Check(element->appendChild(Build(document, child).Get(), nullptr));
    }
    return element;
}

}  // namespace

PlainNode Capture(IXMLDOMNode& node) {
    PlainNode plain;
    if (!IsElement(node)) {
        // Any node but an element keeps only its value, so a captured comment would be rebuilt as
        // text.
        plain.text = ValueOf(node);
        return plain;
    }
    plain.name = Fetch(node, &Node::get_nodeName);
    ForEachAttribute(node, [&](const Bstr& name, const Bstr& value) { plain.attributes.emplace_back(name, value); });
    ForEachChild(node, [&](Node& child) { plain.children.push_back(Capture(child)); });
    return plain;
}

ComPtr<IXMLDOMDocument> BuildBare(const PlainNode& root) {
    ComPtr<IXMLDOMDocument> document = host::NewDocument();
    Check(document->appendChild(Build(*document, root).Get(), nullptr));
    return document;
}

void WalkBare(IXMLDOMNode& node) {
    if (!IsElement(node)) {
        ValueOf(node);
        return;
    }
    Fetch(node, &Node::get_nodeName);
    // The visitor is empty because ForEachAttribute itself has already fetched each name and
    // value.
    ForEachAttribute(node, [](const Bstr&, const Bstr&) {});
    ForEachChild(node, WalkBare);
}

void ReadBare(IXMLDOMElement& element, const PlainNode& plain) {
    for (const auto& [name, value] : plain.attributes) {
        Fetch(element, &IXMLDOMElement::getAttribute, name.Get());
    }
    auto child = Fetch(element, &Node::get_firstChild);
    for (const PlainNode& expected : plain.children) {
        if (const auto childElement = QueryAs<IXMLDOMElement>(child)) ReadBare(*childElement, expected);
        // Steps past text nodes too, since `plain.children` counts them: with children x and <b/>,
        // b must meet the second entry.
        child = Fetch(child, &Node::get_nextSibling);
    }
}

}  // namespace tarnel::bench
