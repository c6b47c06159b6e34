/*
 * Stores a parameter range as two values and two bound types, and writes it out in two notations.
 * ComputeText gives the formula form and DisplayText the form for a reader in a given locale. Both
 * read the record afresh at each call, so they reflect the latest values and bounds.
 */
#include "objectmodels/tarnel/fields/ikplparameterfieldvalueimpl.h"
#include "objectmodels/tarnel/fields/value_format.h"
#include "uvel_util/xplatlib/token_iterator.h"

namespace tarnel {
namespace {

// The four members are set one by one and nothing here compares them, so a range from 5 to 1 is
// kept and written in that order. CKPLValues::AddRangeValue fills in all four.
struct CKPLParameterFieldRangeValueData : IKPLParameterFieldValueImplData {
    ZtRangeValueBoundTypeEnum lowerBound = ztRangeValueBoundTypeNoBound;
    ZtRangeValueBoundTypeEnum upperBound = ztRangeValueBoundTypeNoBound;
    Variant beginValue;
    Variant endValue;
};

class CKPLParameterFieldRangeValue
    : public IKPLParameterFieldValueImpl<CKPLParameterFieldRangeValue, IKPLParameterFieldRangeValue,
                                         CKPLParameterFieldRangeValueData> {
public:
    static constexpr auto kTypeName = L"BrimvaleReports.ParameterFieldRangeValue";

    // The description row of the base comes first and the four range rows follow it.
    static MemberTable Members() {
        using Data = CKPLParameterFieldRangeValueData;
        using I = IKPLParameterFieldRangeValue;
        return IKPLParameterFieldValueImpl::Members().Then({
            Tagged(L"LowerBound", &Data::lowerBound, &I::get_LowerBoundType, &I::put_LowerBoundType,
                   kRangeValueBoundTypeTags),
            Tagged(L"UpperBound", &Data::upperBound, &I::get_UpperBoundType, &I::put_UpperBoundType,
                   kRangeValueBoundTypeTags),
            AnyValue(L"BeginValue", &Data::beginValue, &I::get_BeginValue, &I::put_BeginValue),
            AnyValue(L"EndValue", &Data::endValue, &I::get_EndValue, &I::put_EndValue),
        });
    }

    STDMETHODIMP get_LowerBoundType(ZtRangeValueBoundTypeEnum* value) override { return Get(lowerBound, value); }
    STDMETHODIMP put_LowerBoundType(ZtRangeValueBoundTypeEnum value) override { return Put(lowerBound, value); }
    STDMETHODIMP get_UpperBoundType(ZtRangeValueBoundTypeEnum* value) override { return Get(upperBound, value); }
    STDMETHODIMP put_UpperBoundType(ZtRangeValueBoundTypeEnum value) override { return Put(upperBound, value); }
    STDMETHODIMP get_BeginValue(VARIANT* value) override { return GetReplacing(beginValue, value); }
    STDMETHODIMP put_BeginValue(VARIANT value) override { return Put(beginValue, value); }
    STDMETHODIMP get_EndValue(VARIANT* value) override { return GetReplacing(endValue, value); }
    STDMETHODIMP put_EndValue(VARIANT value) override { return Put(endValue, value); }

    /// 1 to 5, with an underscore on the side of an end that is excluded: 1 _to 5.
    STDMETHODIMP ComputeText(BSTR* text) override {
        return HandOut(text, [&] {
            const Bstr begin = ValueFormat::VariantFormulaText(beginValue);
            const Bstr end = ValueFormat::VariantFormulaText(endValue);
            // Only an exclusive bound adds an underscore, so an inclusive end and one with no
            // bound read alike. With 1 included and 5 excluded the pieces are 1, a space, to, an
            // underscore with a space, and 5, which gives 1 to_ 5.
            return LyBstr::Concat(begin, lowerBound == ztRangeValueBoundTypeExclusive ? L" _" : L" ", L"to",
                                  upperBound == ztRangeValueBoundTypeExclusive ? L"_ " : L" ", end);
        });
    }

    /// (1 - 5), with a square bracket on the side of an end that is included: [1 - 5).
    STDMETHODIMP DisplayText(HxLocale locale, BSTR* text) override {
        return HandOut(text, [&] {
            const Bstr begin = DisplayTextOf(beginValue, locale);
            const Bstr end = DisplayTextOf(endValue, locale);
            // Here only an inclusive bound changes the bracket, so an end with no bound gets a
            // round one, as an excluded end does. A new range has no bounds and so starts out with
            // round brackets on both sides.
            return LyBstr::Concat(lowerBound == ztRangeValueBoundTypeInclusive ? L"[" : L"(", begin, L" - ", end,
                                  upperBound == ztRangeValueBoundTypeInclusive ? L"]" : L")");
        });
    }

private:
    /// The begin value alone decides whether both ends are quoted.
    Bstr DisplayTextOf(const Variant& value, HxLocale locale) const {
        // The text is formatted for the locale first and quoted afterwards, so the quotes enclose
        // the finished text.
        Bstr text = ValueFormat::VariantDisplayText(locale, value);
        // If the range begins with a string and ends with a number, both are quoted; the other way
        // round, neither is. Without std::move the unquoted text would be copied, since a variable
        // inside a conditional expression is not moved implicitly.
        return beginValue.vt == VT_BSTR ? Bstr(TokenIterator::Quote(text.View())) : std::move(text);
    }
};

}  // namespace

extern const com::ClassDefinition kParameterFieldRangeValueClass = com::Define<CKPLParameterFieldRangeValue>();

}  // namespace tarnel
