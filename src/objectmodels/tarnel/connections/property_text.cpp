/*
 * Turns a property map into one line of key and value pairs, and reads such a line back. Writing
 * goes through PropertyValueText, which also serves typed string reads and so takes the intended
 * use as an argument. Reading splits the line into tokens and stores each value as a string.
 */
#include "objectmodels/tarnel/connections/property_text.h"

#include "uvel_util/xplatlib/ly_error_x.h"
#include "uvel_util/xplatlib/token_iterator.h"
#include "uvel_util/xplatlib/variantutil_x.h"

namespace tarnel {
namespace {

constexpr std::wstring_view kAssignment = L"=";
constexpr std::wstring_view kEntrySeparator = L",";

/// Quoted only where it could otherwise be read as something else.
std::wstring KeyText(const std::wstring& key) {
    return key.find_first_of(L"=,\"") == std::wstring::npos ? key : TokenIterator::Quote(key);
}

std::wstring ValueText(const VARIANT& value) {
    Bstr text;
    if (const HRESULT result = PropertyValueText(value, ValueTextUse::kTextForm, text); FAILED(result)) {
        LyError::ThrowCode(result);
    }
    // A null text leaves nothing after the "=", while any other text is quoted, so its commas and
    // equals signs do not split the entry.
    return text.IsNull() ? std::wstring() : TokenIterator::Quote(text.WholeView());
}

}  // namespace

HRESULT PropertyValueText(const VARIANT& value, ValueTextUse use, Bstr& text) {
    // Succeeds without touching the text, so the caller must pass in a null one.
    if (IsObject(value)) return S_OK;
    if (use == ValueTextUse::kReading && value.vt == VT_EMPTY) return S_OK;
    if (use == ValueTextUse::kReading && value.vt == VT_BOOL) {
        text = Bstr(value.boolVal ? L"True" : L"False");
        return S_OK;
    }
    // In the text form, empty and boolean values also arrive here and take the formatter's result.
    if (value.vt != VT_BSTR) return VariantUtil::FormatFieldValue(value, text);
    text = Bstr::Copy(value.bstrVal);
    return S_OK;
}

std::wstring PropertiesToText(const PropertyMap& properties) {
    std::wstring text;
    for (const auto& [key, value] : properties) {
        if (!text.empty()) text += kEntrySeparator;
        text.append(KeyText(key)).append(kAssignment).append(ValueText(value));
    }
    return text;
}

void AddPropertiesFromText(PropertyMap& properties, std::wstring_view text) {
    TokenIterator tokens(text, {kAssignment, kEntrySeparator}, kDoubleQuotes);
    std::wstring key;
    bool expectsValue = false;
    while (const auto token = tokens.NextToken()) {
        if (token->isSeparator) {
            // In Port="1433",Server Name="srv" the "=" makes 1433 a value, and the comma makes
            // Server Name a key again. After a bare "a=" the comma likewise keeps the next key
            // from becoming a's value.
            expectsValue = token->text == kAssignment;
        } else if (expectsValue) {
            // A repeated key takes the last value given: a=1,a=2 leaves "2".
            properties.insert_or_assign(key, Variant(Bstr(token->text)));
        } else {
            key = token->text;
        }
    }
}

}  // namespace tarnel
