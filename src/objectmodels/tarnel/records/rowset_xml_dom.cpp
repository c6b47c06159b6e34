/*
 * Saves a rowset into DOM elements and loads it from them, in the plain or the full form. A save
 * lets WriteRowset drive a DomSink, which grows a detached tree that the caller attaches at the
 * end. Both loads go through ReadRoot, which settles the metadata first, then the column names,
 * and reads the rows last, because a row's attributes mean nothing without the other two.
 */
#include "objectmodels/tarnel/records/rowset_xml_dom.h"

#include "objectmodels/tarnel/records/rowset_xml_reader.h"
#include "uvel_util/xplatlib/create_object.h"
#include "uvel_util/xplatlib/fetch.h"
#include "xml_util/object_exchange.h"

namespace tarnel::RowsetXml {
namespace {

using _xml_util::Context;
using _xml_util::Element;

/// Builds the elements apart from the document's tree.
class DomSink final : public ElementSink {
public:
    DomSink(IXMLDOMDocument& document, const Context& context) noexcept : document_(document), context_(context) {}

    // Valid only after a first StartElement, since open_ is empty before it.
    const Element& Root() const noexcept { return open_.front(); }

    void StartElement(const Bstr& name, std::span<const Attribute> attributes) override {
        Element element(Fetch(document_, &IXMLDOMDocument::createElement, name.Get()), context_, &document_);
        for (const auto& [attribute, text] : attributes) {
            element.SetAttribute(attribute, text);
        }
        // The first element has no parent and is attached to nothing here; the SaveDom functions
        // attach it when all rows are written.
        if (!open_.empty()) open_.back().Append(element);
        open_.push_back(std::move(element));
    }

    void EndElement(const Bstr&) override {
        // Closing a row inside "data" shrinks the stack from 3 to 2, but closing the root leaves
        // it at 1, so that Root() still finds it.
        if (open_.size() > 1) open_.pop_back();
    }

    void WriteMetaData(IKPLRowsetMetaData& metaData) override {
        // Metadata that cannot persist itself as XML is skipped, and ReadRoot then builds fields
        // from the declared columns.
        if (QueryAs<ISPersistXml>(&metaData)) _xml_util::WriteObjectElement(open_.back(), kMetaDataElement, &metaData);
    }

    void WriteRow(std::span<const Attribute> attributes) override {
        StartElement(kRowElement, attributes);
        EndElement(kRowElement);
    }

private:
    IXMLDOMDocument& document_;
    const Context& context_;
    std::vector<Element> open_;  ///< The root stays when it has ended.
};

class DomAttributes final : public AttributeSource {
public:
    explicit DomAttributes(const Element& element) noexcept : element_(element) {}

    Bstr Text(const Bstr& name) const override { return element_.Attribute(name); }

private:
    const Element& element_;
};

Element& RequireChild(Element& parent, const Bstr& name, LyError::Location where = LyError::Location::current()) {
    Element* child = parent.FindChildElement(name.View());
    if (!child) LyError::ThrowError(E_UNEXPECTED, nullptr, where);
    return *child;
}

void ForEachChildNamed(const Element& parent, const Bstr& name, const auto& visit) {
    parent.ForEachChildElement([&](Element& child) {
        if (child.TagName().View() == name.View()) visit(child);
    });
}

/// For a schema that carries no metadata of its own: a database field for each declared column.
ComPtr<IKPLRowsetMetaData> BuildMetaData(const Element& rowType) {
    auto metaData = CreateObject<IKPLRowsetMetaData>(CLSID_RowsetMetaData);
    const auto fields = FieldsOf(metaData);
    ForEachChildNamed(rowType, kColumnElement, [&](Element& column) {
        Bstr name = column.Attribute(kFieldNameAttribute);
        // Only a missing attribute falls back to the column's own name; one that is present but
        // empty gives a field with an empty name.
        if (name.IsNull()) name = column.Attribute(kNameAttribute);
        // A column without a datatype element ends the load with E_UNEXPECTED.
        ReadDataType(DomAttributes(RequireChild(column, kDataTypeElement)), *AddField(*fields, name));
    });
    return metaData;
}

/// As the schema declares them or, when it declares nothing, as a save would have named the fields.
std::vector<Bstr> ReadColumnNames(Element& schema, IKPLFields& fields) {
    std::vector<Bstr> names;
    if (const Element* rowType = schema.FindChildElement(kRowTypeElement.View())) {
        ForEachChildNamed(*rowType, kColumnElement,
                          [&](const Element& column) { names.push_back(column.Attribute(kNameAttribute)); });
        // Returns even if the row type declares no columns; the generated names are only for a
        // schema without a row type.
        return names;
    }
    // The size of the list is also the next index: three fields give ColumnName(0), ColumnName(1)
    // and ColumnName(2).
    for (const long count = Fetch(fields, &IKPLFields::get_Count); std::ssize(names) < count;) {
        names.push_back(ColumnName(names.size()));
    }
    return names;
}

void ReadRoot(CLyRowsetData& rowset, Element& root, Form form) {
    Element& schema = RequireChild(root, kSchemaElement);
    ComPtr<IKPLRowsetMetaData> metaData;
    if (form == Form::kFull) {
        metaData = QueryAs<IKPLRowsetMetaData>(_xml_util::ReadObjectElement(schema, kMetaDataElement));
    }
    // Reached by the plain form, and by a full form whose metadata is absent or of another type.
    // Only then must the schema have a row type element.
    if (!metaData) metaData = BuildMetaData(RequireChild(schema, kRowTypeElement));
    const auto fields = FieldsOf(metaData);
    const std::vector<Bstr> columnNames = ReadColumnNames(schema, *fields);
    rowset.metaData = metaData;

    const auto batches = CreateObject<IKPLRecordBatches>(CLSID_RecordBatches);
    // Fills a local collection, so a row that fails to load leaves no partly read batches in the
    // rowset.
    RowReader reader(columnNames, *fields, batches);
    ForEachChildNamed(RequireChild(root, kDataElement), kRowElement, [&](const Element& row) {
        reader.Read(DomAttributes(row), ParseBatchKey(row.Attribute(kBatchKeyAttribute)));
    });
    rowset.recordBatches = batches;
}

}  // namespace

void SaveDom(CLyRowsetData& rowset, IXMLDOMDocument& document, const RowsetXmlRange& range) {
    const Context none;
    DomSink sink(document, none);
    WriteRowset(rowset, Form::kPlain, range, sink);
    // Makes the finished tree the document's root, in place of any it had.
    Check(document.putref_documentElement(sink.Root().Node()));
}

void LoadDom(CLyRowsetData& rowset, IXMLDOMDocument& document) {
    const Context none;
    Element root(Fetch(document, &IXMLDOMDocument::get_documentElement), none);
    // An empty document has no root, so the node is tested before its tag name is read.
    if (!root.Node() || root.TagName().View() != kRootElement.View()) LyError::ThrowError(E_UNEXPECTED);
    ReadRoot(rowset, root, Form::kPlain);
}

void SaveDom(CLyRowsetData& rowset, Element& parent) {
    // Creates the elements with the parent's own document and context, so they can be appended to
    // it below.
    DomSink sink(parent.Document(), parent.GetContext());
    WriteRowset(rowset, Form::kFull, {}, sink);
    parent.Append(sink.Root());
}

void LoadDom(CLyRowsetData& rowset, Element& parent) {
    ReadRoot(rowset, RequireChild(parent, kRootElement), Form::kFull);
}

}  // namespace tarnel::RowsetXml
