#include "uvel_util/lib/formula_text.h"

#include <gtest/gtest.h>

namespace tarnel {
namespace {

TEST(FormulaTextEquals, OverlooksCarriageReturnsAndNothingElse) {
    const struct {
        const wchar_t* a;
        const wchar_t* b;
        bool equal;
    } cases[] = {
        {L"a\r\nb", L"a\nb", true}, {L"\r\ra\r", L"a", true}, {nullptr, nullptr, true},
        {nullptr, L"", true},       {nullptr, L"\r", true},   {L"a\r\n", L"a", false},
        {L"a b", L"ab", false},     {L"a", L"A", false},      {nullptr, L"a", false},
    };
    for (const auto& [a, b, equal] : cases) {
        EXPECT_EQ(FormulaTextEquals(a, b), equal) << a << " and " << b;
        EXPECT_EQ(FormulaTextEquals(b, a), equal) << b << " and " << a;
    }
}

}  // namespace
}  // namespace tarnel
