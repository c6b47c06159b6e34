// The tests that tests/tools/test_ends runs under CTest, each alone: one that passes, one that fails, and one that
// waits for the check to stop the prefix's server under it.
#include <windows.h>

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

}  // namespace
}  // namespace tarnel::test
