#pragma once

#include "objectmodels/tarnel/fields/ikplfieldimpl.h"

namespace tarnel {

/// Turns a field `Base` into one whose names are composed, whenever they are read, from those of other fields.
template <class Base>
class ComposedNameField : public Base {
public:
    STDMETHODIMP get_ShortName(HxLocale locale, BSTR* value) override {
        return GetComposedName(ztFieldDisplayNameShort, locale, value);
    }
    STDMETHODIMP get_LongName(HxLocale locale, BSTR* value) override {
        return GetComposedName(ztFieldDisplayNameLong, locale, value);
    }
    STDMETHODIMP get_FormulaForm(BSTR* value) override {
        return GetComposedName(ztFieldDisplayNameFormula, hxLocaleNeutral, value);
    }

protected:
    /// The other fields are asked for their names of the same type, in the same locale.
    virtual Bstr BuildName(ZtFieldDisplayNameTypeEnum nameType, HxLocale locale) const = 0;

    HRESULT GetComposedName(ZtFieldDisplayNameTypeEnum nameType, HxLocale locale, BSTR* value) const noexcept {
        return HandOut(value, [&] {
            const DepthGuard depth;
            return BuildName(nameType, locale);
        });
    }
};

}  // namespace tarnel
