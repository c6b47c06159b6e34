// The tests that tests/tools/test_ends runs under CTest, each alone: one that passes, one that fails, one that waits
// for the check to stop the prefix's server under it, and one that passes but makes its program fail at its exit.
#include <windows.h>

#include <cstdio>
#include <cstdlib>

#include <gtest/gtest.h>

namespace tarnel::test {
namespace {

TEST(Waiting, Passes) {}

TEST(Waiting, Fails) {
    ADD_FAILURE() << "as it should";
}

TEST(Waiting, UntilTheServerStops) {
    const HANDLE mark = CreateFileW(L"waiting", GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    ASSERT_NE(mark, INVALID_HANDLE_VALUE);
    CloseHandle(mark);
    Sleep(60'000);
}

TEST(Waiting, FailsAfterItsEnd) {
    // After main has printed its last line, as a static destructor or the library's unloading could fail.
    std::atexit([] {
        std::fflush(stdout);
        std::_Exit(3);
    });
}

}  // namespace
}  // namespace tarnel::test
