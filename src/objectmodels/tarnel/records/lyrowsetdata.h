#pragma once

#include <vector>

#include "sax_util/element_map.h"
#include "tarnel.h"
#include "uvel_util/xplatlib/create_object.h"

namespace tarnel {

/// The members of a rowset. Nothing checks the numbers against each other or against the batches.
struct CLyRowsetData : DataRecord {
    ComPtr<IKPLRowsetMetaData> metaData;
    long totalRecordCount = 0;
    long firstRecordKey = -1;
    bool isRecordKeyConsecutive = true;
    long batchSize = 100;
    ComPtr<IKPLRecordBatches> recordBatches;

    /// The attribute names of the columns that a streaming load has met.
    std::vector<Bstr> columnNames;

    /// Created on first use, as by the property.
    ComPtr<IKPLRecordBatches> Batches() {
        if (!recordBatches) recordBatches = CreateObject<IKPLRecordBatches>(CLSID_RecordBatches);
        return recordBatches;
    }
};

}  // namespace tarnel
