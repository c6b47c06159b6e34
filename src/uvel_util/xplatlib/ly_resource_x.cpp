#include "uvel_util/xplatlib/ly_resource_x.h"

#include "platform/ombrel/res_manager.h"

namespace tarnel::LyError {

namespace SResManager = Ombrel201::SResManager;

std::wstring LoadResourceText(LCID locale, UINT id) {
    const SResManager::ThreadLocale bracket(locale);
    return std::wstring(SResManager::GetCollection().GetString(id));
}

Bstr LoadResourceString(LCID locale, UINT id) {
    const SResManager::ThreadLocale bracket(locale);
    return LoadResourceString(id);
}

Bstr LoadResourceString(UINT id) {
    return Bstr::NullIfEmpty(SResManager::GetCollection().GetString(id));
}

}  // namespace tarnel::LyError
