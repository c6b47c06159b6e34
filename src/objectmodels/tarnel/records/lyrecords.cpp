#include "objectmodels/lib/collection.h"

namespace tarnel {
namespace {

class CLyRecords : public PersistentCollection<CLyRecords, IKPLRecords> {
public:
    static constexpr auto kTypeName = L"BrimvaleReports.Records";
    static constexpr Matching kMatching{Match::byValue, S_FALSE};

    using InterfaceMap = InterfacesWithMarshalerLast;

    static MemberTable Members() { return {Items(L"Record")}; }
};

}  // namespace

extern const com::ClassDefinition kRecordsClass = com::Define<CLyRecords>();

}  // namespace tarnel
