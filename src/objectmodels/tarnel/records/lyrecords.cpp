#include "objectmodels/lib/collection.h"

namespace tarnel {
namespace {

class CLyRecords : public PersistentCollection<CLyRecords, IKPLRecords> {
public:
    static constexpr auto kTypeName = L"BrimvaleReports.Records";
    static constexpr Matching kMatching{Match::byValue, S_FALSE};

    using InterfaceMap = InterfacesWithMarshalerLast;

    /// Unlike most collections, a streaming load adds no null entry for an item element that names no object.
    static MemberTable Members() { return {Items<_sax_util::NullItems::passedOver>(L"Record")}; }
};

}  // namespace

extern const com::ClassDefinition kRecordsClass = com::Define<CLyRecords>();

}  // namespace tarnel
