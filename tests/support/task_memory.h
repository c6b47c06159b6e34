// COM's task memory, from which every BSTR and SAFEARRAY comes too.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace tarnel::test {

/// Starts recording the blocks that any module allocates on any thread. Throws std::runtime_error when strings escape
/// the record, since every test would then pass unchecked.
void WatchTaskMemory();

/// A recorded block that is still allocated.
struct LiveBlock {
    std::size_t bytes = 0;
    /// Its text if it is laid out like a BSTR, else its size.
    std::string description;
};

/// The recorded blocks that are still allocated, which it forgets.
std::vector<LiveBlock> TakeLiveTaskMemoryBlocks();

/// Describes the recorded blocks that are still allocated, and forgets them.
std::vector<std::string> TakeLiveTaskMemory();

}  // namespace tarnel::test
