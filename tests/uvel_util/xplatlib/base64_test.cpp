#include "uvel_util/xplatlib/base64.h"

#include <gtest/gtest.h>

namespace tarnel {
namespace {

std::vector<BYTE> BytesOf(std::string_view text) {
    return {text.begin(), text.end()};
}

TEST(Base64, ConvertsBothWays) {
    const std::pair<std::string_view, std::wstring_view> cases[] = {
        {"", L""},        {"f", L"Zg=="},          {"fo", L"Zm8="},
        {"foo", L"Zm9v"}, {"foobar", L"Zm9vYmFy"}, {{"\xFB\xFF\xFE\0\x80", 5}, L"+//+AIA="},
    };
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(Base64Encode(BytesOf(bytes)), text);
        EXPECT_EQ(Base64Decode(text), BytesOf(bytes));
    }
    EXPECT_EQ(Base64Decode(L" Zm9v\r\n\tYg= = "), BytesOf("foob"));
}

TEST(Base64, RefusesAnythingElse) {
    for (const wchar_t* text :
         {L"=", L"====", L"Z", L"Z===", L"Zg", L"Zg=", L"Zm8==", L"Zm9v=", L"Zg==Zg==", L"Zm-v", L"Zm9\u0176"}) {
        EXPECT_EQ(Base64Decode(text), std::nullopt) << text;
    }
}

}  // namespace
}  // namespace tarnel
