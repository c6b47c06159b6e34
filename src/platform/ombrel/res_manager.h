// Localized texts, from the string tables among a module's resources.
#pragma once

#include <windows.h>

#include <string_view>

namespace tarnel::Ombrel201 {

/// The string tables of one module.
class SResCollection {
public:
    explicit SResCollection(HINSTANCE module) noexcept : module_(module) {}

    /// The text in the thread's resource locale or, failing that, in the module's own language. Empty when there is
    /// none. It points into the module's image, and is not zero-terminated.
    std::wstring_view GetString(UINT id) const noexcept;

private:
    HINSTANCE module_;
};

namespace SResManager {

/// Opens the module's collection. Call it before any thread looks a text up.
void Initialize(HINSTANCE module) noexcept;
void Terminate() noexcept;

/// Before Initialize and after Terminate, a collection without texts.
SResCollection GetCollection() noexcept;

/// Sets the calling thread's resource locale while it lives. Outside any, that locale is the user's default.
class ThreadLocale {
public:
    explicit ThreadLocale(LCID locale) noexcept;
    ~ThreadLocale();

    ThreadLocale(const ThreadLocale&) = delete;
    ThreadLocale& operator=(const ThreadLocale&) = delete;

private:
    LCID previous_;
};

}  // namespace SResManager
}  // namespace tarnel::Ombrel201
