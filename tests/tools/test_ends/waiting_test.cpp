// The tests that tests/tools/test_ends runs under CTest, each alone: one that passes, one that fails, one that waits
// for the check to stop the prefix's server under it, one that passes but makes its program fail at its exit, and two
// that print the program's closing line themselves, then go on and are cut short.
#include <windows.h>

#include <cstdio>
#include <cstdlib>

#include <gtest/gtest.h>

#include "tests/support/closing_line.h"

namespace tarnel::test {
namespace {

/// Makes a file in the working directory, for the check to stop the prefix's server, and waits for that.
void WaitForTheServerToStop() {
    const HANDLE mark = CreateFileW(L"waiting", GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    ASSERT_NE(mark, INVALID_HANDLE_VALUE);
    CloseHandle(mark);
    Sleep(60'000);
}

/// Prints the closing line as main would, and a line after it.
void ClaimTheEnd() {
    std::puts(kClosingLine);
    std::puts("and goes on");
    std::fflush(stdout);
}

TEST(Waiting, Passes) {}

TEST(Waiting, Fails) {
    ADD_FAILURE() << "as it should";
}

TEST(Waiting, UntilTheServerStops) {
    WaitForTheServerToStop();
}

TEST(Waiting, FailsAfterItsEnd) {
    // After main has printed its last line, as a static destructor or the library's unloading could fail.
    std::atexit([] {
        std::fflush(stdout);
        std::_Exit(3);
    });
}

TEST(Waiting, ClaimsItsEndThenExits) {
    ClaimTheEnd();
    std::_Exit(0);
}

TEST(Waiting, ClaimsItsEndUntilTheServerStops) {
    ClaimTheEnd();
    WaitForTheServerToStop();
}

}  // namespace
}  // namespace tarnel::test
