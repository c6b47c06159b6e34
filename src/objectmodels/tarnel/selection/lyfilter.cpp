/*
 * Gives a filter its text by joining the texts of its items, with the free text as the fallback.
 * ComputeText and DisplayText both end in BuildText, which asks ItemText for each item in order.
 * The setters of the free text and of the items each store their own member alone, so whoever
 * changes one form has to bring the other into step.
 */
#include <string>

#include "objectmodels/lib/persistent.h"

namespace tarnel {
namespace {

// The formula form must go to ComputeText, not to DisplayText with the formula type. An operator
// item ignores the type in DisplayText and would give a word from the resources where the formula
// needs the stored one.
Bstr ItemText(IKPLFilterItem* item, ZtFieldDisplayNameTypeEnum type, HxLocale locale) {
    // A null entry fails the whole text. Skipping it would give a text that looks complete but
    // states another condition.
    if (!item) LyError::ThrowCode(E_UNEXPECTED);
    return type == ztFieldDisplayNameFormula ? Fetch(item, &IKPLFilterItem::ComputeText)
                                             : Fetch(item, &IKPLFilterItem::DisplayText, type, locale);
}

struct CLyFilterData : DataRecord {
    Bstr name;
    Bstr freeEditingText;
    ComPtr<IKPLFilterItems> filterItems;
};

/// A selection, held twice: as the formula from which it was defined and as the items into which that was parsed.
class CLyFilter : public Persistent<CLyFilter, IKPLFilter, CLyFilterData> {
public:
    static constexpr auto kTypeName = L"BrimvaleReports.Filter";

    static MemberTable Members() {
        using Data = CLyFilterData;
        using I = IKPLFilter;
        return {
            Text(L"Name", &Data::name, &I::get_Name, &I::put_Name),
            Text(L"FreeEditingText", &Data::freeEditingText, &I::get_FreeEditingText, &I::put_FreeEditingText),
            Child(L"FilterItems", &Data::filterItems, &I::get_FilterItems, &I::put_FilterItems),
        };
    }

    STDMETHODIMP get_Name(BSTR* value) override { return Get(name, value); }
    STDMETHODIMP put_Name(BSTR value) override { return Put(name, value); }
    STDMETHODIMP get_FreeEditingText(BSTR* value) override { return Get(freeEditingText, value); }
    STDMETHODIMP put_FreeEditingText(BSTR value) override { return Put(freeEditingText, value); }
    STDMETHODIMP get_FilterItems(IKPLFilterItems** value) override {
        return GetOrCreate(filterItems, CLSID_FilterItems, value);
    }
    STDMETHODIMP put_FilterItems(IKPLFilterItems* value) override { return Put(filterItems, value); }

    STDMETHODIMP ComputeText(BSTR* text) override {
        return DisplayText(ztFieldDisplayNameFormula, hxLocaleNeutral, text);
    }

    STDMETHODIMP DisplayText(ZtFieldDisplayNameTypeEnum type, HxLocale locale, BSTR* text) override {
        return HandOut(text, [&] { return BuildText(type, locale); });
    }

private:
    /// Every item is followed by a blank, the last one too. Only a filter without items gives its free text.
    Bstr BuildText(ZtFieldDisplayNameTypeEnum type, HxLocale locale) const {
        std::wstring text;
        for (const ComPtr<IKPLFilterItem>& item : ItemsOf(filterItems)) {
            // An operator brings blanks of its own in the formula form, so they double: items with
            // the texts a, AND and b give "a  AND  b ", with two blanks on each side of AND.
            text.append(ItemText(item.Get(), type, locale).View()).append(L" ");
        }
        // An item with an empty text still adds its blank, so a single such item is enough to keep
        // the free text out.
        return Bstr::NullIfEmpty(text.empty() ? freeEditingText.View() : text);
    }
};

}  // namespace

extern const com::ClassDefinition kFilterClass = com::Define<CLyFilter>();

}  // namespace tarnel
