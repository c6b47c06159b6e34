// Baselines for the DOM path: the least that MSXML has to be asked in order to build or to read a given tree.
#pragma once

#include <utility>
#include <vector>

#include "platform/com/bstr.h"
#include "platform/com/com_ptr.h"
#include "platform/com/msxml.h"

namespace tarnel::bench {

/// An element or, without a name, a text node, with every string allocated beforehand.
struct PlainNode {
    Bstr name;
    Bstr text;
    std::vector<std::pair<Bstr, Bstr>> attributes;
    std::vector<PlainNode> children;
};

PlainNode Capture(IXMLDOMNode& node);

/// A new document with `root` as its root element.
ComPtr<IXMLDOMDocument> BuildBare(const PlainNode& root);

/// Reads the name, the attributes and the text of `node` and of every element below it, and keeps nothing.
void WalkBare(IXMLDOMNode& node);

/// Reads by name, as a reader that knows what to look for does, each attribute that `plain` gives `element` and the
/// elements below it, and keeps nothing. `plain` is the capture of the same tree.
void ReadBare(IXMLDOMElement& element, const PlainNode& plain);

}  // namespace tarnel::bench
