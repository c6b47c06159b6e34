// COM's task memory, from which every BSTR and SAFEARRAY comes too.
#pragma once

#include <string>
#include <vector>

namespace tarnel::test {

/// Starts recording the blocks that any module allocates on any thread. Throws std::runtime_error when strings escape
/// the record, since every test would then pass unchecked.
void WatchTaskMemory();

/// Describes the recorded blocks that are still allocated, and forgets them.
std::vector<std::string> TakeLiveTaskMemory();

}  // namespace tarnel::test
