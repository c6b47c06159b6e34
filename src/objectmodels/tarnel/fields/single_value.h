#pragma once

#include "objectmodels/lib/persistent.h"
#include "objectmodels/tarnel/fields/value_format.h"

namespace tarnel {

/// Adds to a value `Base` the one VARIANT that `Interface` calls Value, and the two texts of that.
template <class Base, class Interface>
class SingleValue : public Base {
public:
    STDMETHODIMP get_Value(VARIANT* value) override { return GetReplacing(value_, value); }
    STDMETHODIMP put_Value(VARIANT value) override { return Put(value_, value); }

    STDMETHODIMP ComputeText(BSTR* text) override {
        return HandOut(text, [&] { return ValueFormat::VariantFormulaText(value_); });
    }

    STDMETHODIMP DisplayText(HxLocale locale, BSTR* text) override {
        return HandOut(text, [&] { return ValueFormat::VariantDisplayText(locale, value_); });
    }

protected:
    static Member ValueRow() {
        return AnyValue(L"Value", &SingleValue::value_, &Interface::get_Value, &Interface::put_Value);
    }

private:
    Variant value_;
};

}  // namespace tarnel
