#pragma once

#include "tarnel.h"

namespace tarnel {

/// Hands out the first group whose condition field shows exactly this name, or null. The type library does not offer
/// this search. Null entries and groups without a field are passed over, and a null name is the empty one.
HRESULT FindByConditionFieldName(IKPLGroups& groups, const wchar_t* name, ZtFieldDisplayNameTypeEnum type,
                                 HxLocale locale, IKPLGroup** result) noexcept;

}  // namespace tarnel
