// A rowset's XML in a DOM tree: the plain form as a document of its own, the full form inside the rowset's element.
//
// A save that fails leaves the tree as it was. A load replaces the metadata once it has read the schema, and the
// batches once it has read the rows; it leaves the rowset's numbers alone.
#pragma once

#include "objectmodels/tarnel/records/rowset_xml_writer.h"
#include "xml_util/element.h"

namespace tarnel::RowsetXml {

void SaveDom(CLyRowsetData& rowset, IXMLDOMDocument& document, const RowsetXmlRange& range = {});
void LoadDom(CLyRowsetData& rowset, IXMLDOMDocument& document);

void SaveDom(CLyRowsetData& rowset, _xml_util::Element& parent);
void LoadDom(CLyRowsetData& rowset, _xml_util::Element& parent);

}  // namespace tarnel::RowsetXml
