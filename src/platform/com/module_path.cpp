#include "platform/com/module_path.h"

// The linker's name for the start of the image, which is what an instance handle points to.
extern "C" IMAGE_DOS_HEADER __ImageBase;

namespace tarnel::com {

HINSTANCE ModuleInstance() noexcept {
    return reinterpret_cast<HINSTANCE>(&__ImageBase);
}

std::wstring ModulePath() {
    for (std::wstring path(MAX_PATH, L'\0');; path.resize(path.size() * 2)) {
        const DWORD length = GetModuleFileNameW(ModuleInstance(), path.data(), static_cast<DWORD>(path.size()));
        if (length < path.size()) return path.substr(0, length);
    }
}

}  // namespace tarnel::com
