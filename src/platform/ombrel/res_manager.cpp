#include "platform/ombrel/res_manager.h"

#include <utility>

namespace tarnel::Ombrel201 {
namespace {

constexpr LANGID kModuleLanguage = MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_CAN);
constexpr UINT kStringsPerBlock = 16;

HINSTANCE openModule = nullptr;
thread_local LCID threadLocale = LOCALE_USER_DEFAULT;

/// LoadString cannot be told a language, so this reads the table itself: blocks of texts, each after its length.
std::wstring_view FindString(HINSTANCE module, UINT id, LANGID language) noexcept {
    const HRSRC block = FindResourceExW(module, RT_STRING, MAKEINTRESOURCEW(id / kStringsPerBlock + 1), language);
    if (!block) return {};
    const auto* entry = static_cast<const wchar_t*>(LockResource(LoadResource(module, block)));
    for (UINT before = id % kStringsPerBlock; before > 0; --before) {
        entry += 1 + *entry;
    }
    return {entry + 1, *entry};
}

}  // namespace

std::wstring_view SResCollection::GetString(UINT id) const noexcept {
    if (!module_ || id > MAXWORD) return {};
    const std::wstring_view translated = FindString(module_, id, LANGIDFROMLCID(threadLocale));
    return translated.empty() ? FindString(module_, id, kModuleLanguage) : translated;
}

namespace SResManager {

void Initialize(HINSTANCE module) noexcept {
    openModule = module;
}

void Terminate() noexcept {
    openModule = nullptr;
}

SResCollection GetCollection() noexcept {
    return SResCollection(openModule);
}

ThreadLocale::ThreadLocale(LCID locale) noexcept : previous_(std::exchange(threadLocale, locale)) {}

ThreadLocale::~ThreadLocale() {
    threadLocale = previous_;
}

}  // namespace SResManager
}  // namespace tarnel::Ombrel201
