#include "objectmodels/tarnel/fields/ikplfieldimpl.h"

namespace tarnel {
namespace {

/// A collection that is missing, or cannot be counted, holds nothing.
bool HoldsValues(const ComPtr<IKPLValues>& values) noexcept {
    long count = 0;
    return values && SUCCEEDED(values->get_Count(&count)) && count > 0;
}

struct CLyParameterFieldData : IKPLFieldImplData {
    ComPtr<IKPLField> browseField;
    bool allowMultiValue = false;
    ComPtr<IKPLValues> defaultValues;
    ComPtr<IKPLValues> currentValues;
    Bstr reportName;
    ZtParameterFieldTypeEnum parameterType = ztParameterFieldTypeReportParameter;
    bool allowCustomValues = true;
    bool allowNullValue = false;
    Bstr editMask;
    ComPtr<IKPLParameterFieldDiscreteValue> minimumValue;
    ComPtr<IKPLParameterFieldDiscreteValue> maximumValue;
    ZtParameterSortOrderEnum sortOrder = ztParameterSortOrderNoSort;
    ZtParameterSortMethodEnum sortMethod = ztParameterSortMethodBasedOnValue;
    ZtParameterValueRangeKindEnum valueRangeKind = ztParameterValueRangeKindDiscrete;
    long usage = ztParameterFieldUsageUnknown;
    ZtParameterDefaultValueDisplayTypeEnum displayType = ztParameterDefaultValueDisplayTypeDescriptionAndValue;
};

/// A value for which the user is asked, with the rules of the prompt. The library keeps them and enforces none.
class CLyParameterField : public IKPLFieldImpl<CLyParameterField, IKPLParameterField, CLyParameterFieldData> {
public:
    static constexpr auto kTypeName = L"BrimvaleReports.ParameterField";
    static constexpr auto kKind = ztFieldKindParameterField;

    static MemberTable Members() {
        using Data = CLyParameterFieldData;
        using I = IKPLParameterField;
        return IKPLFieldImpl::Members().Then({
            Child(L"BrowseField", &Data::browseField, &I::get_BrowseField, &I::put_BrowseField),
            Boolean(L"AllowMultiValue", &Data::allowMultiValue, &I::get_AllowMultiValue, &I::put_AllowMultiValue),
            Child(L"DefaultValues", &Data::defaultValues, &I::get_DefaultValues, &I::put_DefaultValues),
            Child(L"CurrentValues", &Data::currentValues, &I::get_CurrentValues, &I::put_CurrentValues),
            Text(L"ReportName", &Data::reportName, &I::get_ReportName, &I::put_ReportName),
            Tagged(L"ParameterType", &Data::parameterType, &I::get_ParameterType, &I::put_ParameterType,
                   kParameterFieldTypeTags),
            Boolean(L"AllowCustomCurrentValues", &Data::allowCustomValues, &I::get_AllowCustomCurrentValues,
                    &I::put_AllowCustomCurrentValues),
            Boolean(L"AllowNullValue", &Data::allowNullValue, &I::get_AllowNullValue, &I::put_AllowNullValue),
            Text(L"EditMask", &Data::editMask, &I::get_EditMask, &I::put_EditMask),
            Child(L"MinimumValue", &Data::minimumValue, &I::get_MinimumValue, &I::put_MinimumValue),
            Child(L"MaximumValue", &Data::maximumValue, &I::get_MaximumValue, &I::put_MaximumValue),
            Tagged(L"DefaultValueSortOrder", &Data::sortOrder, &I::get_DefaultValueSortOrder,
                   &I::put_DefaultValueSortOrder, kParameterSortOrderTags),
            Tagged(L"DefaultValueSortMethod", &Data::sortMethod, &I::get_DefaultValueSortMethod,
                   &I::put_DefaultValueSortMethod, kParameterSortMethodTags),
            Tagged(L"ValueRangeKind", &Data::valueRangeKind, &I::get_ValueRangeKind, &I::put_ValueRangeKind,
                   kParameterValueRangeKindTags),
            Flags(L"Usage", &Data::usage, &I::get_Usage, &I::put_Usage, kParameterFieldUsageTags),
            Tagged(L"DefaultValueDisplayType", &Data::displayType, &I::get_DefaultValueDisplayType,
                   &I::put_DefaultValueDisplayType, kParameterDefaultValueDisplayTypeTags),
        });
    }

    STDMETHODIMP get_BrowseField(IKPLField** value) override { return Get(browseField, value); }
    STDMETHODIMP put_BrowseField(IKPLField* value) override { return Put(browseField, value); }
    STDMETHODIMP get_AllowMultiValue(VARIANT_BOOL* value) override { return Get(allowMultiValue, value); }
    STDMETHODIMP put_AllowMultiValue(VARIANT_BOOL value) override { return Put(allowMultiValue, value); }
    STDMETHODIMP get_DefaultValues(IKPLValues** value) override {
        return GetOrCreate(defaultValues, CLSID_Values, value);
    }
    STDMETHODIMP put_DefaultValues(IKPLValues* value) override { return Put(defaultValues, value); }
    STDMETHODIMP get_CurrentValues(IKPLValues** value) override {
        return GetOrCreate(currentValues, CLSID_Values, value);
    }
    STDMETHODIMP put_CurrentValues(IKPLValues* value) override { return Put(currentValues, value); }
    STDMETHODIMP get_ReportName(BSTR* value) override { return Get(reportName, value); }
    STDMETHODIMP put_ReportName(BSTR value) override { return Put(reportName, value); }
    STDMETHODIMP get_ParameterType(ZtParameterFieldTypeEnum* value) override { return Get(parameterType, value); }
    STDMETHODIMP put_ParameterType(ZtParameterFieldTypeEnum value) override { return Put(parameterType, value); }
    STDMETHODIMP get_AllowCustomCurrentValues(VARIANT_BOOL* value) override { return Get(allowCustomValues, value); }
    STDMETHODIMP put_AllowCustomCurrentValues(VARIANT_BOOL value) override { return Put(allowCustomValues, value); }
    STDMETHODIMP get_AllowNullValue(VARIANT_BOOL* value) override { return Get(allowNullValue, value); }
    STDMETHODIMP put_AllowNullValue(VARIANT_BOOL value) override { return Put(allowNullValue, value); }
    STDMETHODIMP get_EditMask(BSTR* value) override { return Get(editMask, value); }
    STDMETHODIMP put_EditMask(BSTR value) override { return Put(editMask, value); }
    STDMETHODIMP get_MinimumValue(IKPLParameterFieldDiscreteValue** value) override { return Get(minimumValue, value); }
    STDMETHODIMP put_MinimumValue(IKPLParameterFieldDiscreteValue* value) override { return Put(minimumValue, value); }
    STDMETHODIMP get_MaximumValue(IKPLParameterFieldDiscreteValue** value) override { return Get(maximumValue, value); }
    STDMETHODIMP put_MaximumValue(IKPLParameterFieldDiscreteValue* value) override { return Put(maximumValue, value); }
    STDMETHODIMP get_DefaultValueSortOrder(ZtParameterSortOrderEnum* value) override { return Get(sortOrder, value); }
    STDMETHODIMP put_DefaultValueSortOrder(ZtParameterSortOrderEnum value) override { return Put(sortOrder, value); }
    STDMETHODIMP get_DefaultValueSortMethod(ZtParameterSortMethodEnum* value) override {
        return Get(sortMethod, value);
    }
    STDMETHODIMP put_DefaultValueSortMethod(ZtParameterSortMethodEnum value) override { return Put(sortMethod, value); }
    STDMETHODIMP get_ValueRangeKind(ZtParameterValueRangeKindEnum* value) override {
        return Get(valueRangeKind, value);
    }
    STDMETHODIMP put_ValueRangeKind(ZtParameterValueRangeKindEnum value) override { return Put(valueRangeKind, value); }
    STDMETHODIMP get_Usage(long* value) override { return Get(usage, value); }
    STDMETHODIMP put_Usage(long value) override { return Put(usage, value); }
    STDMETHODIMP get_DefaultValueDisplayType(ZtParameterDefaultValueDisplayTypeEnum* value) override {
        return Get(displayType, value);
    }
    STDMETHODIMP put_DefaultValueDisplayType(ZtParameterDefaultValueDisplayTypeEnum value) override {
        return Put(displayType, value);
    }

    /// The values in force: the current ones, else the default ones, else null.
    STDMETHODIMP get_Values(IKPLValues** value) override {
        return HandOut(value, [&]() -> ComPtr<IKPLValues> {
            if (HoldsValues(currentValues)) return currentValues;
            return HoldsValues(defaultValues) ? defaultValues : nullptr;
        });
    }

    STDMETHODIMP get_ShortName(HxLocale, BSTR* value) override { return GetPrefixedName(L"?", value); }
    STDMETHODIMP get_IsRecurring(VARIANT_BOOL* value) override { return Get(false, value); }
};

}  // namespace

extern const com::ClassDefinition kParameterFieldClass = com::Define<CLyParameterField>();

}  // namespace tarnel
