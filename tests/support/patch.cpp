/*
 * Walks the import table of a loaded module, DLL by DLL, to the slot that holds the address of a
 * named function, which a Patch can then exchange.
 */
#include "tests/support/patch.h"

#include <cstddef>

namespace tarnel::test {

void** FindImport(HMODULE module, std::string_view function) noexcept {
    char* const base = reinterpret_cast<char*>(module);
    const auto* headers =
        reinterpret_cast<IMAGE_NT_HEADERS*>(base + reinterpret_cast<IMAGE_DOS_HEADER*>(base)->e_lfanew);
    const DWORD directory = headers->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT].VirtualAddress;

    for (auto* library = reinterpret_cast<IMAGE_IMPORT_DESCRIPTOR*>(base + directory); library->Name; ++library) {
        auto** entry = reinterpret_cast<void**>(base + library->FirstThunk);
        // Two parallel arrays: OriginalFirstThunk still leads to the names, while the loader has
        // overwritten FirstThunk with addresses. Both advance together, also past imports by
        // ordinal.
        for (auto* name = reinterpret_cast<ULONGLONG*>(base + library->OriginalFirstThunk); *name; ++name, ++entry) {
            if (IMAGE_SNAP_BY_ORDINAL(*name)) continue;
            if (function == base + *name + offsetof(IMAGE_IMPORT_BY_NAME, Name)) return entry;
        }
    }
    return nullptr;
}

}  // namespace tarnel::test
