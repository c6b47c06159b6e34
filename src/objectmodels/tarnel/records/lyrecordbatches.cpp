#include "objectmodels/lib/collection.h"

namespace tarnel {
namespace {

/// A batch has no XML form, so each is saved as an empty element. Only a rowset's XML carries the rows.
class CLyRecordBatches : public PersistentCollection<CLyRecordBatches, IKPLRecordBatches> {
public:
    static constexpr auto kTypeName = L"BrimvaleReports.RecordBatches";
    static constexpr Matching kMatching{Match::byValue, S_FALSE};

    using InterfaceMap = InterfacesWithMarshalerLast;

    static MemberTable Members() { return {Items(L"RecordBatch")}; }
};

}  // namespace

extern const com::ClassDefinition kRecordBatchesClass = com::Define<CLyRecordBatches>();

}  // namespace tarnel
