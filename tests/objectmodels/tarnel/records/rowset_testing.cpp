/*
 * Turns plain C++ columns and batches into COM rowsets and back again, so that tests can state and
 * compare whole contents as values. NewRowset creates a rowset and fills it through AddContent,
 * which adds fields to the metadata and builds each batch with a cursor. ColumnsOf and BatchesOf
 * read the same structures back out.
 */
#include "tests/objectmodels/tarnel/records/rowset_testing.h"

namespace tarnel::test {
namespace {

ComPtr<IKPLCursor> CursorOn(const ComPtr<IKPLRecordBatch>& batch) {
    return Fetch(batch, &IKPLRecordBatch::CreateCursor, ztCursorTypeReadAndWrite, 0);
}

ComPtr<IKPLRecordBatch> NewBatch(const Batch& content) {
    auto batch = Create<IKPLRecordBatch>(CLSID_RecordBatch);
    Check(batch->put_FirstRecordKey(content.key));
    const auto cursor = CursorOn(batch);
    for (const std::vector<Variant>& row : content.rows) {
        // AddNew makes the new record the current one, so the values that follow go into it.
        // Nothing compares their number with the columns, so a row may be shorter.
        Check(cursor->AddNew());
        for (const Variant& value : row) {
            Check(Fetch(cursor, &IKPLCursor::get_CurrentRecord)->Add(value));
        }
    }
    return batch;
}

}  // namespace

void PrintTo(const Column& column, std::ostream* out) {
    *out << testing::PrintToString(column.name) << " of type " << column.type << " and length " << column.length;
}

void PrintTo(const Batch& batch, std::ostream* out) {
    *out << "key " << batch.key << ": " << testing::PrintToString(batch.rows);
}

void AddContent(IKPLRowset& rowset, const Columns& columns, const Batches& batches) {
    for (const auto& [name, type, length] : columns) {
        const auto field = Create<IKPLField>(CLSID_DBField);
        Check(field->put_Name(Bstr(name).Get()));
        Check(field->put_Type(type));
        Check(field->put_Length(length));
        Check(FieldsOf(&rowset)->Add(field.Get()));
    }
    // Adds to what the rowset already holds; nothing is cleared first.
    for (const Batch& batch : batches) {
        Check(Fetch(rowset, &IKPLRowset::get_RecordBatches)->Add(NewBatch(batch).Get()));
    }
}

ComPtr<IKPLRowset> NewRowset(const Columns& columns, const Batches& batches) {
    auto rowset = Create<IKPLRowset>(CLSID_Rowset);
    AddContent(*rowset, columns, batches);
    return rowset;
}

ComPtr<IKPLFields> FieldsOf(const ComPtr<IKPLRowset>& rowset) {
    return Fetch(Fetch(rowset, &IKPLRowset::get_MetaData), &IKPLRowsetMetaData::get_DataFields);
}

Columns ColumnsOf(const ComPtr<IKPLRowset>& rowset) {
    Columns columns;
    for (const ComPtr<IKPLField>& field : ItemsOf(FieldsOf(rowset))) {
        columns.push_back({std::wstring(Fetch(field, &IKPLField::get_Name).View()), Fetch(field, &IKPLField::get_Type),
                           Fetch(field, &IKPLField::get_Length)});
    }
    return columns;
}

Batches BatchesOf(const ComPtr<IKPLRowset>& rowset) {
    Batches batches;
    for (const ComPtr<IKPLRecordBatch>& batch : ItemsOf(Fetch(rowset, &IKPLRowset::get_RecordBatches))) {
        // Entered before its rows are read, so an empty batch still shows up with its key.
        batches.push_back({Fetch(batch, &IKPLRecordBatch::get_FirstRecordKey), {}});
        const auto cursor = CursorOn(batch);
        // Anything but S_OK ends the loop, including the answer of MoveFirst when there is no row.
        for (HRESULT moved = cursor->MoveFirst(); moved == S_OK; moved = cursor->MoveNext(nullptr)) {
            batches.back().rows.push_back(ItemsOf(Fetch(cursor, &IKPLCursor::get_CurrentRecord)));
        }
    }
    return batches;
}

Variant Bytes(std::string_view bytes) {
    Variant value = Variant::Zeroed(VT_ARRAY | VT_UI1);
    // A vector with lower bound 0. For empty input it has no elements and the copy below does
    // nothing, which still gives a byte array and not an Empty value.
    value.parray = SafeArrayCreateVector(VT_UI1, 0, static_cast<ULONG>(bytes.size()));
    std::ranges::copy(bytes, static_cast<char*>(value.parray->pvData));
    return value;
}

}  // namespace tarnel::test
