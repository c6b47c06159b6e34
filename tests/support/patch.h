#pragma once

#include <windows.h>

#include <string_view>
#include <utility>

namespace tarnel::test {

/// The entry of the module's import table through which it calls a function; null when it imports none of that name.
void** FindImport(HMODULE module, std::string_view function) noexcept;

/// Redirects one entry of a read-only table of functions, such as an import table, for as long as it lives.
class Patch {
public:
    template <class Function>
    Patch(void** entry, Function* replacement)
        : entry_(entry), original_(Exchange(reinterpret_cast<void*>(replacement))) {}

    Patch(const Patch&) = delete;
    Patch& operator=(const Patch&) = delete;

    ~Patch() { Exchange(original_); }

    template <class Function>
    Function* Original() const noexcept {
        return reinterpret_cast<Function*>(original_);
    }

private:
    void* Exchange(void* function) const noexcept {
        DWORD protection = 0;
        VirtualProtect(entry_, sizeof *entry_, PAGE_READWRITE, &protection);
        void* previous = std::exchange(*entry_, function);
        VirtualProtect(entry_, sizeof *entry_, protection, &protection);
        return previous;
    }

    void** entry_;
    void* original_;
};

}  // namespace tarnel::test
