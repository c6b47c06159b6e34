#include <gtest/gtest.h>
#include <ole2.h>

#include <cstdio>

#include "tests/support/closing_line.h"
#include "tests/support/leak_check.h"

namespace {

/// Wine's XML parser reports what it cannot read on the error stream of ucrtbase.dll, which holds the text until the
/// process ends unless it is flushed: it would follow the closing line.
void FlushThePlatformsStreams() {
    const HMODULE runtime = GetModuleHandleW(L"ucrtbase.dll");
    if (const auto flush = runtime ? tarnel::test::Export<int (*)()>(runtime, "_flushall") : nullptr) flush();
}

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (FAILED(CoInitializeEx(nullptr, COINIT_MULTITHREADED))) return 1;
    testing::UnitTest::GetInstance()->listeners().Append(new tarnel::test::LeakCheck);
    const int result = RUN_ALL_TESTS();
    CoUninitialize();
    // A filter that matches nothing, which GTEST_FILTER can give every program of a run, would pass a program that
    // tested nothing.
    if (testing::UnitTest::GetInstance()->test_to_run_count() == 0) {
        std::printf("No test matches the filter \"%s\".\n", GTEST_FLAG_GET(filter).c_str());
        return 1;
    }
    FlushThePlatformsStreams();
    if (result == 0) std::puts(tarnel::test::kClosingLine);
    return result;
}
