/*
 * Stores an alert's name, switch, condition and message, and can list the braced parts of its
 * message formula. The alert itself is plain storage. ParseMessageFormula is the one method that
 * computes something: it fetches the formula's text, lets AddBracedParts cut it up and hands out
 * the parts as a new list.
 */
#include <string_view>

#include "objectmodels/lib/persistent.h"

namespace tarnel {
namespace {

/// Adds each text between a "{" and the next "}", unless it is empty. Braces neither nest nor can be escaped.
void AddBracedParts(std::wstring_view text, IKPLStrings& parts) {
    // For "{a}{}x{b" only a is added: the first pair yields it, the second is empty, and the last
    // brace is never closed, which ends the search. Parts found before that point stay in the
    // list.
    for (size_t open = text.find(L'{'); open != std::wstring_view::npos;) {
        const size_t close = text.find(L'}', open);
        if (close == std::wstring_view::npos) return;
        // The part runs from the first open brace, even if another follows before the close:
        // "{a{b}" gives "a{b".
        const std::wstring_view part = text.substr(open + 1, close - open - 1);
        if (!part.empty()) Check(parts.Add(Bstr(part).Get()));
        open = text.find(L'{', close);
    }
}

struct CKPLAlertData : DataRecord {
    Bstr name;
    // A new alert is switched on, although it has no condition yet.
    bool enable = true;
    ComPtr<IKPLFilter> conditionFilter;
    Bstr message;
    // The formula is kept beside the fixed message. Setting one does not clear the other, and
    // nothing here chooses between them.
    ComPtr<IKPLFormulaField> messageFormula;
};

/// A named condition with a message. The library evaluates neither.
class CKPLAlert : public Persistent<CKPLAlert, IKPLAlert, CKPLAlertData>, public com::ISupportErrorInfoImpl<IKPLAlert> {
public:
    static constexpr auto kTypeName = L"BrimvaleReports.Alert";
    static constexpr bool kAggregatable = false;

    using InterfaceMap = InterfacesWith<ISupportErrorInfo>;

    static MemberTable Members() {
        using Data = CKPLAlertData;
        using I = IKPLAlert;
        return {
            Text(L"Name", &Data::name, &I::get_Name, &I::put_Name),
            Boolean(L"Enable", &Data::enable, &I::get_Enable, &I::put_Enable),
            Child(L"ConditionFilter", &Data::conditionFilter, &I::get_ConditionFilter, &I::put_ConditionFilter),
            Text(L"Message", &Data::message, &I::get_Message, &I::put_Message),
            Child(L"MessageFormula", &Data::messageFormula, &I::get_MessageFormula, &I::put_MessageFormula),
        };
    }

    STDMETHODIMP get_Name(BSTR* value) override { return Get(name, value); }
    STDMETHODIMP put_Name(BSTR value) override { return Put(name, value); }
    STDMETHODIMP get_Enable(VARIANT_BOOL* value) override { return Get(enable, value); }
    STDMETHODIMP put_Enable(VARIANT_BOOL value) override { return Put(enable, value); }
    // Plain Get, unlike the item list of a filter: asking an alert for its condition does not give
    // it one.
    STDMETHODIMP get_ConditionFilter(IKPLFilter** value) override { return Get(conditionFilter, value); }
    STDMETHODIMP put_ConditionFilter(IKPLFilter* value) override { return Put(conditionFilter, value); }
    STDMETHODIMP get_Message(BSTR* value) override { return Get(message, value); }
    STDMETHODIMP put_Message(BSTR value) override { return Put(message, value); }
    STDMETHODIMP get_MessageFormula(IKPLFormulaField** value) override { return Get(messageFormula, value); }
    STDMETHODIMP put_MessageFormula(IKPLFormulaField* value) override { return Put(messageFormula, value); }

    STDMETHODIMP ParseMessageFormula(IKPLStrings** result) override {
        // Without a formula there is no list, and so no need of a place for one.
        if (!messageFormula) return result ? Get<IKPLStrings>(nullptr, result) : S_OK;
        return HandOut(result, [&] {
            // A new list for each call, so a caller may change what it gets without touching the
            // alert. A formula without braced parts gives an empty list, not a null one.
            auto parts = CreateObject<IKPLStrings>(CLSID_Strings);
            // The view points into a temporary string that lives until the end of this statement.
            // Storing the view in a variable and using it on the next line would leave it
            // dangling.
            AddBracedParts(Fetch(messageFormula, &IKPLFormulaField::get_Text).View(), *parts);
            return parts;
        });
    }
};

}  // namespace

extern const com::ClassDefinition kAlertClass = com::Define<CKPLAlert>();

}  // namespace tarnel
