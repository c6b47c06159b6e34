#include "objectmodels/tarnel/fields/ikplfieldimpl.h"
#include "objectmodels/tarnel/fields/summary_operation.h"

namespace tarnel {
namespace {

struct CLyRunningTotalFieldData : IKPLFieldImplData {
    ComPtr<IKPLField> summarizedField;
    ComPtr<IKPLField> secondaryField;
    ZtSummaryOperationEnum operation = ztSummaryOperationSum;
    long operationParameter = 0;
    ZtRunningTotalConditionEnum evaluateConditionType = ztRunningTotalConditionNoCondition;
    ZtRunningTotalConditionEnum resetConditionType = ztRunningTotalConditionNoCondition;
    Variant evaluateCondition;
    Variant resetCondition;
};

/// A total that is accumulated record by record. Its type and length follow from the summarized field and the
/// operation; a copy derives them anew, but keeps them where there is no summarized field, and a load takes them as
/// they were saved.
class CLyRunningTotalField
    : public IKPLFieldImpl<CLyRunningTotalField, IKPLRunningTotalField, CLyRunningTotalFieldData> {
public:
    static constexpr auto kTypeName = L"BrimvaleReports.RunningTotalField";
    static constexpr auto kKind = ztFieldKindRunningTotalField;

    static MemberTable Members() {
        using Data = CLyRunningTotalFieldData;
        using I = IKPLRunningTotalField;
        return IKPLFieldImpl::Members().Then({
            Child(L"SummarizedField", &Data::summarizedField, &I::get_SummarizedField, &I::put_SummarizedField),
            Child(L"SecondarySummarizedField", &Data::secondaryField, &I::get_SecondarySummarizedField,
                  &I::put_SecondarySummarizedField),
            Tagged(L"Operation", &Data::operation, &I::get_Operation, &I::put_Operation, kSummaryOperationTags)
                .CopiedBy<Data, I>(CopyOperation<Data, I>),
            Number(L"OperationParameter", &Data::operationParameter, &I::get_OperationParameter,
                   &I::put_OperationParameter),
            Tagged(L"EvaluateConditionType", &Data::evaluateConditionType, &I::get_EvaluateConditionType,
                   &I::put_EvaluateConditionType, kRunningTotalConditionTags),
            Tagged(L"ResetConditionType", &Data::resetConditionType, &I::get_ResetConditionType,
                   &I::put_ResetConditionType, kRunningTotalConditionTags),
            AnyValue(L"EvaluateCondition", &Data::evaluateCondition, &I::get_EvaluateCondition,
                     &I::put_EvaluateCondition),
            AnyValue(L"ResetCondition", &Data::resetCondition, &I::get_ResetCondition, &I::put_ResetCondition),
        });
    }

    STDMETHODIMP get_SecondarySummarizedField(IKPLField** value) override { return Get(secondaryField, value); }
    STDMETHODIMP put_SecondarySummarizedField(IKPLField* value) override { return Put(secondaryField, value); }
    STDMETHODIMP get_OperationParameter(long* value) override { return Get(operationParameter, value); }
    STDMETHODIMP put_OperationParameter(long value) override { return Put(operationParameter, value); }
    STDMETHODIMP get_EvaluateConditionType(ZtRunningTotalConditionEnum* value) override {
        return Get(evaluateConditionType, value);
    }
    STDMETHODIMP put_EvaluateConditionType(ZtRunningTotalConditionEnum value) override {
        return Put(evaluateConditionType, value);
    }
    STDMETHODIMP get_ResetConditionType(ZtRunningTotalConditionEnum* value) override {
        return Get(resetConditionType, value);
    }
    STDMETHODIMP put_ResetConditionType(ZtRunningTotalConditionEnum value) override {
        return Put(resetConditionType, value);
    }
    STDMETHODIMP get_EvaluateCondition(VARIANT* value) override { return GetReplacing(evaluateCondition, value); }
    STDMETHODIMP put_EvaluateCondition(VARIANT value) override { return Put(evaluateCondition, value); }
    STDMETHODIMP get_ResetCondition(VARIANT* value) override { return GetReplacing(resetCondition, value); }
    STDMETHODIMP put_ResetCondition(VARIANT value) override { return Put(resetCondition, value); }

    STDMETHODIMP get_SummarizedField(IKPLField** value) override { return Get(summarizedField, value); }
    STDMETHODIMP put_SummarizedField(IKPLField* value) override {
        summarizedField = value;
        return Guard([&] { UpdateValueTypeFromOperation(); });
    }

    STDMETHODIMP get_Operation(ZtSummaryOperationEnum* value) override { return Get(operation, value); }
    STDMETHODIMP put_Operation(ZtSummaryOperationEnum value) override {
        operation = value;
        return Guard([&] { UpdateValueTypeFromOperation(); });
    }

    STDMETHODIMP get_ShortName(HxLocale, BSTR* value) override { return GetPrefixedName(L"#", value); }

private:
    // Unlike a summary, a running total of currency is a plain number.
    void UpdateValueTypeFromOperation() {
        switch (summarizedField ? ResultOf(operation) : SummaryResult::kUnknown) {
        case SummaryResult::kAmount:
        case SummaryResult::kNumber: SetValueType(ztFieldValueTypeNumberField); break;
        case SummaryResult::kCount: SetValueType(ztFieldValueTypeInt32sField); break;
        case SummaryResult::kFieldValue: TakeValueTypeFrom(*summarizedField); break;
        case SummaryResult::kUnknown: SetValueType(ztFieldValueTypeUnknownField); break;
        }
    }
};

}  // namespace

extern const com::ClassDefinition kRunningTotalFieldClass = com::Define<CLyRunningTotalField>();

}  // namespace tarnel
