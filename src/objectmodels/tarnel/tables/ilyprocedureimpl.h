/*
 * Adds a parameter collection to the common table implementation, for classes that derive from it
 * and bring their own interface and record.
 */
#pragma once

#include "objectmodels/tarnel/tables/ilytableimpl.h"

namespace tarnel {

struct IKPLProcedureImplData : IKPLTableImplData {
    ComPtr<IKPLFields> parameters;
};

/// A table that takes parameters.
template <class Class, class Interface, std::derived_from<IKPLProcedureImplData> Data = IKPLProcedureImplData>
class IKPLProcedureImpl : public IKPLTableImpl<Class, Interface, Data> {
public:
    static MemberTable Members() {
        using Common = IKPLProcedureImplData;
        using I = IKPLProcedure;
        // The table's own entries come first and Parameters after them. A class further down must
        // in turn start from this function, or it loses both.
        return IKPLTableImpl<Class, Interface, Data>::Members().Then({
            Child(L"Parameters", &Common::parameters, &I::get_Parameters, &I::put_Parameters),
        });
    }

    STDMETHODIMP get_Parameters(IKPLFields** value) override {
        return GetOrCreate(this->parameters, CLSID_Fields, value);
    }
    STDMETHODIMP put_Parameters(IKPLFields* value) override { return Put(this->parameters, value); }
};

}  // namespace tarnel
