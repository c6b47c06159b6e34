/*
 * Writes and reads the "xml" element of a rowset as a stream, without building a tree. On a save,
 * WriteRowset drives a StreamingSink, which turns elements, metadata and rows into calls on the
 * writer. On a load, StartElement gets each element with its path; ReadElement handles the schema
 * and the rows, while the metadata element is left to the framework and comes back through
 * SetValue. What later elements need, such as the column names, is kept in the rowset data between
 * calls.
 */
#include "objectmodels/tarnel/records/rowset_serializer.h"

#include "objectmodels/tarnel/records/rowset_xml_reader.h"
#include "objectmodels/tarnel/records/rowset_xml_writer.h"
#include "sax_util/serializers.h"
#include "uvel_util/xplatlib/create_object.h"
#include "uvel_util/xplatlib/fetch.h"
#include "xml_util/xml_text.h"

namespace tarnel {
namespace {

using namespace RowsetXml;

// The reader's paths have no prefixes.
constexpr std::wstring_view kRootPath = L"xml";
constexpr std::wstring_view kSchemaPath = L"xml/Schema";
constexpr std::wstring_view kRowTypePath = L"xml/Schema/ElementType";
constexpr std::wstring_view kColumnPath = L"xml/Schema/ElementType/AttributeType";
constexpr std::wstring_view kDataTypePath = L"xml/Schema/ElementType/AttributeType/datatype";
constexpr std::wstring_view kMetaDataPath = L"xml/Schema/MetaData";
constexpr std::wstring_view kDataPath = L"xml/data";
constexpr std::wstring_view kRowPath = L"xml/data/row";

class StreamingSink final : public ElementSink {
public:
    explicit StreamingSink(const _sax_util::Writer& writer) noexcept : writer_(writer) {}

    void StartElement(const Bstr& name, std::span<const Attribute> attributes) override {
        const auto list = attributes.empty() ? nullptr : NewList();
        StartWithList(name, list.Get(), attributes);
    }

    void EndElement(const Bstr& name) override { writer_.EndElement(name); }

    void WriteMetaData(IKPLRowsetMetaData& metaData) override {
        // Metadata that cannot be streamed is left out without an error; a load then keeps the
        // fields that it built from the columns.
        if (QueryAs<IZtXmlSerialize>(&metaData)) writer_.WriteObject(kMetaDataElement, &metaData);
    }

    void WriteRow(std::span<const Attribute> attributes) override {
        // One list serves all rows, which saves creating a COM object for each. It must be cleared
        // first, or a row would also carry the attributes of the rows before it.
        if (!rowList_) rowList_ = NewList();
        Check(rowList_->Clear());
        StartWithList(kRowElement, rowList_.Get(), attributes);
        EndElement(kRowElement);
    }

private:
    static ComPtr<IZtXmlAttributeList> NewList() {
        ComPtr<IZtXmlAttributeList> list;
        Check(CoCreateInstance(CLSID_ZtXmlAttributeList, nullptr, CLSCTX_ALL, __uuidof(IZtXmlAttributeList),
                               list.PutVoid()));
        return list;
    }

    void StartWithList(const Bstr& name, IZtXmlAttributeList* list, std::span<const Attribute> attributes) const {
        for (const auto& [attribute, text] : attributes) {
            // Each text is checked before the element starts, so a refused value stops the save
            // without leaving this element half written.
            _xml_util::RequireXmlText(WholeTextOf(text));
            Check(list->Add(attribute.Get(), text, 0));
        }
        writer_.StartElement(name, list);
    }

    const _sax_util::Writer& writer_;
    ComPtr<IZtXmlAttributeList> rowList_;
};

class StreamingAttributes final : public AttributeSource {
public:
    explicit StreamingAttributes(IZtSAXAttributes& attributes) noexcept : attributes_(attributes) {}

    Bstr Text(const Bstr& name) const override { return Fetch(attributes_, &IZtSAXAttributes::GetValue, name.Get()); }

    /// The one attribute whose lookup may fail.
    long BatchKey() const noexcept {
        // A row without the attribute is normal and yields kNoBatchKey, so the failing HRESULT is
        // not turned into an exception.
        Bstr text;
        return SUCCEEDED(attributes_.GetValue(kBatchKeyAttribute.Get(), text.Put())) ? ParseBatchKey(text)
                                                                                     : kNoBatchKey;
    }

private:
    IZtSAXAttributes& attributes_;
};

// The datatype element is nested in its column, whose start has just added a field, so the last
// field is the right one: after the third column the count is 3 and the index 2.
ComPtr<IKPLField> LastField(IKPLFields& fields) {
    auto field = Fetch(fields, &IKPLFields::get_Item, Fetch(fields, &IKPLFields::get_Count) - 1);
    if (!field) LyError::ThrowError(E_POINTER);
    return field;
}

void ReadElement(CLyRowsetData& rowset, std::wstring_view path, const StreamingAttributes& attributes) {
    // The root starts afresh. If the names were kept, a second load into the same rowset would add
    // its columns after the old ones and match attributes to the wrong fields.
    if (path == kRootPath) {
        rowset.metaData = CreateObject<IKPLRowsetMetaData>(CLSID_RowsetMetaData);
        rowset.columnNames.clear();
        return;
    }
    if (path == kSchemaPath || path == kRowTypePath) return;

    // Fetched again for each element, because SetValue may have replaced the metadata since; rows
    // are thus read against the fields of the new metadata.
    const auto fields = FieldsOf(rowset.metaData);
    if (path == kColumnPath) {
        rowset.columnNames.push_back(attributes.Text(kNameAttribute));
        // Unlike on the DOM path, a column without "rs:name" makes a field without a name.
        AddField(*fields, attributes.Text(kFieldNameAttribute));
    } else if (path == kDataTypePath) {
        ReadDataType(attributes, *LastField(*fields));
    } else if (path == kDataPath) {
        // Drops the batches of an earlier load; the rows that follow are added to this new
        // collection through Batches().
        rowset.recordBatches = CreateObject<IKPLRecordBatches>(CLSID_RecordBatches);
    } else if (path == kRowPath) {
        RowReader(rowset.columnNames, *fields, rowset.Batches()).Read(attributes, attributes.BatchKey());
    }
}

}  // namespace

void CSAXRowsetSerializer::Write(const _sax_util::Writer& writer, const _sax_util::ElementName&,
                                 CLyRowsetData& rowset) {
    StreamingSink sink(writer);
    WriteRowset(rowset, Form::kFull, {}, sink);
}

ZtValueKind CSAXRowsetSerializer::StartElement(const _sax_util::ElementName&, CLyRowsetData& rowset,
                                               const _sax_util::ElementStart& start) {
    if (!start.attributes) LyError::ThrowError(E_UNEXPECTED);
    // Tested before ReadElement, since the answer makes the framework build an object from the
    // element instead of passing its content here.
    if (start.path.starts_with(kMetaDataPath)) return ztValueKindObject;
    ReadElement(rowset, start.path, StreamingAttributes(*start.attributes));
    return ztValueKindConsumed;
}

void CSAXRowsetSerializer::SetValue(CLyRowsetData& rowset, const _sax_util::DeliveredValue& value) {
    // A value that carries no object is passed over, so the metadata built from the columns stays.
    if (value.As<IUnknown*>()) _sax_util::CSAXObjectSerializer::SetValue(rowset.metaData, value);
}

}  // namespace tarnel
