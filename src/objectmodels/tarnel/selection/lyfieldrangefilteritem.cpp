/*
 * Holds one filter condition and turns it into text. Both text methods take one path: ComputeText
 * calls DisplayText with fixed arguments, and DisplayText passes the four stored members to
 * BuildText. The text is not stored but built at each call, so it follows whatever the setters
 * last put in.
 */
#include "objectmodels/lib/persistent.h"
#include "objectmodels/tarnel/selection/condition_text.h"

namespace tarnel {
namespace {

struct CLyFieldRangeFilterItemData : DataRecord {
    ComPtr<IKPLField> rangeField;
    bool inclusive = true;
    // A new item has no field and no values, so the default operation has to be one that makes
    // sense without either.
    ZtSelectionOperationEnum operation = ztSelectionOperationAnyValue;
    ComPtr<IKPLValues> values;
};

/// One condition of a filter: a field, an operation on it, and the values that the operation takes.
class CLyFieldRangeFilterItem
    : public Persistent<CLyFieldRangeFilterItem, IKPLFieldRangeFilterItem, CLyFieldRangeFilterItemData> {
public:
    static constexpr auto kTypeName = L"BrimvaleReports.FieldRangeFilterItem";

    using InterfaceMap = InterfacesOpeningWith<IKPLFieldRangeFilterItem, IKPLFilterItem>;

    static MemberTable Members() {
        using Data = CLyFieldRangeFilterItemData;
        using I = IKPLFieldRangeFilterItem;
        return {
            Child(L"RangeField", &Data::rangeField, &I::get_RangeField, &I::put_RangeField),
            Boolean(L"Inclusive", &Data::inclusive, &I::get_Inclusive, &I::put_Inclusive),
            Tagged(L"Operation", &Data::operation, &I::get_Operation, &I::put_Operation, kSelectionOperationTags),
            Child(L"Values", &Data::values, &I::get_Values, &I::put_Values),
        };
    }

    STDMETHODIMP get_RangeField(IKPLField** value) override { return Get(rangeField, value); }
    STDMETHODIMP put_RangeField(IKPLField* value) override { return Put(rangeField, value); }
    STDMETHODIMP get_Inclusive(VARIANT_BOOL* value) override { return Get(inclusive, value); }
    STDMETHODIMP put_Inclusive(VARIANT_BOOL value) override { return Put(inclusive, value); }
    STDMETHODIMP get_Operation(ZtSelectionOperationEnum* value) override { return Get(operation, value); }
    STDMETHODIMP put_Operation(ZtSelectionOperationEnum value) override { return Put(operation, value); }
    // The list goes through GetOrCreate, so a caller can ask for it and fill it without putting
    // one first. The field has plain Get, since there is no sensible default for it.
    STDMETHODIMP get_Values(IKPLValues** value) override { return GetOrCreate(values, CLSID_Values, value); }
    STDMETHODIMP put_Values(IKPLValues* value) override { return Put(values, value); }

    STDMETHODIMP ComputeText(BSTR* text) override {
        return DisplayText(ztFieldDisplayNameFormula, hxLocaleNeutral, text);
    }

    STDMETHODIMP DisplayText(ZtFieldDisplayNameTypeEnum type, HxLocale locale, BSTR* text) override {
        return HandOut(text, [&] {
            // The braces follow the order that BuildText takes, operation before inclusive, which
            // is not the order of the record. The field or the values may still be null here, as
            // nothing above demands that they be set. This one call serves the formula form too,
            // so a change here alters both texts.
            return Bstr::NullIfEmpty(BuildText({rangeField, operation, inclusive, values}, type, locale));
        });
    }
};

}  // namespace

extern const com::ClassDefinition kFieldRangeFilterItemClass = com::Define<CLyFieldRangeFilterItem>();

}  // namespace tarnel
