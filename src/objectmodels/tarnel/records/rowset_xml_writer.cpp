/*
 * Walks a rowset once and reports its XML to an ElementSink as nested start, end and row calls.
 * BodyWriter selects the columns first, since the schema and the rows both follow that one list,
 * then writes the schema and after it the batches in the selected range. Attribute texts point
 * into the record, the columns or members reused for the next row, so the sink must use them
 * before its call returns. Errors are thrown, so a sink can see a start without its end.
 */
#include "objectmodels/tarnel/records/rowset_xml_writer.h"

#include <algorithm>
#include <climits>
#include <vector>

#include "uvel_util/lib/fieldutil.h"
#include "uvel_util/xplatlib/fetch.h"
#include "xml_util/xml_names.h"

namespace tarnel::RowsetXml {
namespace {

const Bstr kSchemaNamespaceAttribute(L"xmlns:s");
const Bstr kTypesNamespaceAttribute(L"xmlns:dt");
const Bstr kRowsetNamespaceAttribute(L"xmlns:rs");
const Bstr kRowNamespaceAttribute(L"xmlns:z");
const Bstr kSchemaIdAttribute(L"ID");  // ADO itself writes "id".
const Bstr kNullableAttribute(L"rs:nullable");

const Bstr kSchemaNamespace(L"uuid:BDC6E3F0-6DA3-11d1-A2A3-00AA00C14882");
const Bstr kTypesNamespace(L"uuid:C2F41010-65B3-11d1-A29F-00AA00C14882");
const Bstr kRowsetNamespace(L"urn:schemas-microsoft-com:rowset");
const Bstr kRowNamespace(L"#RowsetSchema");
const Bstr kSchemaId(L"RowsetSchema");
const Bstr kRowTypeName(L"row");

// The name counts selected columns and fieldIndex counts all fields, so the two differ once a
// field is skipped or the range starts later.
struct WrittenColumn {
    Bstr name;
    ComPtr<IKPLField> field;
    long fieldIndex;
    Bstr text = {};  ///< The text of the column's value in the row being written, unless the value lends its own.
};

// The batch is wider than a long because a start row plus a row count can exceed one, and with a
// batch size of 1 the quotient does too.
struct RowPosition {
    long long batch;
    long offset;
};

/// From one row to another, both included.
struct RowSpan {
    RowPosition first;
    RowPosition last;
};

std::vector<WrittenColumn> SelectColumns(IKPLFields& fields, const RowsetXmlRange& range) {
    const long count = Fetch(fields, &IKPLFields::get_Count);
    if (range.startCol < 0 || range.startCol >= count) LyError::ThrowError(HRESULT_FROM_WIN32(ERROR_INVALID_INDEX));

    // The count is cut to what remains before it is added, so the sum cannot overflow: with 10
    // fields, start 7 and count LONG_MAX, the end is 10.
    const long end = range.colCount < 0 ? count : range.startCol + std::min(range.colCount, count - range.startCol);
    std::vector<WrittenColumn> columns;
    for (long index = range.startCol; index < end; ++index) {
        auto field = Fetch(fields, &IKPLFields::get_Item, index);
        if (!range.includeSpecialFields && QueryAs<IKPLSpecialField>(field)) continue;
        // Numbering follows the columns kept so far: of fields 0, 1 and 2 with 1 skipped, C0 is
        // field 0 and C1 is field 2.
        columns.push_back({ColumnName(columns.size()), std::move(field), index});
    }
    return columns;
}

RowSpan SelectRows(const RowsetXmlRange& range, long batchCount, long batchSize) {
    // A last batch below the first keeps the loop in WriteRows from running at all.
    constexpr RowSpan kNoRows{{0, 0}, {-1, 0}};
    // LONG_MAX as an offset means up to the end of the batch. With no batches this is batch -1,
    // which selects nothing.
    const RowPosition end{batchCount - 1, LONG_MAX};
    if (range.startRow < 0) LyError::ThrowError(E_INVALIDARG);
    if (range.rowCount == 0) return kNoRows;
    // The whole rowset needs no division into batches, so this comes before the batch size is
    // checked and works without a valid one.
    if (range.startRow == 0 && range.rowCount < 0) return {{0, 0}, end};
    if (batchSize < 1) LyError::ThrowError(E_INVALIDARG);

    const auto locate = [&](long long row) { return RowPosition{row / batchSize, static_cast<long>(row % batchSize)}; };
    // With batches of 100, start row 250 and 100 rows, the first is batch 2, offset 50, and the
    // last, row 349, is batch 3, offset 49. The 1LL widens the sum before it can overflow.
    return {locate(range.startRow), range.rowCount < 0 ? end : locate(range.startRow + (range.rowCount - 1LL))};
}

class BodyWriter {
public:
    explicit BodyWriter(ElementSink& sink) noexcept : sink_(sink) {}

    void Write(CLyRowsetData& rowset, Form form, const RowsetXmlRange& range) {
        Start(kRootElement, {{kSchemaNamespaceAttribute, kSchemaNamespace.Get()},
                             {kTypesNamespaceAttribute, kTypesNamespace.Get()},
                             {kRowsetNamespaceAttribute, kRowsetNamespace.Get()},
                             {kRowNamespaceAttribute, kRowNamespace.Get()}});
        columns_ = SelectColumns(*FieldsOf(rowset.metaData), range);
        WriteSchema(*rowset.metaData, form);
        WriteRows(rowset, range);
        sink_.EndElement(kRootElement);
    }

private:
    // Lets callers pass a braced list, whose elements live until the sink's call is over.
    void Start(const Bstr& name, std::initializer_list<Attribute> attributes) { sink_.StartElement(name, attributes); }

    void WriteSchema(IKPLRowsetMetaData& metaData, Form form) {
        Start(kSchemaElement, {{kSchemaIdAttribute, kSchemaId.Get()}});
        Start(kRowTypeElement, {{kNameAttribute, kRowTypeName.Get()}});
        for (const WrittenColumn& column : columns_) {
            DeclareColumn(column);
        }
        sink_.EndElement(kRowTypeElement);
        if (form == Form::kFull) sink_.WriteMetaData(metaData);
        sink_.EndElement(kSchemaElement);
    }

    void DeclareColumn(const WrittenColumn& column) {
        const Bstr fieldName = Fetch(column.field, &IKPLField::get_LongName, hxLocaleNeutral);
        const VARTYPE type = FieldUtil::FieldValueTypeToVarType(Fetch(column.field, &IKPLField::get_Type));
        long length = Fetch(column.field, &IKPLField::get_Length);
        // This may replace the length, so the length's text can only be made afterwards.
        const Bstr typeName(VarTypeToDataType(type, length));
        const Bstr lengthText(std::to_wstring(length));

        Start(kColumnElement, {{kNameAttribute, column.name.Get()},
                               {kFieldNameAttribute, fieldName.Get()},
                               {kNullableAttribute, _xml_util::kTrue.Get()}});
        Start(kDataTypeElement, {{kTypeAttribute, typeName.Get()}, {kMaxLengthAttribute, lengthText.Get()}});
        sink_.EndElement(kDataTypeElement);
        sink_.EndElement(kColumnElement);
    }

    void WriteRows(CLyRowsetData& rowset, const RowsetXmlRange& range) {
        const auto batches = rowset.Batches();
        const auto [first, last] = SelectRows(range, Fetch(batches, &IKPLRecordBatches::get_Count), rowset.batchSize);

        Start(kDataElement, {});
        for (long long index = first.batch; index <= last.batch; ++index) {
            // A selection that reaches past the last batch fails here, long before the index outgrows its type.
            const auto batch = Fetch(batches, &IKPLRecordBatches::get_Item, static_cast<long>(index));
            if (!batch) continue;
            // The offsets apply at the two ends only. For batch 2, offset 50, to batch 3, offset
            // 49, batch 2 is written from 50 to its end and batch 3 from 0 to 49. A range within
            // one batch uses both.
            WriteBatch(*batch, index == first.batch ? first.offset : 0, index == last.batch ? last.offset : LONG_MAX);
        }
        sink_.EndElement(kDataElement);
    }

    void WriteBatch(IKPLRecordBatch& batch, long firstOffset, long lastOffset) {
        // A cursor sent past the end would settle on the last record.
        if (firstOffset >= Fetch(batch, &IKPLRecordBatch::get_RecordCount)) return;
        const auto cursor = Fetch(batch, &IKPLRecordBatch::CreateCursor, ztCursorTypeReadOnly, 0);
        const auto record = Fetch(cursor, &IKPLCursor::get_CurrentRecord);
        if (Check(cursor->MoveTo(firstOffset, 0)) != S_OK) return;

        // The key is the batch's own, also when the first row written is not the batch's first.
        WriteRow(*record, Fetch(batch, &IKPLRecordBatch::get_FirstRecordKey));
        // The row at firstOffset is already written, so each pass moves first and then writes:
        // offsets 50 to 52 take two passes. At lastOffset the cursor is not moved again.
        for (long offset = firstOffset; offset < lastOffset && Check(cursor->MoveNext(nullptr)) == S_OK; ++offset) {
            WriteRow(*record, kNoBatchKey);
        }
    }

    void WriteRow(IKPLRecord& record, long batchKey) {
        row_.clear();
        for (WrittenColumn& column : columns_) {
            // Never cleared here, because the content stays the record's. Strings in row_ point
            // straight into it, so the row must reach the sink before the cursor moves.
            VARIANT borrowed{};
            if (FAILED(record.BindItem(column.fieldIndex, &borrowed))) continue;
            // An empty value has no attribute at all, whereas an empty string has one, perhaps
            // with a null text.
            if (borrowed.vt == VT_EMPTY || borrowed.vt == VT_NULL) continue;
            row_.push_back({column.name, ValueToText(borrowed, column.text)});
        }
        if (batchKey >= 0) {
            // Kept in a member because row_ holds only a pointer to the text, which must last
            // until the sink has the row.
            batchKeyText_ = Bstr(std::to_wstring(batchKey));
            row_.push_back({kBatchKeyAttribute, batchKeyText_.Get()});
        }
        sink_.WriteRow(row_);
    }

    ElementSink& sink_;
    std::vector<WrittenColumn> columns_;
    std::vector<Attribute> row_;
    Bstr batchKeyText_;
};

}  // namespace

void WriteRowset(CLyRowsetData& rowset, Form form, const RowsetXmlRange& range, ElementSink& sink) {
    BodyWriter(sink).Write(rowset, form, range);
}

}  // namespace tarnel::RowsetXml
