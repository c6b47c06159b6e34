/*
 * Implements a persistent custom function made up of a name, a formula text and the syntax that
 * text is written in. The accessors read and write the data record directly, and the member table
 * names the same fields and accessors for the shared persistence base.
 */
#include "objectmodels/lib/persistent.h"
#include "uvel_util/lib/formula_text.h"

namespace tarnel {
namespace {

struct CCustomFunctionData : DataRecord {
    Bstr name;
    Bstr text;
    // A new function has this syntax until put_Syntax or a load changes it.
    ZtFormulaSyntaxEnum syntax = ztFormulaSyntaxBrimvale;
};

/// A formula function that the user has written. Its text is stored, never parsed.
class CCustomFunction : public Persistent<CCustomFunction, IKPLCustomFunction, CCustomFunctionData> {
public:
    static constexpr auto kTypeName = L"BrimvaleReports.CustomFunction";

    static MemberTable Members() {
        using Data = CCustomFunctionData;
        using I = IKPLCustomFunction;
        // A field added to the data record needs an entry here as well, or the base does not know
        // of it. The formula text brings its own comparison, FormulaTextEquals, and the syntax is
        // tied to a table of tags.
        return {
            Text(L"Name", &Data::name, &I::get_Name, &I::put_Name),
            Text(L"Text", &Data::text, &I::get_Text, &I::put_Text, FormulaTextEquals),
            Tagged(L"Syntax", &Data::syntax, &I::get_Syntax, &I::put_Syntax, kFormulaSyntaxTags),
        };
    }

    STDMETHODIMP get_Name(BSTR* value) override { return Get(name, value); }
    STDMETHODIMP put_Name(BSTR value) override { return Put(name, value); }
    STDMETHODIMP get_Text(BSTR* value) override { return Get(text, value); }
    STDMETHODIMP put_Text(BSTR value) override { return Put(text, value); }
    STDMETHODIMP get_Syntax(ZtFormulaSyntaxEnum* value) override { return Get(syntax, value); }
    STDMETHODIMP put_Syntax(ZtFormulaSyntaxEnum value) override { return Put(syntax, value); }
};

}  // namespace

extern const com::ClassDefinition kCustomFunctionClass = com::Define<CCustomFunction>();

}  // namespace tarnel
