#include "uvel_util/lib/group_search.h"

#include <algorithm>

#include "platform/com/boundary.h"
#include "uvel_util/xplatlib/fetch.h"

namespace tarnel {

HRESULT FindByConditionFieldName(IKPLGroups& groups, const wchar_t* name, ZtFieldDisplayNameTypeEnum type,
                                 HxLocale locale, IKPLGroup** result) noexcept {
    const auto showsName = [&](const ComPtr<IKPLGroup>& group) {
        const ComPtr<IKPLField> field = group ? Fetch(group, &IKPLGroup::get_ConditionField) : nullptr;
        return field && Fetch(field, &IKPLField::get_DisplayName, type, locale).View() == TextOf(name);
    };
    return Guard([&] {
        auto candidates = ItemsOf(&groups);
        const auto found = std::ranges::find_if(candidates, showsName);
        if (!result) return E_POINTER;
        *result = found == candidates.end() ? nullptr : found->Detach();
        return S_OK;
    });
}

}  // namespace tarnel
