// Rowsets as plain values, for building them and for saying what they should hold.
#pragma once

#include <vector>

#include "tests/support/testing.h"

namespace tarnel::test {

struct Column {
    std::wstring name;
    ZtFieldValueTypeEnum type;
    long length;

    friend bool operator==(const Column&, const Column&) = default;
};

struct Batch {
    long key;
    std::vector<std::vector<Variant>> rows;

    friend bool operator==(const Batch&, const Batch&) = default;
};

using Columns = std::vector<Column>;
using Batches = std::vector<Batch>;

void PrintTo(const Column& column, std::ostream* out);
void PrintTo(const Batch& batch, std::ostream* out);

/// Appends a database field for each column, and the batches.
void AddContent(IKPLRowset& rowset, const Columns& columns, const Batches& batches);
ComPtr<IKPLRowset> NewRowset(const Columns& columns = {}, const Batches& batches = {});

ComPtr<IKPLFields> FieldsOf(const ComPtr<IKPLRowset>& rowset);
Columns ColumnsOf(const ComPtr<IKPLRowset>& rowset);
Batches BatchesOf(const ComPtr<IKPLRowset>& rowset);

Variant Bytes(std::string_view bytes);

}  // namespace tarnel::test
