#include <gtest/gtest.h>

#include "xml_util/enum_tag_maps.h"

namespace tarnel {
namespace {

TEST(EnumTags, FallBackOnTheDefaultOfTheMapOrElseOfTheCaller) {
    EXPECT_EQ(kDateConditionTags.TagToValue(L"Monthly", 9), 4);
    EXPECT_EQ(kDateConditionTags.TagToValue(L"monthly", 9), 9);
    EXPECT_EQ(kFormulaSyntaxTags.TagToValue(L"SQL", 1), -1);
    EXPECT_EQ(kDirectoryItemTypeTags.TagToValue(L"server", 9), 0);

    EXPECT_TRUE(kSortDirectionTags.ValueToTag(3).empty());
    EXPECT_TRUE(kDirectoryItemTypeTags.ValueToTag(3) == L"Unknown");
    EXPECT_TRUE(kDirectoryItemTypeTags.ValueToTag(0x7FFFFFFF) == L"All");
}

TEST(EnumTags, ListFlagsInAscendingOrderAndPassOverWhatTheyDoNotKnow) {
    EXPECT_EQ(kFormulaFieldOptionsTags.FlagsToTags(0x405), L"HasSideEffects, DependsOnSummaryField");
    EXPECT_EQ(kFormulaFieldOptionsTags.FlagsToTags(0), L"");
    EXPECT_EQ(kParameterFieldUsageTags.FlagsToTags(8), L"Unknown");

    EXPECT_EQ(kFormulaFieldOptionsTags.TagsToFlags(L" DependsOnSummaryField\t,,Other, HasSideEffects "), 5);
    EXPECT_EQ(kFormulaFieldOptionsTags.TagsToFlags(L"hassideeffects"), 0);
    EXPECT_EQ(kParameterFieldUsageTags.TagsToFlags(L"Unknown"), 0);
}

}  // namespace
}  // namespace tarnel
