#include "objectmodels/lib/persistent.h"
#include "uvel_util/lib/fieldutil.h"

namespace tarnel {
namespace {

/// Dates are grouped by the day and times by the hour. A field that cannot tell its type gets plain options.
ComPtr<IKPLGroupOptions> CreateOptionsFor(IKPLField& field) {
    ZtFieldValueTypeEnum type = ztFieldValueTypeUnknownField;
    if (FAILED(field.get_Type(&type)) || !FieldUtil::IsDateTimeValueType(type)) {
        return CreateObject<IKPLGroupOptions>(CLSID_GroupOptions);
    }
    auto options = CreateObject<IKPLDateGroupOptions>(CLSID_DateGroupOptions);
    if (type == ztFieldValueTypeTimeField) Check(options->put_DateCondition(ztDateConditionHour));
    return options;
}

struct CLyGroupData : DataRecord {
    ComPtr<IKPLField> conditionField;
    ComPtr<IKPLGroupOptions> options;
};

/// The field whose values split the records into groups, and the options that say how.
class CLyGroup : public Persistent<CLyGroup, IKPLGroup, CLyGroupData> {
public:
    static constexpr auto kTypeName = L"BrimvaleReports.Group";

    static MemberTable Members() {
        using Data = CLyGroupData;
        using I = IKPLGroup;
        return {
            Child(L"ConditionField", &Data::conditionField, &I::get_ConditionField, &I::put_ConditionField),
            Child(L"Options", &Data::options, &I::get_Options, &I::put_Options),
        };
    }

    STDMETHODIMP get_ConditionField(IKPLField** value) override { return Get(conditionField, value); }

    /// A group without options gets some that fit the field. Options that it has are kept, whether they fit or not.
    STDMETHODIMP put_ConditionField(IKPLField* value) override {
        conditionField = value;
        return Guard([&] {
            if (conditionField && !options) options = CreateOptionsFor(*conditionField);
        });
    }

    STDMETHODIMP get_Options(IKPLGroupOptions** value) override { return Get(options, value); }
    STDMETHODIMP put_Options(IKPLGroupOptions* value) override { return Put(options, value); }
};

}  // namespace

extern const com::ClassDefinition kGroupClass = com::Define<CLyGroup>();

}  // namespace tarnel
