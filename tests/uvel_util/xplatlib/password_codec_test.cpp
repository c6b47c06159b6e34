#include "uvel_util/xplatlib/password_codec.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tarnel::EncryptPasswordCodec {
namespace {

TEST(PasswordCodec, EveryLengthAndByteComesBack) {
    EXPECT_EQ(Encode(""), "");
    EXPECT_EQ(Decode(""), "");

    std::string bytes;
    for (int byte = 0; byte < 256; ++byte) {
        bytes += static_cast<char>(byte);
        const std::string text = Encode(bytes);
        ASSERT_EQ(text.size(), 5 + 4 * ((bytes.size() + 2) / 3));
        ASSERT_TRUE(std::ranges::all_of(text, [](char character) { return character > ' ' && character <= '~'; }));
        ASSERT_EQ(Decode(text), bytes);
    }
}

TEST(PasswordCodec, ReadsStoredTextsOfEveryForm) {
    EXPECT_EQ(Encode("secret"), "#???E{VBAocjC");
    EXPECT_EQ(Decode("???E``{FCd}s"), "secret");
    EXPECT_EQ(Decode("\x86\x1F\x07\x12\x5F\xB4"), "secret");
}

TEST(PasswordCodec, ADamagedTextIsReadAsTheOldestForm) {
    const std::string text = Encode("secret");
    for (const std::string& damaged :
         {text + "????", text.substr(0, 12) + '!', text.substr(0, 3), std::string("~~~~")}) {
        EXPECT_EQ(Decode(damaged).size(), damaged.size()) << damaged;
    }
}

TEST(PasswordCodec, KeepsCharactersOfAnyScript) {
    const std::wstring password = L"p\u00E4ss \u5BC6\u7801 \U0001F511";
    EXPECT_EQ(Unscramble(Scramble(password)), password);
    EXPECT_EQ(Scramble(L""), L"");
}

}  // namespace
}  // namespace tarnel::EncryptPasswordCodec
