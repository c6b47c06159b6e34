/*
 * Defines the collection of alerts, each under the name Alert and matched by value. Like a single
 * alert, it supports ISupportErrorInfo and is marked as not aggregatable, so it spells out its
 * interface map in full.
 */
#include "objectmodels/lib/collection.h"

namespace tarnel {
namespace {

class CKPLAlerts : public PersistentCollection<CKPLAlerts, IKPLAlerts>, public com::ISupportErrorInfoImpl<IKPLAlerts> {
public:
    static constexpr auto kTypeName = L"BrimvaleReports.Alerts";
    static constexpr Matching kMatching{Match::byValue, S_FALSE};
    static constexpr bool kAggregatable = false;

    using InterfaceMap = com::Interfaces<IKPLAlerts, IDispatch, ISupportErrorInfo, IZtSAXEventHandler, IZtXmlSerialize,
                                         ISPersistXml, IMarshal, IKPLObject>;

    static MemberTable Members() { return {Items(L"Alert")}; }
};

}  // namespace

extern const com::ClassDefinition kAlertsClass = com::Define<CKPLAlerts>();

}  // namespace tarnel
