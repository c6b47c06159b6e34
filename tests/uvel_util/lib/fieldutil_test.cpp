#include "uvel_util/lib/fieldutil.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace tarnel::FieldUtil {
namespace {

constexpr VARTYPE kByteArray = VT_ARRAY | VT_UI1;

/// Each answer that `question` gives for the value types -1 to 255 other than `usual`, with the types that get it.
template <class Answer>
std::map<Answer, std::set<int>> UnusualAnswers(Answer (*question)(ZtFieldValueTypeEnum) noexcept, Answer usual) {
    std::map<Answer, std::set<int>> answers;
    for (int type = -1; type <= 255; ++type)
        answers[question(static_cast<ZtFieldValueTypeEnum>(type))].insert(type);
    answers.erase(usual);
    return answers;
}

TEST(FieldUtil, ClassifiesValueTypes) {
    EXPECT_EQ(UnusualAnswers(IsNumericValueType, false)[true], (std::set{0, 1, 2, 3, 4, 5, 6, 7, 16, 17, 18}));
    EXPECT_EQ(UnusualAnswers(IsDateTimeValueType, false)[true], (std::set{9, 10, 15}));
}

TEST(FieldUtil, KnowsDefaultLengths) {
    const std::map<long, std::set<int>> expected{
        {1, {0, 1}}, {2, {2, 3, 8}}, {4, {4, 5, 9, 10}}, {8, {6, 7, 15, 16, 17, 18}}, {512, {11}}};
    EXPECT_EQ(UnusualAnswers(GetDefaultFieldLength, 0L), expected);
}

TEST(FieldUtil, TranslatesValueTypesToVariantTypes) {
    const std::map<VARTYPE, std::set<int>> expected{{VT_I1, {0}},
                                                    {VT_UI1, {1}},
                                                    {VT_I2, {2}},
                                                    {VT_UI2, {3}},
                                                    {VT_I4, {4}},
                                                    {VT_UI4, {5}},
                                                    {VT_R8, {6, 7}},
                                                    {VT_BOOL, {8}},
                                                    {VT_DATE, {9, 10, 15}},
                                                    {VT_BSTR, {11, 12, 13}},
                                                    {VT_DECIMAL, {16, 17, 18}},
                                                    {kByteArray, {14, 20, 21, 22}}};
    EXPECT_EQ(UnusualAnswers<VARTYPE>(FieldValueTypeToVarType, VT_ERROR), expected);
}

TEST(FieldUtil, TranslatesVariantTypesToValueTypes) {
    const std::map<int, int> expected{{VT_I1, 0},    {VT_UI1, 1},      {VT_I2, 2},    {VT_UI2, 3},     {VT_I4, 4},
                                      {VT_UI4, 5},   {VT_R4, 6},       {VT_R8, 6},    {VT_CY, 7},      {VT_BOOL, 8},
                                      {VT_BSTR, 11}, {kByteArray, 14}, {VT_DATE, 15}, {VT_DECIMAL, 16}};
    std::map<int, int> known;
    for (int varType = 0; varType <= 0xFFFF; ++varType) {
        const auto type = VarTypeToFieldValueType(static_cast<VARTYPE>(varType));
        if (type != ztFieldValueTypeUnknownField) known[varType] = type;
    }
    EXPECT_EQ(known, expected);
}

}  // namespace
}  // namespace tarnel::FieldUtil
