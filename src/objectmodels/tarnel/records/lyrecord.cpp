/*
 * Defines the record that owns its values, unlike a cursor's current record. The value operations
 * come from ILyVariantCollectionImpl, which reaches the row through GetRow, and the layers beneath
 * it add late binding and persistence.
 */
#include "objectmodels/lib/persistent.h"
#include "objectmodels/tarnel/records/ikplrecordimpl.h"
#include "uvel_util/lib/ikplrecordutil.h"

namespace tarnel {
namespace {

struct CLyRecordData : DataRecord {
    Row values;

    // Never null, so the base's handling of a record without a row does not come into play here.
    Row* GetRow() noexcept { return &values; }
};

class CLyRecord
    : public ILyVariantCollectionImpl<RecordDispatchImpl<Persistent<CLyRecord, IKPLRecord, CLyRecordData>>> {
public:
    static constexpr auto kTypeName = L"BrimvaleReports.Record";

    using InterfaceMap =
        com::Interfaces<IKPLRecord, IDispatch, IKPLObject, IZtSAXEventHandler, IZtXmlSerialize, ISPersistXml, IMarshal>;

    static MemberTable Members() {
        return {
            Member(L"Item")
                .CopiedBy<CLyRecord, IKPLRecord>(
                    [](IKPLRecord& self, IKPLRecord& target, bool) { RecordUtil::CopyRecordValues(self, target); })
                .ComparedBy<CLyRecord, IKPLRecord>(RecordUtil::CompareRecordValues)
                .PersistedAs(&CLyRecordData::values, VariantVectorForm()),
        };
    }
};

}  // namespace

extern const com::ClassDefinition kRecordClass = com::Define<CLyRecord>();

}  // namespace tarnel
