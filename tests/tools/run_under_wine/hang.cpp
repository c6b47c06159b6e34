// A program for the build's Wine runner to stop, in one of these ways:
//   hang                  starts a child that hangs, and hangs;
//   hang child            only hangs;
//   hang leave [<flag>]   starts a child that hangs, and ends: with a flag, the child runs in a session of its own;
//   hang wait <file>      makes the file, for a test to stop the prefix's server, and hangs;
//   hang return           ends at once, which only starts Wine.
// The flags are detached, console, windowless and group. Each run says what it does on its last line of output.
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

void Say(const char* what) {
    std::puts(what);
    std::fflush(stdout);
}

/// The creation flag by its name, -1 for a name that is none of them.
DWORD CreationFlag(std::wstring_view name) {
    if (name.empty()) return 0;
    if (name == L"detached") return DETACHED_PROCESS;
    if (name == L"console") return CREATE_NEW_CONSOLE;
    if (name == L"windowless") return CREATE_NO_WINDOW;
    if (name == L"group") return CREATE_NEW_PROCESS_GROUP;
    return static_cast<DWORD>(-1);
}

bool StartChild(const wchar_t* self, DWORD flags) {
    std::wstring command = L"\"" + std::wstring(self) + L"\" child";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, flags, nullptr, nullptr, &startup,
                        &process)) {
        return false;
    }
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return true;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    const std::wstring_view mode = argc >= 2 ? argv[1] : L"";
    if (mode == L"return") {
        Say("returned");
        return 0;
    }
    if (mode == L"child") Hang();
    if (mode == L"wait" && argc == 3) {
        const HANDLE file = CreateFileW(argv[2], GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
        if (file == INVALID_HANDLE_VALUE) return 1;
        CloseHandle(file);
        Say("waiting");
        Hang();
    }
    const DWORD flags = mode == L"leave" && argc == 3 ? CreationFlag(argv[2]) : 0;
    if (flags == static_cast<DWORD>(-1) || !StartChild(argv[0], flags)) return 1;
    if (mode == L"leave") {
        Say("left a child");
        return 0;
    }
    Say("hanging");
    Hang();
}
