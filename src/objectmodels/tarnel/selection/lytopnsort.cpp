/*
 * Extends the common sort with a number of groups to keep and a rule for the rest. The field and
 * the direction come from the shared base, and this class adds three settings to the base's record
 * and to its member table.
 */
#include "objectmodels/tarnel/selection/ikplsortimpl.h"
#include "resources/string_ids.h"
#include "uvel_util/xplatlib/ly_resource_x.h"

namespace tarnel {
namespace {

struct CLyTopNSortData : IKPLSortImplData {
    // The direction belongs to the base record, and a derived struct cannot give an inherited
    // member a default initializer. The assignment runs after the base is built and so replaces
    // the direction set there.
    CLyTopNSortData() { direction = ztSortDirectionTopNOrder; }

    bool discardOthers = false;
    // With this default five groups stay, and a sixth is dropped or gathered with the rest, as
    // discardOthers says.
    long individualGroups = 5;
    Bstr notInTopBottomName = LyError::LoadResourceString(IDS_OTHERS);
};

/// A sort that keeps only the first or the last groups, and either drops the others or gathers them under one name.
class CLyTopNSort : public IKPLSortImpl<CLyTopNSort, IKPLTopNSort, CLyTopNSortData> {
public:
    static constexpr auto kTypeName = L"BrimvaleReports.TopNSort";

    static MemberTable Members() {
        using Data = CLyTopNSortData;
        using I = IKPLTopNSort;
        // This function hides the base's Members, so the base's entries have to be fetched
        // explicitly. Without that call the table would lose the field and the direction.
        return IKPLSortImpl::Members().Then({
            Boolean(L"DiscardOthers", &Data::discardOthers, &I::get_DiscardOthers, &I::put_DiscardOthers),
            Number(L"NIndividualGroups", &Data::individualGroups, &I::get_NIndividualGroups, &I::put_NIndividualGroups),
            Text(L"NotInTopBottomName", &Data::notInTopBottomName, &I::get_NotInTopBottomName,
                 &I::put_NotInTopBottomName),
        });
    }

    STDMETHODIMP get_DiscardOthers(VARIANT_BOOL* value) override { return Get(discardOthers, value); }
    STDMETHODIMP put_DiscardOthers(VARIANT_BOOL value) override { return Put(discardOthers, value); }
    STDMETHODIMP get_NIndividualGroups(long* value) override { return Get(individualGroups, value); }
    STDMETHODIMP put_NIndividualGroups(long value) override { return Put(individualGroups, value); }
    STDMETHODIMP get_NotInTopBottomName(BSTR* value) override { return Get(notInTopBottomName, value); }
    STDMETHODIMP put_NotInTopBottomName(BSTR value) override { return Put(notInTopBottomName, value); }
};

}  // namespace

extern const com::ClassDefinition kTopNSortClass = com::Define<CLyTopNSort>();

}  // namespace tarnel
