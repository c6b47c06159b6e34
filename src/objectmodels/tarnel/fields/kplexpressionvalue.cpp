/*
 * Carries an expression as plain text and hands it back unchanged, whichever text is asked for.
 */
#include "objectmodels/lib/persistent.h"

namespace tarnel {
namespace {

struct CKPLExpressionValueData : DataRecord {
    // Nothing here parses the text, so a malformed expression is stored like any other.
    Bstr expression;
};

/// A value that someone else will evaluate. Both its texts are the expression itself.
class CKPLExpressionValue : public Persistent<CKPLExpressionValue, IKPLExpressionValue, CKPLExpressionValueData> {
public:
    static constexpr auto kTypeName = L"BrimvaleReports.ExpressionValue";

    static MemberTable Members() {
        using Data = CKPLExpressionValueData;
        using I = IKPLExpressionValue;
        return {Text(L"Expression", &Data::expression, &I::get_Expression, &I::put_Expression)};
    }

    STDMETHODIMP get_Expression(BSTR* value) override { return Get(expression, value); }
    STDMETHODIMP put_Expression(BSTR value) override { return Put(expression, value); }

    // With the expression 1+2, both this and DisplayText give 1+2 and not 3. DisplayText ignores
    // its locale for the same reason: there is no value to format.
    STDMETHODIMP ComputeText(BSTR* text) override { return Get(expression, text); }
    STDMETHODIMP DisplayText(HxLocale, BSTR* text) override { return Get(expression, text); }
};

}  // namespace

extern const com::ClassDefinition kExpressionValueClass = com::Define<CKPLExpressionValue>();

}  // namespace tarnel
