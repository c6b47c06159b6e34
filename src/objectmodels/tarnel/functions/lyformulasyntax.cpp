/*
 * Describes one formula language by three texts and two function groups, all held in a plain data
 * record. Members ties each field to its tag, getter and setter for the persistence base, and the
 * accessors pass the same fields to the inherited Get and Put.
 */
#include "objectmodels/lib/persistent.h"

namespace tarnel {
namespace {

struct CLyFormulaSyntaxData : DataRecord {
    Bstr name;
    Bstr caret;
    Bstr keywords;
    // Both groups have the same type, so the compiler does not notice if a row or an accessor
    // takes one for the other.
    ComPtr<IKPLFormulaFunctionGroup> functions;
    ComPtr<IKPLFormulaFunctionGroup> operators;
};

/// A formula language as a whole. Its two groups stay null until they are set or loaded.
class CLyFormulaSyntax : public Persistent<CLyFormulaSyntax, IKPLFormulaSyntax, CLyFormulaSyntaxData> {
public:
    static constexpr auto kTypeName = L"BrimvaleReports.FormulaSyntax";

    static MemberTable Members() {
        using Data = CLyFormulaSyntaxData;
        using I = IKPLFormulaSyntax;
        return {
            Text(L"Name", &Data::name, &I::get_Name, &I::put_Name),
            Text(L"Caret", &Data::caret, &I::get_Caret, &I::put_Caret),
            Text(L"Keywords", &Data::keywords, &I::get_Keywords, &I::put_Keywords),
            Child(L"Functions", &Data::functions, &I::get_Functions, &I::put_Functions),
            Child(L"Operators", &Data::operators, &I::get_Operators, &I::put_Operators),
        };
    }

    STDMETHODIMP get_Name(BSTR* value) override { return Get(name, value); }
    STDMETHODIMP put_Name(BSTR value) override { return Put(name, value); }
    STDMETHODIMP get_Caret(BSTR* value) override { return Get(caret, value); }
    STDMETHODIMP put_Caret(BSTR value) override { return Put(caret, value); }
    STDMETHODIMP get_Keywords(BSTR* value) override { return Get(keywords, value); }
    STDMETHODIMP put_Keywords(BSTR value) override { return Put(keywords, value); }
    // A plain Get with no class to create from, so the caller of a new syntax must put a group
    // before adding functions to it.
    STDMETHODIMP get_Functions(IKPLFormulaFunctionGroup** value) override { return Get(functions, value); }
    STDMETHODIMP put_Functions(IKPLFormulaFunctionGroup* value) override { return Put(functions, value); }
    STDMETHODIMP get_Operators(IKPLFormulaFunctionGroup** value) override { return Get(operators, value); }
    STDMETHODIMP put_Operators(IKPLFormulaFunctionGroup* value) override { return Put(operators, value); }
};

}  // namespace

// Without extern, a const at namespace scope would be local to this source file, and the object
// map could not link to it.
extern const com::ClassDefinition kFormulaSyntaxClass = com::Define<CLyFormulaSyntax>();

}  // namespace tarnel
