#include "uvel_util/lib/first_equal.h"

#include <gtest/gtest.h>

#include <vector>

namespace tarnel::FieldUtil {
namespace {

/// The entries of `key`, in their order.
std::vector<long> EntriesOf(const KeyTable& table, std::uint64_t key) {
    std::vector<long> entries;
    for (long entry = table.First(key); entry >= 0; entry = table.Next(entry)) {
        entries.push_back(entry);
    }
    return entries;
}

TEST(KeyTable, KeepsTheEntriesOfEachKeyInTheirOrderThroughEveryGrowth) {
    // Keys that differ only in their high bits, in their low bits, and zero, so that they share slots.
    constexpr long kEntries = 5'000;
    const auto keyOf = [](long entry) -> std::uint64_t {
        switch (entry % 4) {
        case 0: return 0;
        case 1: return std::uint64_t(entry % 97) << 40;
        case 2: return std::uint64_t(entry % 89);
        default: return ~std::uint64_t(entry % 83);
        }
    };
    KeyTable table;
    for (long entry = 0; entry < kEntries; ++entry) {
        ASSERT_TRUE(table.Enter(keyOf(entry), entry));
    }
    for (long entry = 0; entry < kEntries; ++entry) {
        std::vector<long> expected;
        for (long other = 0; other < kEntries; ++other) {
            if (keyOf(other) == keyOf(entry)) expected.push_back(other);
        }
        ASSERT_EQ(EntriesOf(table, keyOf(entry)), expected) << "key of entry " << entry;
    }
    EXPECT_EQ(table.First(12345), -1);
}

TEST(KeyTable, KeepsOnlyTheFirstEntryOfAKeyWhenAsked) {
    KeyTable table;
    EXPECT_TRUE(table.Enter(7, 0, true));
    EXPECT_FALSE(table.Enter(7, 1, true));
    EXPECT_TRUE(table.Enter(8, 2, true));
    EXPECT_EQ(EntriesOf(table, 7), std::vector<long>{0});
    EXPECT_EQ(EntriesOf(table, 8), std::vector<long>{2});
}

}  // namespace
}  // namespace tarnel::FieldUtil
