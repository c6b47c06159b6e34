#include "platform/ombrel/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace tarnel::Ombrel201 {
namespace {

using Limits = std::numeric_limits<double>;

TEST(NumberText, RealsHaveFifteenDigitsAndNoTrailingZeros) {
    const std::pair<double, const wchar_t*> cases[] = {
        {2.5, L"2.5"},
        {3, L"3"},
        {1200, L"1200"},
        {-0.0, L"0"},
        {0.1 + 0.2, L"0.3"},
        {-2.0 / 3, L"-0.666666666666667"},
        {999999999999999, L"999999999999999"},
        {1.5e20, L"1.5E+20"},
        {1e-300, L"1E-300"},
        {Limits::infinity(), L"INF"},
        {-Limits::infinity(), L"-INF"},
        {Limits::quiet_NaN(), L"NaN"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(NeutralString::FromNumber(value), text);
    }
}

TEST(NumberText, TheExtremesReadBack) {
    for (const double value : {Limits::max(), Limits::lowest(), Limits::min(), Limits::denorm_min(), 0.1 + 0.2}) {
        double read = 0;
        EXPECT_EQ(NeutralString::ToNumber(NeutralString::FromNumber(value), read), S_OK) << value;
        EXPECT_NEAR(read / value, 1, 1e-14);
        EXPECT_EQ(NeutralString::ToNumber(NeutralString::FromNumber(value, 17), read), S_OK) << value;
        EXPECT_EQ(read, value);
    }

    double read = 0;
    EXPECT_EQ(NeutralString::ToNumber(L"-INF", read), S_OK);
    EXPECT_EQ(read, -Limits::infinity());
    EXPECT_EQ(NeutralString::ToNumber(L"NaN", read), S_OK);
    EXPECT_TRUE(std::isnan(read));
}

TEST(NumberText, OnlyAWholeTextIsANumber) {
    constexpr long long kUntouched = 99;
    const std::tuple<const wchar_t*, HRESULT, long long> cases[] = {
        {L"-12", S_OK, -12},
        {L" +7\r\n", S_OK, 7},
        {L"0000000000000000000000000000000000000005", S_OK, 5},
        {L"", E_FAIL, kUntouched},
        {L"+-1", E_FAIL, kUntouched},
        {L"2.5", E_FAIL, kUntouched},
        {L"1 2", E_FAIL, kUntouched},
        {L"\x0131", E_FAIL, kUntouched},  // Its low byte is a digit.
        {L"9223372036854775808", DISP_E_OVERFLOW, kUntouched},
    };
    for (const auto& [text, result, expected] : cases) {
        long long value = kUntouched;
        EXPECT_EQ(NeutralString::ToNumber(text, value), result) << text;
        EXPECT_EQ(value, expected) << text;
    }
}

TEST(NumberText, ALocaleBringsItsOwnSeparator) {
    constexpr LCID kGerman = 1031;
    constexpr LCID kUnknown = 0x7BCD;
    EXPECT_EQ(SStringConvByLocale::ToString(-1234.5, kGerman), L"-1234,5");
    EXPECT_EQ(SStringConvByLocale::ToString(-1234.5, kUnknown), L"-1234.5");

    double real = 0;
    EXPECT_EQ(SStringConvByLocale::FromString(L"-1234,5", kGerman, real), S_OK);
    EXPECT_EQ(real, -1234.5);
    long long integer = 0;
    EXPECT_EQ(SStringConvByLocale::FromString(L"1.234", kGerman, integer), S_OK);
    EXPECT_EQ(integer, 1234);
    EXPECT_EQ(SStringConvByLocale::FromString(L"1,5", kGerman, integer), E_FAIL);
    EXPECT_EQ(SStringConvByLocale::FromString(L"x", kGerman, integer), E_FAIL);
}

}  // namespace
}  // namespace tarnel::Ombrel201
