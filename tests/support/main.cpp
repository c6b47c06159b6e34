#include <gtest/gtest.h>
#include <ole2.h>

#include <cstdio>

#include "tests/support/leak_check.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (FAILED(CoInitializeEx(nullptr, COINIT_MULTITHREADED))) return 1;
    testing::UnitTest::GetInstance()->listeners().Append(new tarnel::test::LeakCheck);
    const int result = RUN_ALL_TESTS();
    CoUninitialize();
    // Under Wine a program whose prefix's server stops exits with 0 whatever it had done: CTest passes a test program
    // only on this line (tests/CMakeLists.txt).
    if (result == 0) std::puts("Every test passed, and the program ran to its end.");
    return result;
}
