/*
 * Holds the settings for groups that are given by filters rather than by the values of a field:
 * the filters, the treatment of the remaining records and a name for them. CreateOptionsFor in
 * lygroup.cpp makes only plain or date options, so these have to be created and put into a group
 * explicitly.
 */
#include "objectmodels/tarnel/selection/ikplgroupoptionsimpl.h"
#include "resources/string_ids.h"
#include "uvel_util/xplatlib/ly_resource_x.h"

namespace tarnel {
namespace {

struct CLySpecifiedGroupOptionsData : DataRecord {
    // The initializer runs for each new object, so the default name is loaded when the options are
    // created. From then on it is ordinary text: it does not follow a later change of language,
    // and put_UnspecifiedValuesName replaces it.
    Bstr unspecifiedValuesName = LyError::LoadResourceString(IDS_OTHERS);
    ZtUnspecifiedValuesTypeEnum unspecifiedValuesType = ztUnspecifiedValuesTypeMergeValues;
    ComPtr<IKPLFilters> specifiedValueFilters;
};

/// Groups that the user specifies, each by a named filter, and what becomes of the records that fall under none.
class CLySpecifiedGroupOptions
    : public IKPLGroupOptionsImpl<CLySpecifiedGroupOptions, IKPLSpecifiedGroupOptions, CLySpecifiedGroupOptionsData> {
public:
    static constexpr auto kTypeName = L"BrimvaleReports.SpecifiedGroupOptions";

    static MemberTable Members() {
        using Data = CLySpecifiedGroupOptionsData;
        using I = IKPLSpecifiedGroupOptions;
        return {
            Text(L"UnspecifiedValuesName", &Data::unspecifiedValuesName, &I::get_UnspecifiedValuesName,
                 &I::put_UnspecifiedValuesName),
            Tagged(L"UnspecifiedValuesType", &Data::unspecifiedValuesType, &I::get_UnspecifiedValuesType,
                   &I::put_UnspecifiedValuesType, kUnspecifiedValuesTypeTags),
            Child(L"SpecifiedValueFilters", &Data::specifiedValueFilters, &I::get_SpecifiedValueFilters,
                  &I::put_SpecifiedValueFilters),
        };
    }

    STDMETHODIMP get_UnspecifiedValuesName(BSTR* value) override { return Get(unspecifiedValuesName, value); }
    STDMETHODIMP put_UnspecifiedValuesName(BSTR value) override { return Put(unspecifiedValuesName, value); }
    STDMETHODIMP get_UnspecifiedValuesType(ZtUnspecifiedValuesTypeEnum* value) override {
        return Get(unspecifiedValuesType, value);
    }
    // Changing the type leaves the name and the filters alone. A caller can switch to another
    // treatment and back without losing a name that was set before.
    STDMETHODIMP put_UnspecifiedValuesType(ZtUnspecifiedValuesTypeEnum value) override {
        return Put(unspecifiedValuesType, value);
    }
    // Goes through GetOrCreate, so that a caller can add filters to new options without first
    // creating a collection for them.
    STDMETHODIMP get_SpecifiedValueFilters(IKPLFilters** value) override {
        return GetOrCreate(specifiedValueFilters, CLSID_Filters, value);
    }
    STDMETHODIMP put_SpecifiedValueFilters(IKPLFilters* value) override { return Put(specifiedValueFilters, value); }
};

}  // namespace

extern const com::ClassDefinition kSpecifiedGroupOptionsClass = com::Define<CLySpecifiedGroupOptions>();

}  // namespace tarnel
