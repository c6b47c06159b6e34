#include <gtest/gtest.h>
#include <ole2.h>

#include "tests/support/leak_check.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (FAILED(CoInitializeEx(nullptr, COINIT_MULTITHREADED))) return 1;
    testing::UnitTest::GetInstance()->listeners().Append(new tarnel::test::LeakCheck);
    const int result = RUN_ALL_TESTS();
    CoUninitialize();
    return result;
}
