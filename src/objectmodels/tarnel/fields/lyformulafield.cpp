#include "objectmodels/tarnel/fields/ikplfieldimpl.h"
#include "uvel_util/lib/formula_text.h"

namespace tarnel {
namespace {

struct CLyFormulaFieldData : IKPLFieldImplData {
    long options = 0;
    ZtFormulaSyntaxEnum syntax = ztFormulaSyntaxBrimvale;
    Bstr text;
};

/// A field whose values a formula computes. The library keeps the formula and never reads it.
class CLyFormulaField : public IKPLFieldImpl<CLyFormulaField, IKPLFormulaField, CLyFormulaFieldData> {
public:
    static constexpr auto kTypeName = L"BrimvaleReports.FormulaField";
    static constexpr auto kKind = ztFieldKindFormulaField;

    static MemberTable Members() {
        using Data = CLyFormulaFieldData;
        using I = IKPLFormulaField;
        return IKPLFieldImpl::Members().Then({
            Flags(L"Options", &Data::options, &I::get_Options, &I::put_Options, kFormulaFieldOptionsTags),
            Tagged(L"Syntax", &Data::syntax, &I::get_Syntax, &I::put_Syntax, kFormulaSyntaxTags),
            Text(L"Text", &Data::text, &I::get_Text, &I::put_Text, FormulaTextEquals),
        });
    }

    STDMETHODIMP get_Text(BSTR* value) override { return Get(text, value); }
    STDMETHODIMP put_Text(BSTR value) override { return Put(text, value); }
    STDMETHODIMP get_Syntax(ZtFormulaSyntaxEnum* value) override { return Get(syntax, value); }
    STDMETHODIMP put_Syntax(ZtFormulaSyntaxEnum value) override { return Put(syntax, value); }
    STDMETHODIMP get_Options(long* value) override { return Get(options, value); }
    STDMETHODIMP put_Options(long value) override { return Put(options, value); }

    STDMETHODIMP get_ShortName(HxLocale, BSTR* value) override {
        return GetPrefixedName(syntax == ztFormulaSyntaxSQL ? L"%" : L"@", value);
    }

    STDMETHODIMP get_IsRecurring(VARIANT_BOOL* value) override {
        constexpr long kEvaluatedLater = ztFormulaFieldOptionsDependsOnSummaryField |
                                         ztFormulaFieldOptionsDependsOnRunningTotalField |
                                         ztFormulaFieldOptionsDependsOnPrintOrderField;
        const bool nothingKnown = options == 0 && type == ztFieldValueTypeUnknownField;
        const bool dependsOnRecords = (options & ztFormulaFieldOptionsDependsOnRecurringField) != 0;
        return Get(nothingKnown || (dependsOnRecords && (options & kEvaluatedLater) == 0), value);
    }

    // The only two placeholders of the library that fail.
    STDMETHODIMP reserved23() override { return E_NOTIMPL; }
    STDMETHODIMP reserved24() override { return E_NOTIMPL; }

    // Readers are never told S_FALSE here, not even for an element that the class does not know.
    STDMETHODIMP EndElement(LPCWSTR path) override {
        const HRESULT result = IKPLFieldImpl::EndElement(path);
        return FAILED(result) ? result : S_OK;
    }
};

}  // namespace

extern const com::ClassDefinition kFormulaFieldClass = com::Define<CLyFormulaField>();

}  // namespace tarnel
