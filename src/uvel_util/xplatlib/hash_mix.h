// Mixing the parts of a hash one word at a time, for hashes that stay within a process.
#pragma once

#include <bit>
#include <cstdint>

namespace tarnel {

/// `hash` with `part` mixed in: one rotation, one exclusive or and one multiplication.
constexpr std::uint64_t MixHash(std::uint64_t hash, std::uint64_t part) noexcept {
    return (std::rotl(hash, 23) ^ part) * 0x9E3779B97F4A7C15ULL;
}

}  // namespace tarnel
