// A program that hangs, and starts a child that hangs too: what the build's Wine runner has to stop, with the
// services of its prefix. With `child` it only hangs; with `return` it ends at once, which only starts Wine.
#include <windows.h>

#include <cstdio>
#include <string>
#include <string_view>

namespace {

[[noreturn]] void Hang() {
    for (;;) {
        Sleep(INFINITE);
    }
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    const std::wstring_view mode = argc == 2 ? argv[1] : L"";
    if (mode == L"return") return 0;
    if (mode == L"child") Hang();

    std::wstring command = L"\"" + std::wstring(argv[0]) + L"\" child";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process)) {
        return 1;
    }
    std::puts("hanging");
    std::fflush(stdout);
    Hang();
}
