#include "objectmodels/lib/collection.h"

namespace tarnel {
namespace {

/// A batch has no XML form, so each is saved as an empty element. Only a rowset's XML carries the rows.
class CLyRecordBatches : public PersistentCollection<CLyRecordBatches, IKPLRecordBatches> {
public:
    static constexpr auto kTypeName = L"BrimvaleReports.RecordBatches";
    static constexpr Matching kMatching{Match::byValue, S_FALSE};

    using InterfaceMap = InterfacesWithMarshalerLast;

    /// A streaming load adds no null entry for an item element that names no object, so that there the empty
    /// elements of saved batches load as no batch at all.
    static MemberTable Members() { return {Items<_sax_util::NullItems::passedOver>(L"RecordBatch")}; }
};

}  // namespace

extern const com::ClassDefinition kRecordBatchesClass = com::Define<CLyRecordBatches>();

}  // namespace tarnel
