/*
 * Wraps the MSXML calls behind Element, so that a failed call raises and a null text can be
 * written. Writing makes a node from the owning document, fills it and only then appends it; the
 * document is fetched on first need and handed on to an element created here. Reading goes through
 * the first child and its siblings, and the child elements listed by the first search by name are
 * kept for later searches.
 */
#include "xml_util/element.h"

#include <algorithm>

#include "uvel_util/xplatlib/fetch.h"
#include "xml_util/xml_text.h"

namespace tarnel::_xml_util {
namespace {

const Bstr kNoText{L""};

BSTR NonNull(BSTR text) noexcept {
    return text ? text : kNoText.Get();
}

}  // namespace

Element::Element(ComPtr<IXMLDOMElement> node, const Context& context, ComPtr<IXMLDOMDocument> document) noexcept
    : node_(std::move(node)), document_(std::move(document)), context_(&context) {}

IXMLDOMDocument& Element::Document() {
    if (!document_) document_ = Fetch(node_, &IXMLDOMNode::get_ownerDocument);
    // An element without an owner document is raised here, so callers get a reference that needs
    // no null check.
    if (!document_) LyError::ThrowError(E_UNEXPECTED);
    return *document_;
}

void Element::AppendNode(IXMLDOMNode* child) {
    Check(node_->appendChild(child, nullptr));
}

void Element::SetAttribute(const Bstr& name, const Bstr& value) {
    SetAttribute(name, value.Get());
}

void Element::SetAttribute(const Bstr& name, BSTR value) {
    // Checked before the DOM is touched, so a refused text leaves the old value in place.
    RequireXmlText(WholeTextOf(value));
    Check(node_->setAttribute(name.Get(), BorrowAsVariant(NonNull(value))));
}

void Element::AppendText(const Bstr& text) {
    RequireXmlText(text.WholeView());
    const auto node = Fetch(Document(), &IXMLDOMDocument::createTextNode, NonNull(text.Get()));
    // Wine makes a new node's CR LF a bare LF, but takes a node value as it is.
    if (text.View().find(L'\r') != std::wstring_view::npos) Check(node->put_nodeValue(BorrowAsVariant(text.Get())));
    // Appended last: if setting the value fails, the tree is unchanged.
    AppendNode(node.Get());
}

void Element::AppendCData(const Bstr& text) {
    RequireXmlText(text.WholeView());
    AppendNode(Fetch(Document(), &IXMLDOMDocument::createCDATASection, NonNull(text.Get())).Get());
}

void Element::Append(const Element& child) {
    AppendNode(child.Node());
}

Element Element::CreateElement(const Bstr& name) {
    IXMLDOMDocument& document = Document();
    return {Fetch(document, &IXMLDOMDocument::createElement, name.Get()), *context_, &document};
}

Bstr Element::Attribute(const Bstr& name) const {
    Bstr text = TakeText(Fetch(node_, &IXMLDOMElement::getAttribute, name.Get()));
    const bool prefixed = name.View().find(L':') != std::wstring_view::npos;
    // Only a prefixed name pays for the walk: for an absent "a:b" the attribute nodes are
    // compared, for an absent "b" they are not.
    return text.IsNull() && prefixed ? FindAttributeByNodeName(name.View()) : std::move(text);
}

// Wine's getAttribute misses a prefixed attribute that was set, not parsed. It is among the attribute nodes, though.
Bstr Element::FindAttributeByNodeName(std::wstring_view name) const {
    const auto attributes = Fetch(node_, &IXMLDOMNode::get_attributes);
    const long count = Fetch(attributes, &IXMLDOMNamedNodeMap::get_length);
    for (long index = 0; index < count; ++index) {
        const auto attribute = Fetch(attributes, &IXMLDOMNamedNodeMap::get_item, index);
        if (attribute && Fetch(attribute, &IXMLDOMNode::get_nodeName).View() == name) {
            return TakeText(Fetch(attribute, &IXMLDOMNode::get_nodeValue));
        }
    }
    return {};
}

// Only the first child counts. Text "x", then a child element, then text "y" gives "x"; with the
// child element first, the result is null.
Bstr Element::Text() const {
    const ComPtr<IXMLDOMNode> child = FirstChild();
    ComPtr<IXMLDOMCharacterData> text = QueryAs<IXMLDOMText>(child);
    // Under Wine a CDATA section does not own up to being text.
    if (!text) text = QueryAs<IXMLDOMCDATASection>(child);
    return text ? Fetch(text, &IXMLDOMCharacterData::get_data) : Bstr();
}

Bstr Element::TagName() const {
    return Fetch(node_, &IXMLDOMElement::get_tagName);
}

Element* Element::FindChildElement(std::wstring_view name) {
    if (!childrenListed_) {
        // The braces evaluate left to right, so the tag name is read before the child is moved
        // from.
        ForEachChildElement([&](Element& child) { children_.push_back({child.TagName(), std::move(child)}); });
        // A flag, not an empty list, marks the walk as done, so an element without children is not
        // walked again. Children appended later are not found.
        childrenListed_ = true;
    }
    const auto found = std::ranges::find(children_, name, [](const NamedChild& child) { return child.name.View(); });
    return found == children_.end() ? nullptr : &found->element;
}

ComPtr<IXMLDOMNode> Element::FirstChild() const {
    return Fetch(node_, &IXMLDOMNode::get_firstChild);
}

ComPtr<IXMLDOMNode> Element::NextSibling(IXMLDOMNode& node) {
    return Fetch(node, &IXMLDOMNode::get_nextSibling);
}

}  // namespace tarnel::_xml_util
