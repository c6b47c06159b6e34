#include "objectmodels/lib/persistent.h"

namespace tarnel {
namespace {

struct CLyFormulaFunctionData : DataRecord {
    Bstr name;
    Bstr callTemplate;
};

/// A function or an operator of a formula language, described for an editor. The library never reads its texts.
class CLyFormulaFunction : public Persistent<CLyFormulaFunction, IKPLFormulaFunction, CLyFormulaFunctionData> {
public:
    static constexpr auto kTypeName = L"BrimvaleReports.FormulaFunction";

    static MemberTable Members() {
        using Data = CLyFormulaFunctionData;
        using I = IKPLFormulaFunction;
        return {
            Text(L"Name", &Data::name, &I::get_Name, &I::put_Name),
            Text(L"Template", &Data::callTemplate, &I::get_Template, &I::put_Template),
        };
    }

    STDMETHODIMP get_Name(BSTR* value) override { return Get(name, value); }
    STDMETHODIMP put_Name(BSTR value) override { return Put(name, value); }
    STDMETHODIMP get_Template(BSTR* value) override { return Get(callTemplate, value); }
    STDMETHODIMP put_Template(BSTR value) override { return Put(callTemplate, value); }
};

}  // namespace

extern const com::ClassDefinition kFormulaFunctionClass = com::Define<CLyFormulaFunction>();

}  // namespace tarnel
