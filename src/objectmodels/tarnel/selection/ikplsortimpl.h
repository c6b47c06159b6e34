/*
 * Supplies what sort classes share: a field and a direction, their accessors, and the table that
 * names both for the persistence base. A concrete sort passes its own interface, which must
 * declare the four accessors overridden here, and may pass a larger data record derived from the
 * common one.
 */
#pragma once

#include "objectmodels/lib/persistent.h"

namespace tarnel {

struct IKPLSortImplData : DataRecord {
    ComPtr<IKPLField> sortField;
    ZtSortDirectionEnum direction = ztSortDirectionAscendingOrder;
};

/// What every sort has: a field and a direction.
template <class Class, class Interface, std::derived_from<IKPLSortImplData> Data = IKPLSortImplData>
class IKPLSortImpl : public Persistent<Class, Interface, Data> {
public:
    static MemberTable Members() {
        using Common = IKPLSortImplData;
        using I = IKPLSort;
        return {
            Child(L"SortField", &Common::sortField, &I::get_SortField, &I::put_SortField),
            Tagged(L"Direction", &Common::direction, &I::get_Direction, &I::put_Direction, kSortDirectionTags),
        };
    }

    // The "this->" is required: the member comes from a base that depends on template parameters,
    // where a bare name is not looked up.
    STDMETHODIMP get_SortField(IKPLField** value) override { return Get(this->sortField, value); }
    STDMETHODIMP put_SortField(IKPLField* value) override { return Put(this->sortField, value); }
    STDMETHODIMP get_Direction(ZtSortDirectionEnum* value) override { return Get(this->direction, value); }
    STDMETHODIMP put_Direction(ZtSortDirectionEnum value) override { return Put(this->direction, value); }
};

}  // namespace tarnel
