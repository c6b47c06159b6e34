/*
 * Gives parameter values of different kinds a common description, with its storage, table row and
 * accessors. A concrete class derives from the template and appends its own rows to this table.
 */
#pragma once

#include "objectmodels/lib/persistent.h"

namespace tarnel {

// A class with more to store derives its record from this one, as the row below points into it.
struct IKPLParameterFieldValueImplData : DataRecord {
    Bstr description;
};

/// What the discrete values and the ranges of a parameter share.
template <class Class, class Interface,
          std::derived_from<IKPLParameterFieldValueImplData> Data = IKPLParameterFieldValueImplData>
class IKPLParameterFieldValueImpl : public Persistent<Class, Interface, Data> {
public:
    using InterfaceMap =
        typename Persistent<Class, Interface, Data>::template InterfacesOpeningWith<IKPLValue, IKPLParameterFieldValue,
                                                                                    Interface>;

    static MemberTable Members() {
        using Common = IKPLParameterFieldValueImplData;
        using I = IKPLParameterFieldValue;
        return {Text(L"Description", &Common::description, &I::get_Description, &I::put_Description)};
    }

    // The base class depends on template parameters, so its members are found only through this->.
    STDMETHODIMP get_Description(BSTR* value) override { return Get(this->description, value); }
    STDMETHODIMP put_Description(BSTR value) override { return Put(this->description, value); }
};

}  // namespace tarnel
