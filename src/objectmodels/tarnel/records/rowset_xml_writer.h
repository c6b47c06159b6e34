// Walks a rowset and says which elements its XML has. Where they go, into a DOM or to a host's writer, is up to the
// sink.
#pragma once

#include <span>

#include "objectmodels/tarnel/records/lyrowsetdata.h"
#include "objectmodels/tarnel/records/rowset_xml_format.h"

namespace tarnel::RowsetXml {

/// The rows and columns to write; by default, all. A negative count reaches to the end.
///
/// Row p is taken to lie in batch p / BatchSize, at offset p % BatchSize.
struct RowsetXmlRange {
    long startRow = 0;
    long startCol = 0;
    long rowCount = -1;
    long colCount = -1;
    bool includeSpecialFields = true;
};

/// The text is lent by the writer, until the sink's call returns. It may be null for an empty text.
struct Attribute {
    const Bstr& name;
    BSTR text;
};

class ElementSink {
public:
    virtual void StartElement(const Bstr& name, std::span<const Attribute> attributes) = 0;
    virtual void EndElement(const Bstr& name) = 0;
    virtual void WriteMetaData(IKPLRowsetMetaData& metaData) = 0;
    virtual void WriteRow(std::span<const Attribute> attributes) = 0;

protected:
    ~ElementSink() = default;
};

/// Writes the "xml" element. The rowset must have a field at the range's first column, so one without fields fails.
void WriteRowset(CLyRowsetData& rowset, Form form, const RowsetXmlRange& range, ElementSink& sink);

}  // namespace tarnel::RowsetXml
