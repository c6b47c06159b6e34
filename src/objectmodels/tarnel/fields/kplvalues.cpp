#include "objectmodels/lib/collection.h"

namespace tarnel {
namespace {

ComPtr<IKPLValue> CreateConstantValue(const VARIANT& value) {
    auto constant = CreateObject<IKPLConstantValue>(CLSID_ConstantValue);
    Check(constant->put_Value(value));
    return constant;
}

class CKPLValues : public PersistentCollection<CKPLValues, IKPLValues> {
public:
    static constexpr auto kTypeName = L"BrimvaleReports.Values";
    static constexpr Matching kMatching{Match::byValue, S_FALSE};

    // Add refuses null, so a null entry, which a document may hold, goes on as null through Insert at the end.
    static MemberTable Members() {
        return {Items(L"Value", [](IKPLValues& target, const ComPtr<IKPLValue>& item, bool deep) {
            if (!item) return target.Insert(Fetch(target, &IKPLValues::get_Count), nullptr);
            return target.Add(Variant::FromDispatch(CloneableUtil::CopyOf(item, deep)));
        })};
    }

    /// An object must be a value, and is added itself. Anything else is added as a new constant.
    STDMETHODIMP Add(VARIANT value) override {
        return Guard([&] {
            const VARIANT plain = VariantUtil::DereferenceVariant(value);
            const auto item = IsObject(plain) ? QueryAs<IKPLValue>(plain.punkVal) : CreateConstantValue(plain);
            return item ? ILyComPtrCollectionImpl::Add(item.Get()) : E_INVALIDARG;
        });
    }

    STDMETHODIMP AddRangeValue(VARIANT begin, ZtRangeValueBoundTypeEnum lowerBound, VARIANT end,
                               ZtRangeValueBoundTypeEnum upperBound) override {
        return Guard([&] {
            const auto range = CreateObject<IKPLParameterFieldRangeValue>(CLSID_ParameterFieldRangeValue);
            Check(range->put_BeginValue(begin));
            Check(range->put_EndValue(end));
            Check(range->put_LowerBoundType(lowerBound));
            Check(range->put_UpperBoundType(upperBound));
            items.emplace_back(range);
        });
    }
};

}  // namespace

extern const com::ClassDefinition kValuesClass = com::Define<CKPLValues>();

}  // namespace tarnel
