#include <initializer_list>
#include <string>

#include "objectmodels/tarnel/fields/composed_name_field.h"
#include "objectmodels/tarnel/fields/group_condition.h"
#include "objectmodels/tarnel/fields/summary_operation.h"
#include "resources/string_ids.h"
#include "uvel_util/xplatlib/ly_resource_x.h"

namespace tarnel {
namespace {

std::wstring GetDateConditionName(ZtDateConditionEnum period, HxLocale locale) {
    static constexpr const wchar_t* kFormulaWords[] = {
        L"daily",        L"weekly",   L"biweekly",  L"semimonthly", L"monthly", L"quarterly",
        L"semiannually", L"annually", L"by second", L"by minute",   L"by hour", L"by AMPM",
    };
    if (locale == hxLocaleNeutral) return kFormulaWords[period];
    return LyError::LoadResourceText(locale, IDS_DATE_DAILY + period);
}

Bstr GetGroupNamePart(IKPLGroup* group, ZtFieldDisplayNameTypeEnum nameType, HxLocale locale) {
    const std::optional<GroupCondition> condition = ConditionOf(group, nameType, locale);
    if (!condition) return {};
    const std::wstring word = condition->period ? GetDateConditionName(*condition->period, locale) : L"";
    return word.empty() ? condition->fieldName : LyBstr::Concat(condition->fieldName, L", \"", word, L"\"");
}

std::wstring ListOf(std::initializer_list<Bstr> names) {
    std::wstring list;
    for (const Bstr& name : names) {
        if (!name.IsEmpty()) list.append(list.empty() ? L"" : L", ").append(name.View());
    }
    return list;
}

/// The names go in last, so that nothing in them is taken for a marker.
Bstr FillTemplate(std::wstring text, long parameter, std::wstring_view names) {
    const auto replace = [&](std::wstring_view marker, std::wstring_view with) {
        if (const size_t at = text.find(marker); at != text.npos) text.replace(at, marker.size(), with);
    };
    replace(L"%N", std::to_wstring(parameter));
    replace(L"...", names);
    return Bstr::NullIfEmpty(text);
}

struct CLySummaryFieldData : IKPLFieldImplData {
    ComPtr<IKPLGroup> group;
    ComPtr<IKPLField> summarizedField;
    ZtSummaryOperationEnum operation = ztSummaryOperationSum;
    ComPtr<IKPLGroup> secondGroup;
    long operationParameter = 0;
};

/// A value computed over the records of a group, or of the whole report when it has no group. Its name, type and length
/// follow from the summarized field and the operation. A copy derives them anew from these, so a renamed summary
/// differs from its clone; a load takes them as they were saved.
class CLySummaryField
    : public ComposedNameField<IKPLFieldImpl<CLySummaryField, IKPLSummaryField, CLySummaryFieldData>> {
public:
    static constexpr auto kTypeName = L"BrimvaleReports.SummaryField";
    static constexpr auto kKind = ztFieldKindSummaryField;

    static MemberTable Members() {
        using Data = CLySummaryFieldData;
        using I = IKPLSummaryField;
        return IKPLFieldImpl::Members().Then({
            Child(L"Group", &Data::group, &I::get_Group, &I::put_Group),
            Child(L"SummarizedField", &Data::summarizedField, &I::get_SummarizedField, &I::put_SummarizedField),
            Tagged(L"Operation", &Data::operation, &I::get_Operation, &I::put_Operation, kSummaryOperationTags)
                .CopiedBy<Data, I>(CopyOperation<Data, I>),
            Child(L"SecondGroup", &Data::secondGroup, &I::get_SecondGroup, &I::put_SecondGroup),
            Number(L"OperationParameter", &Data::operationParameter, &I::get_OperationParameter,
                   &I::put_OperationParameter),
        });
    }

    STDMETHODIMP get_Group(IKPLGroup** value) override { return Get(group, value); }
    STDMETHODIMP put_Group(IKPLGroup* value) override { return Put(group, value); }
    STDMETHODIMP get_SecondGroup(IKPLGroup** value) override { return Get(secondGroup, value); }
    STDMETHODIMP put_SecondGroup(IKPLGroup* value) override { return Put(secondGroup, value); }
    STDMETHODIMP get_OperationParameter(long* value) override { return Get(operationParameter, value); }
    STDMETHODIMP put_OperationParameter(long value) override { return Put(operationParameter, value); }

    STDMETHODIMP get_SummarizedField(IKPLField** value) override { return Get(summarizedField, value); }
    STDMETHODIMP put_SummarizedField(IKPLField* value) override {
        summarizedField = value;
        return Guard([&] {
            if (summarizedField) name = Fetch(summarizedField, &IKPLField::get_Name);
            UpdateValueTypeFromOperation();
        });
    }

    STDMETHODIMP get_Operation(ZtSummaryOperationEnum* value) override { return Get(operation, value); }
    STDMETHODIMP put_Operation(ZtSummaryOperationEnum value) override {
        operation = value;
        return Guard([&] { UpdateValueTypeFromOperation(); });
    }

private:
    void UpdateValueTypeFromOperation() {
        if (summarizedField) TakeValueTypeFrom(*summarizedField);
        switch (ResultOf(operation)) {
        case SummaryResult::kAmount:
            if (type != ztFieldValueTypeCurrencyField) SetValueType(ztFieldValueTypeNumberField);
            break;
        case SummaryResult::kNumber: SetValueType(ztFieldValueTypeNumberField); break;
        case SummaryResult::kCount: SetValueType(ztFieldValueTypeInt32sField); break;
        case SummaryResult::kFieldValue:
        case SummaryResult::kUnknown: break;
        }
    }

    HRESULT GetFallbackName(HxLocale locale, BSTR* value) override {
        return GetComposedName(ztFieldDisplayNameDescription, locale, value);
    }

    /// E_POINTER when there is no field to name. A percentage of a summary names the field of that summary, and only a
    /// percentage names its second group.
    Bstr BuildName(ZtFieldDisplayNameTypeEnum nameType, HxLocale locale) const override {
        const bool isPercentage = operation == ztSummaryOperationPercentage;
        const auto whole = isPercentage ? QueryAs<IKPLSummaryField>(summarizedField) : nullptr;
        const auto field = whole ? Fetch(whole, &IKPLSummaryField::get_SummarizedField) : summarizedField;
        const std::wstring names = ListOf({
            Fetch(field, &IKPLField::get_DisplayName, nameType, locale),
            GetGroupNamePart(group.Get(), nameType, locale),
            GetGroupNamePart(isPercentage ? secondGroup.Get() : nullptr, nameType, locale),
        });
        std::wstring nameTemplate = whole ? PercentageTemplateOf(Fetch(whole, &IKPLSummaryField::get_Operation), locale)
                                          : NameTemplateOf(operation, locale);
        return FillTemplate(std::move(nameTemplate), operationParameter, names);
    }
};

}  // namespace

extern const com::ClassDefinition kSummaryFieldClass = com::Define<CLySummaryField>();

}  // namespace tarnel
