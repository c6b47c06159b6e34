#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/com/bstr.h"
#include "platform/com/com_ptr.h"
#include "platform/com/msxml.h"
#include "xml_util/context.h"

namespace tarnel::_xml_util {

/// A DOM element that is being written or read, with the context of its document, which must outlive it.
/// Names are tag names as written, prefix included. Every failure of the DOM is raised, and so is a text that XML
/// cannot carry (RequireXmlText), which the DOM would take only up to its first NUL.
class Element {
public:
    Element(ComPtr<IXMLDOMElement> node, const Context& context, ComPtr<IXMLDOMDocument> document = nullptr) noexcept;

    IXMLDOMElement* Node() const noexcept { return node_.Get(); }
    IXMLDOMDocument& Document();
    const Context& GetContext() const noexcept { return *context_; }

    void SetAttribute(const Bstr& name, const Bstr& value);
    /// A null text is an empty one.
    void SetAttribute(const Bstr& name, BSTR value);
    /// A null text appends an empty text node.
    void AppendText(const Bstr& text);
    void AppendCData(const Bstr& text);
    void Append(const Element& child);
    /// A new element of the same document, not yet part of the tree.
    Element CreateElement(const Bstr& name);

    /// Creates a child, lets `fill(Element&)` write it, and appends it.
    template <class Fill>
    void WriteChild(const Bstr& name, Fill&& fill) {
        Element child = CreateElement(name);
        fill(child);
        Append(child);
    }

    /// Null when the attribute is absent.
    Bstr Attribute(const Bstr& name) const;
    /// The first child's text; null unless that child is a text or CDATA node.
    Bstr Text() const;
    Bstr TagName() const;

    /// The first child element of that name, or null. The children are walked once, however many are looked for.
    Element* FindChildElement(std::wstring_view name);

    /// Calls `visit(IXMLDOMNode*)` for every child node, in order.
    template <class Visit>
    void ForEachChildNode(Visit&& visit) const {
        for (ComPtr<IXMLDOMNode> child = FirstChild(); child; child = NextSibling(*child)) {
            visit(child.Get());
        }
    }

    /// Calls `visit(Element&)` for every child element, in order.
    template <class Visit>
    void ForEachChildElement(Visit&& visit) const {
        ForEachChildNode([&](IXMLDOMNode* node) {
            if (Element child(QueryAs<IXMLDOMElement>(node), *context_); child.node_) visit(child);
        });
    }

private:
    struct NamedChild;

    ComPtr<IXMLDOMNode> FirstChild() const;
    static ComPtr<IXMLDOMNode> NextSibling(IXMLDOMNode& node);
    void AppendNode(IXMLDOMNode* child);
    Bstr FindAttributeByNodeName(std::wstring_view name) const;

    ComPtr<IXMLDOMElement> node_;
    ComPtr<IXMLDOMDocument> document_;
    const Context* context_;
    std::vector<NamedChild> children_;
    bool childrenListed_ = false;
};

struct Element::NamedChild {
    Bstr name;
    Element element;
};

}  // namespace tarnel::_xml_util
