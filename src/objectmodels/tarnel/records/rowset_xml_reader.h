// Turns the declarations and rows of a rowset's XML into fields and records, for the DOM and the streaming path alike.
#pragma once

#include <span>
#include <vector>

#include "objectmodels/tarnel/records/rowset_xml_format.h"

namespace tarnel::RowsetXml {

/// The attributes of the element being read.
class AttributeSource {
public:
    /// Null when the element has no such attribute.
    virtual Bstr Text(const Bstr& name) const = 0;

protected:
    ~AttributeSource() = default;
};

/// Appends a new database field, which has no type yet.
ComPtr<IKPLField> AddField(IKPLFields& fields, const Bstr& name);

/// Gives a field the type and length that an "s:datatype" element declares.
void ReadDataType(const AttributeSource& dataType, IKPLField& field);

/// Appends rows to a collection of batches. Where they are cut into batches is up to their keys alone.
class RowReader {
public:
    /// Column k has the k-th name and the type of the k-th field, which must exist. The names must outlive the reader.
    RowReader(std::span<const Bstr> columnNames, IKPLFields& fields, ComPtr<IKPLRecordBatches> batches);

    /// Appends a record with one value for every column. A key that is not negative starts a new batch.
    void Read(const AttributeSource& row, long batchKey);

private:
    ComPtr<IKPLRecordBatch> BatchFor(long key);

    std::span<const Bstr> columnNames_;
    std::vector<VARTYPE> columnTypes_;
    ComPtr<IKPLRecordBatches> batches_;
    ComPtr<IKPLCursor> cursor_;
    ComPtr<IKPLRecord> record_;  ///< The cursor's, which follows it to each new row.
};

/// The number in the text of a row's key attribute, or kNoBatchKey.
long ParseBatchKey(const Bstr& text) noexcept;

}  // namespace tarnel::RowsetXml
