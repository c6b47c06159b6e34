/*
 * Saves an object to a DOM document or to text, and loads it from either. On the DOM path this
 * code makes or finds the root element, and the object's own ISPersistXml fills or reads it; the
 * streaming path hands the work to an XmlWriter or XmlReader made for the call. XmlOf turns a
 * document into text through Markup, with RenderElement and RenderNode calling each other down the
 * tree.
 */
#include "host/persistence.h"

#include "host/markup.h"
#include "host/xml_reader.h"
#include "host/xml_writer.h"
#include "platform/com/variant.h"
#include "uvel_util/xplatlib/fetch.h"
#include "xml_util/xml_names.h"

namespace tarnel::host {
namespace {

using namespace _xml_util;

/// MSXML 3.0, which every Windows has.
constexpr CLSID kDocumentClass = {0xF5078F32, 0xC551, 0x11D3, {0x89, 0xB9, 0x00, 0x00, 0xF8, 0x1F, 0xE2, 0x21}};

ComPtr<ISPersistXml> PersistenceOf(IUnknown* object) {
    if (!object) LyError::ThrowError(E_INVALIDARG);
    return Require<ISPersistXml>(object);
}

ComPtr<IXMLDOMElement> RootOf(IXMLDOMDocument* document) {
    ComPtr<IXMLDOMElement> root;
    if (document) Check(document->get_documentElement(root.Put()));
    // A null document ends here too, with the same error as an empty one.
    if (!root) LyError::ThrowError(E_INVALIDARG, L"The document has no root element.");
    return root;
}

/// The library reads an object's version when it creates the object, which it does not do for the root. With version
/// tracking the root's is the only version in the document.
void PutRootVersionInForce(IXMLDOMElement& root, ISPersistXmlContext& context) {
    const Bstr version = TakeText(Fetch(root, &IXMLDOMElement::getAttribute, kVersionAttribute.Get()));
    // Without the attribute, the context keeps whatever version it already has.
    if (!version.IsNull()) Check(context.SetVersionInForce(version.Get()));
}

Bstr NameOf(IXMLDOMNode& node) {
    return Fetch(node, &IXMLDOMNode::get_nodeName);
}

Bstr ValueOf(IXMLDOMNode& node) {
    return TakeText(Fetch(node, &IXMLDOMNode::get_nodeValue));
}

void RenderNode(Markup& markup, IXMLDOMNode& node);

void RenderElement(Markup& markup, IXMLDOMNode& element) {
    const Bstr name = NameOf(element);
    markup.Open(name.View());
    const auto attributes = Fetch(element, &IXMLDOMNode::get_attributes);
    // The map keeps its own position and gives null after the last attribute. Attributes have to
    // be written before the children, because the first content closes the start tag.
    while (const auto attribute = Fetch(attributes, &IXMLDOMNamedNodeMap::nextNode)) {
        markup.Attribute(NameOf(*attribute).View(), ValueOf(*attribute).View());
    }
    for (auto child = Fetch(element, &IXMLDOMNode::get_firstChild); child;
         child = Fetch(child, &IXMLDOMNode::get_nextSibling)) {
        RenderNode(markup, *child);
    }
    markup.Close(name.View());
}

void RenderNode(Markup& markup, IXMLDOMNode& node) {
    const DOMNodeType type = Fetch(node, &IXMLDOMNode::get_nodeType);
    // Sections stay sections and text stays text. A node of another type matches none of the three
    // tests and adds nothing.
    if (type == NODE_ELEMENT) RenderElement(markup, node);
    if (type == NODE_TEXT) markup.Text(ValueOf(node).View());
    if (type == NODE_CDATA_SECTION) markup.CData(ValueOf(node).View());
}

}  // namespace

ComPtr<IXMLDOMDocument> NewDocument() {
    ComPtr<IXMLDOMDocument> document;
    Check(
        CoCreateInstance(kDocumentClass, nullptr, CLSCTX_INPROC_SERVER, __uuidof(IXMLDOMDocument), document.PutVoid()));
    // These settings act on parsing, so they must be in place before loadXML. Without
    // preserveWhiteSpace, MSXML would drop text that consists of white space alone, and a string
    // of blanks would come back empty.
    Check(document->put_async(VARIANT_FALSE));
    Check(document->put_preserveWhiteSpace(VARIANT_TRUE));
    Check(document->put_resolveExternals(VARIANT_FALSE));
    Check(document->put_validateOnParse(VARIANT_FALSE));
    return document;
}

ComPtr<IXMLDOMDocument> ParseDocument(std::wstring_view xml) {
    ComPtr<IXMLDOMDocument> document = NewDocument();
    VARIANT_BOOL parsed = VARIANT_FALSE;
    Check(document->loadXML(Bstr(xml).Get(), &parsed));
    // MSXML reports malformed text through `parsed` and S_FALSE, which is not a failure code, so
    // checking the result alone would let an empty document through.
    if (!parsed) LyError::ThrowError(E_FAIL, L"The text is not well-formed XML.");
    return document;
}

// MSXML's own `xml` property indents on some systems, which changes the content.
std::wstring XmlOf(IXMLDOMDocument* document) {
    Markup markup;
    RenderElement(markup, *RootOf(document));
    return markup.Take();
}

ComPtr<IXMLDOMDocument> SaveToDom(IUnknown* object, ISPersistXmlContext* context) {
    // Asked for first, so that a null object or one without persistence fails before a document is
    // created.
    const ComPtr<ISPersistXml> persistence = PersistenceOf(object);
    ComPtr<IXMLDOMDocument> document = NewDocument();
    const auto root = Fetch(document, &IXMLDOMDocument::createElement, Bstr(kRootElement).Get());
    Check(document->putref_documentElement(root.Get()));
    Check(root->setAttribute(Bstr(kXsiDeclaration.attribute).Get(), Variant(kXsiDeclaration.uri)));
    // Records the object's ProgID on the root. LoadFromDom does not look at it, since its caller
    // supplies the object.
    Check(root->setAttribute(kTypeAttribute.Get(), Variant(Fetch(persistence, &ISPersistXml::GetProgID))));

    Check(persistence->Save(root.Get(), TRUE, context));
    return document;
}

void LoadFromDom(IUnknown* object, IXMLDOMDocument* document, ISPersistXmlContext* context) {
    const ComPtr<IXMLDOMElement> root = RootOf(document);
    // Has to come before Load, while the object can still read its content by that version. With a
    // null context there is nowhere to put the version, and it is ignored.
    if (context) PutRootVersionInForce(*root, *context);
    Check(PersistenceOf(object)->Load(root.Get(), context));
}

std::wstring WriteXml(IUnknown* object) {
    return XmlWriter().Write(object);
}

void ReadXml(IUnknown* object, std::wstring_view xml) {
    // The reader ends with the call, so nothing that it keeps carries over to the next document.
    XmlReader().Read(object, xml);
}

}  // namespace tarnel::host
