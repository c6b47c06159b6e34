// The line that a test program's main prints last when every test passed: CTest passes the program on it alone, as the
// last line of its output (tests/CMakeLists.txt), since under Wine a program whose prefix's server stops exits with 0
// whatever it had done.
#pragma once

namespace tarnel::test {

inline constexpr const char* kClosingLine = "Every test passed, and the program ran to its end.";

}  // namespace tarnel::test
