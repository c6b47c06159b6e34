/*
 * Turns a selection condition into text by choosing a template for its operation and filling in
 * the markers. BuildText checks the field and hands over to a ConditionWriter, which looks for
 * "%f", then the numbered values, then "...". What is left of the template shrinks in rest_ while
 * the result grows in text_, so inserted text is never searched. The formula form throws when a
 * part cannot be read, and the display form goes on without it.
 */
#include "objectmodels/tarnel/selection/condition_text.h"

#include <optional>
#include <string_view>

#include "resources/string_ids.h"
#include "uvel_util/xplatlib/fetch.h"
#include "uvel_util/xplatlib/ly_resource_x.h"

namespace tarnel {
namespace {

/// In a template "%f" is the field, "%1" and "%2" are values, and "..." is the remaining values.
struct Templates {
    std::wstring_view formula;
    UINT displayId;
};

// The inclusive flag counts for the plain less-than and greater-than operations alone; the others
// have their bounds fixed in the template. Both forms come from the same entry, so a new operation
// needs a formula and a display text together.
std::optional<Templates> TemplatesOf(const Condition& condition) noexcept {
    using T = Templates;
    switch (condition.operation) {
    case ztSelectionOperationAnyValue: return T{L"true", IDS_CONDITION_ANY_VALUE};
    case ztSelectionOperationEqual: return T{L"%f = %1", IDS_CONDITION_EQUAL};
    case ztSelectionOperationNotEqual: return T{L"%f <> %1", IDS_CONDITION_NOT_EQUAL};
    case ztSelectionOperationLessThan:
        return condition.inclusive ? T{L"%f <= %1", IDS_CONDITION_LESS_OR_EQUAL} : T{L"%f < %1", IDS_CONDITION_LESS};
    case ztSelectionOperationGreaterThan:
        return condition.inclusive ? T{L"%f >= %1", IDS_CONDITION_GREATER_OR_EQUAL}
                                   : T{L"%f > %1", IDS_CONDITION_GREATER};
    case ztSelectionOperationNotGreaterThan: return T{L"%f <= %1", IDS_CONDITION_NOT_GREATER};
    case ztSelectionOperationNotLessThan: return T{L"%f >= %1", IDS_CONDITION_NOT_LESS};
    case ztSelectionOperationInRange: return T{L"%f in %1 to %2", IDS_CONDITION_IN_RANGE};
    case ztSelectionOperationNotInRange: return T{L"not (%f in %1 to %2)", IDS_CONDITION_NOT_IN_RANGE};
    case ztSelectionOperationOneOf: return T{L"%f in [...]", IDS_CONDITION_ONE_OF};
    case ztSelectionOperationNotOneOf: return T{L"not (%f in [...])", IDS_CONDITION_NOT_ONE_OF};
    case ztSelectionOperationInPeriod: return T{L"%f in %1", IDS_CONDITION_IN_PERIOD};
    case ztSelectionOperationNotInPeriod: return T{L"not (%f in %1)", IDS_CONDITION_NOT_IN_PERIOD};
    case ztSelectionOperationIsTrue: return T{L"%f", IDS_CONDITION_IS_TRUE};
    case ztSelectionOperationIsFalse: return T{L"not (%f)", IDS_CONDITION_IS_FALSE};
    case ztSelectionOperationLike: return T{L"%f like %1", IDS_CONDITION_LIKE};
    case ztSelectionOperationNotLike: return T{L"not (%f like %1)", IDS_CONDITION_NOT_LIKE};
    case ztSelectionOperationLikeOneOf: return T{L"%f like [...]", IDS_CONDITION_LIKE_ONE_OF};
    case ztSelectionOperationNotLikeOneOf: return T{L"not (%f like [...])", IDS_CONDITION_NOT_LIKE_ONE_OF};
    case ztSelectionOperationStartWith: return T{L"%f startswith %1", IDS_CONDITION_STARTS_WITH};
    case ztSelectionOperationNotStartWith: return T{L"not (%f startswith %1)", IDS_CONDITION_NOT_STARTS_WITH};
    case ztSelectionOperationStartWithOneOf: return T{L"%f startswith [...]", IDS_CONDITION_STARTS_WITH_ONE_OF};
    case ztSelectionOperationNotStartWithOneOf:
        return T{L"not (%f startswith [...])", IDS_CONDITION_NOT_STARTS_WITH_ONE_OF};
    case ztSelectionOperationFormula: return T{L"%1", IDS_CONDITION_FORMULA};
    case ztSelectionOperationIsNull: return T{L"isnull(%f)", IDS_CONDITION_IS_NULL};
    case ztSelectionOperationIsNotNull: return T{L"not isnull(%f)", IDS_CONDITION_IS_NOT_NULL};
    default: return std::nullopt;  // The two operations on several ranges, and numbers that name no operation.
    }
}

/// Fills one template in a single pass from left to right, so that a marker within a name or a value stays as it is.
class ConditionWriter {
public:
    ConditionWriter(const Condition& condition, ZtFieldDisplayNameTypeEnum type, HxLocale locale) noexcept
        : condition_(condition), type_(type), locale_(locale) {}

    // Works once per writer, hence the && qualifier: it uses up rest_ and moves text_ out.
    std::wstring Write() && {
        const long count = CountValues();
        // A named string, because rest_ is only a view of it and would dangle over a temporary.
        const std::wstring pattern = Template();
        rest_ = pattern;

        // The search runs forward only, so a template, whether built in or from the resources,
        // must have "%f" before its values. A "%1" standing earlier would be copied as plain text.
        if (CopyUpTo(L"%f")) AppendField();
        long index = 0;
        // Looks for "%1", "%2" and so on until a number is missing. A marker with no value behind
        // it is still removed, so "%2" never shows when there is only one value.
        for (; CopyUpTo(L"%" + std::to_wstring(index + 1)); ++index) {
            if (index < count) AppendValue(index);
        }
        // Starts after the values that had their own markers. "%f in [...]" has none, so the
        // values 1, 2 and 3 all go here and give "[1, 2, 3]".
        if (CopyUpTo(L"...")) AppendValues(index, count);
        // Adds what follows the last marker, such as "])", or the whole template when it has no
        // marker, as with "true".
        return std::move(text_.append(rest_));
    }

private:
    bool IsFormula() const noexcept { return type_ == ztFieldDisplayNameFormula; }

    /// Whether a call succeeded. In the formula form its failure is passed on instead.
    bool Succeeded(HRESULT result) const { return SUCCEEDED(IsFormula() ? Check(result) : result); }

    long CountValues() const {
        long count = 0;
        // A condition without values counts as having none, and so does a failed count in the
        // display form.
        return condition_.values && Succeeded(condition_.values->get_Count(&count)) ? count : 0;
    }

    std::wstring Template() const {
        const std::optional<Templates> templates = TemplatesOf(condition_);
        // An empty template has no markers, so the result is empty too.
        if (!templates) return {};
        return IsFormula() ? std::wstring(templates->formula)
                           : LyError::LoadResourceText(locale_, templates->displayId);
    }

    /// If the rest of the template has the marker, copies what precedes it and moves past it.
    bool CopyUpTo(std::wstring_view marker) {
        const size_t position = rest_.find(marker);
        // Nothing has changed at this point, so the next marker is sought from the same place.
        if (position == std::wstring_view::npos) return false;
        text_ += rest_.substr(0, position);
        rest_.remove_prefix(position + marker.size());
        return true;
    }

    void AppendField() {
        Bstr name;
        if (Succeeded(condition_.field->get_DisplayName(type_, locale_, name.Put()))) text_ += name.View();
    }

    void AppendValue(long index) {
        ComPtr<IKPLValue> value;
        if (!Succeeded(condition_.values->get_Item(index, value.Put()))) return;
        // A call can succeed and still give no value. The formula form treats that as an error, as
        // leaving it out would change which records match.
        if (!value && IsFormula()) LyError::ThrowCode(E_UNEXPECTED);
        if (!value) return;

        Bstr text;
        const HRESULT result = IsFormula() ? value->ComputeText(text.Put()) : value->DisplayText(locale_, text.Put());
        if (Succeeded(result)) text_ += text.View();
    }

    void AppendValues(long first, long count) {
        for (long index = first; index < count; ++index) {
            // Goes by the index in the whole list, so a separator also comes before the first
            // value here if "%1" has taken an earlier one.
            if (index > 0) text_ += L", ";
            AppendValue(index);
        }
    }

    // Held by reference, so the condition must outlive the writer, as it does within BuildText.
    const Condition& condition_;
    ZtFieldDisplayNameTypeEnum type_;
    HxLocale locale_;
    std::wstring_view rest_;
    std::wstring text_;
};

}  // namespace

std::wstring BuildText(const Condition& condition, ZtFieldDisplayNameTypeEnum type, HxLocale locale) {
    if (!condition.field) LyError::ThrowCode(E_UNEXPECTED);
    // The type plays no part in the text, but a field that cannot tell it fails both forms.
    Fetch(condition.field, &IKPLField::get_Type);
    return ConditionWriter(condition, type, locale).Write();
}

}  // namespace tarnel
