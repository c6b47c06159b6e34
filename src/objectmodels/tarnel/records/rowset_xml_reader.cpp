/*
 * Builds fields and records from XML elements that the caller hands over one at a time. AddField
 * and ReadDataType come first for each column, because RowReader copies the field types once, in
 * its constructor, and converts every row by them. Read then appends each row through a cursor on
 * the current batch, moving to another batch when a row brings a key.
 */
#include "objectmodels/tarnel/records/rowset_xml_reader.h"

#include <algorithm>

#include "uvel_util/lib/fieldutil.h"
#include "uvel_util/xplatlib/create_object.h"
#include "uvel_util/xplatlib/fetch.h"
#include "uvel_util/xplatlib/lyformat_x.h"

namespace tarnel::RowsetXml {
namespace {

// Null text, text that is no number and a number too large for a long all give the fallback. The
// neutral locale keeps the user's settings out of the parsing.
long NumberOr(long fallback, const Bstr& text) noexcept {
    long number = 0;
    return !text.IsNull() && SUCCEEDED(VarI4FromStr(text.Get(), kAutomationNeutralLocale, 0, &number)) ? number
                                                                                                       : fallback;
}

}  // namespace

ComPtr<IKPLField> AddField(IKPLFields& fields, const Bstr& name) {
    auto field = CreateObject<IKPLField>(CLSID_DBField);
    Check(field->put_Name(name.Get()));
    Check(fields.Add(field.Get()));
    return field;
}

void ReadDataType(const AttributeSource& dataType, IKPLField& field) {
    const Bstr name = dataType.Text(kTypeAttribute);
    // Without a declared length a string gets 0. A type with a fixed length overrides this: "int"
    // with a maxLength of 2 ends up with 4.
    long length = NumberOr(0, dataType.Text(kMaxLengthAttribute));
    const VARTYPE type = DataTypeToVarType(name.View(), length);
    Check(field.put_Type(FieldUtil::VarTypeToFieldValueType(type)));
    Check(field.put_Length(length));
}

RowReader::RowReader(std::span<const Bstr> columnNames, IKPLFields& fields, ComPtr<IKPLRecordBatches> batches)
    : columnNames_(columnNames), columnTypes_(columnNames.size(), VT_ERROR), batches_(std::move(batches)) {
    for (long index = 0; VARTYPE & type : columnTypes_) {
        const auto field = Fetch(fields, &IKPLFields::get_Item, index++);
        if (field) type = FieldUtil::FieldValueTypeToVarType(Fetch(field, &IKPLField::get_Type));
    }
}

void RowReader::Read(const AttributeSource& row, long batchKey) {
    // The first row needs a cursor even without a key. Keys 0, -1, -1, 100 give a batch of three
    // rows and one of a single row.
    if (batchKey >= 0 || !cursor_) {
        cursor_ = Fetch(BatchFor(batchKey), &IKPLRecordBatch::CreateCursor, ztCursorTypeReadOnly, 0);
        record_ = Fetch(cursor_, &IKPLCursor::get_CurrentRecord);
    }
    Check(cursor_->AddNew());
    IKPLRecord* const record = record_.Get();
    Check(record->EnsureCapacity(static_cast<long>(columnNames_.size())));
    for (size_t column = 0; column < columnNames_.size(); ++column) {
        const Bstr& name = columnNames_[column];
        // A column without a name still adds an empty value, so that later values keep their
        // positions.
        Check(record->Add(name.IsEmpty() ? Variant() : TextToValue(columnTypes_[column], row.Text(name))));
    }
}

ComPtr<IKPLRecordBatch> RowReader::BatchFor(long key) {
    const long count = Fetch(batches_, &IKPLRecordBatches::get_Count);
    // Rows without a key continue the last batch there is; with no batch yet, one is created with
    // first key 0.
    if (key < 0 && count > 0) return Fetch(batches_, &IKPLRecordBatches::get_Item, count - 1);

    auto batch = CreateObject<IKPLRecordBatch>(CLSID_RecordBatch);
    Check(batch->put_FirstRecordKey(std::max(key, 0L)));
    Check(batches_->Add(batch.Get()));
    return batch;
}

long ParseBatchKey(const Bstr& text) noexcept {
    return NumberOr(kNoBatchKey, text);
}

}  // namespace tarnel::RowsetXml
