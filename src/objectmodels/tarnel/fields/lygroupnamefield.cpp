#include "objectmodels/tarnel/fields/composed_name_field.h"
#include "objectmodels/tarnel/fields/group_condition.h"
#include "resources/string_ids.h"
#include "uvel_util/xplatlib/ly_resource_x.h"
#include "uvel_util/xplatlib/lybstrformat_x.h"

namespace tarnel {
namespace {

struct CLyGroupNameFieldData : IKPLFieldImplData {
    ComPtr<IKPLGroup> group;

    CLyGroupNameFieldData() noexcept { SetValueType(ztFieldValueTypeStringField); }
};

/// The text that names each instance of a group.
class CLyGroupNameField
    : public ComposedNameField<IKPLFieldImpl<CLyGroupNameField, IKPLGroupNameField, CLyGroupNameFieldData>> {
public:
    static constexpr auto kTypeName = L"BrimvaleReports.GroupNameField";
    static constexpr auto kKind = ztFieldKindGroupNameField;

    static MemberTable Members() {
        using Data = CLyGroupNameFieldData;
        using I = IKPLGroupNameField;
        return IKPLFieldImpl::Members().Then({
            Child(L"Group", &Data::group, &I::get_Group, &I::put_Group),
        });
    }

    STDMETHODIMP get_Group(IKPLGroup** value) override { return GetOrCreate(group, CLSID_Group, value); }
    STDMETHODIMP put_Group(IKPLGroup* value) override { return Put(group, value); }

private:
    /// Null without a condition field. Only the neutral names tell the period, and in other words than a summary's do.
    Bstr BuildName(ZtFieldDisplayNameTypeEnum nameType, HxLocale locale) const override {
        const std::optional<GroupCondition> condition = ConditionOf(group.Get(), nameType, locale);
        if (!condition) return {};
        const auto& [fieldName, period] = *condition;
        if (locale != hxLocaleNeutral) {
            return LyBstrFormat(LyError::LoadResourceText(locale, IDS_GROUP_NAME)).AddArg(fieldName.View()).Format();
        }
        if (!period) return LyBstr::Concat(L"GroupName (", fieldName, L")");
        return LyBstr::Concat(L"GroupName (", fieldName, L", \"", kDateConditionTags.ValueToTag(*period), L"\")");
    }
};

}  // namespace

extern const com::ClassDefinition kGroupNameFieldClass = com::Define<CLyGroupNameField>();

}  // namespace tarnel
