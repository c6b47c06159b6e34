#include <gtest/gtest.h>

#include "uvel_util/xplatlib/lybstr_x.h"
#include "uvel_util/xplatlib/lybstrformat_x.h"
#include "uvel_util/xplatlib/token_iterator.h"

namespace tarnel {
namespace {

TEST(LyBstr, CompareTakesNullForEmptyAndFoldsOnlyAToZ) {
    const std::tuple<const wchar_t*, const wchar_t*, bool, bool> cases[] = {
        {nullptr, nullptr, true, true}, {nullptr, L"", true, true},  {L"a", nullptr, false, false},
        {L"AZ", L"az", false, true},    {L"ab", L"a", false, false}, {L"\u00C9", L"\u00E9", false, false},
        {L"[", L"{", false, false},     {L"a\0b", L"a", true, true},
    };
    for (const auto& [a, b, exactly, ignoringCase] : cases) {
        EXPECT_EQ(LyBstr::Compare(a, b, LyBstr::caseSensitive), exactly) << a;
        EXPECT_EQ(LyBstr::Compare(b, a, LyBstr::caseInsensitive), ignoringCase) << a;
    }
}

TEST(LyBstr, CompareNoCaseOrdersBySmallLetters) {
    const std::wstring_view ascending[] = {L"", L"A", L"A_B", L"ab", L"B", L"\u00C9", L"\uFFFD"};
    for (size_t i = 1; i < std::size(ascending); ++i) {
        EXPECT_LT(LyBstr::CompareNoCase(ascending[i - 1], ascending[i]), 0) << i;
        EXPECT_GT(LyBstr::CompareNoCase(ascending[i], ascending[i - 1]), 0) << i;
    }
    EXPECT_EQ(LyBstr::CompareNoCase(L"Server Name", L"SERVER NAME"), 0);
}

TEST(LyBstr, ConcatSkipsNullsAndIsNeverNull) {
    const wchar_t* const none = nullptr;
    EXPECT_STREQ(LyBstr::Concat(L"a", none, Bstr(L"b"), Bstr(), std::wstring(L"c")).Get(), L"abc");
    EXPECT_STREQ(LyBstr::Concat(L"", none).Get(), L"");
}

TEST(LyBstr, SubstringIsNullOutsideTheText) {
    const std::tuple<int, int, const wchar_t*> cases[] = {
        {1, -1, L"bc"},  {1, 2, L"b"},    {0, 3, L"abc"},   {3, -1, nullptr},
        {0, 4, nullptr}, {2, 2, nullptr}, {-1, 2, nullptr}, {1, -2, nullptr},
    };
    for (const auto& [start, end, expected] : cases) {
        EXPECT_STREQ(LyBstr::Substring(L"abc", start, end).Get(), expected) << start << ' ' << end;
    }
    EXPECT_TRUE(LyBstr::Substring(TextOf(nullptr), 0).IsNull());
}

TEST(LyBstr, FindAndStartsWithBearAnyOffset) {
    EXPECT_EQ(LyBstr::Find(L"a[b]", L'[', -5), 1);
    EXPECT_EQ(LyBstr::Find(L"a[b]", L"b]", 2), 2);
    EXPECT_EQ(LyBstr::Find(L"a[b]", L'[', 2), -1);
    EXPECT_EQ(LyBstr::Find(L"a[b]", L'[', 5), -1);
    EXPECT_EQ(LyBstr::Find(L"a[b]", L"", 4), 4);
    EXPECT_EQ(LyBstr::Find(TextOf(nullptr), L""), -1);

    EXPECT_TRUE(LyBstr::StartsWith(L"abc", L"bc", 1));
    EXPECT_FALSE(LyBstr::StartsWith(L"ab", L"abc"));
    EXPECT_FALSE(LyBstr::StartsWith(L"ab", L"", 3));
    EXPECT_FALSE(LyBstr::StartsWith(L"ab", L"", -1));
    EXPECT_FALSE(LyBstr::StartsWith(TextOf(nullptr), L""));
}

TEST(LyBstrFormat, FillsOnlyPlaceholdersThatNameAnArgument) {
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"%3-%1-%1", L"%1-a-a"},
        {L"(%2)", L"()"},
        {L"%0 %4 %12 %f 100%", L"%0 %4 %12 %f 100%"},
        {L"%%1 %%%1", L"%1 %a"},
        {L"%18446744073709551617", L"%18446744073709551617"},
        {L"", L""},
    };
    for (const auto& [pattern, expected] : cases) {
        EXPECT_STREQ(LyBstrFormat(pattern).AddArg(L"a").AddArg(L"").AddArg(L"%1").Format().Get(), expected);
    }
}

/// Shows a separator as <=> and any other token as [a].
std::wstring Shown(TokenIterator tokens) {
    std::wstring shown;
    while (const auto token = tokens.NextToken()) {
        shown += token->isSeparator ? L'<' + token->text + L'>' : L'[' + token->text + L']';
    }
    return shown;
}

TEST(TokenIterator, SplitsOutsideQuotes) {
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"", L""},
        {L" a =1;b", L"[ a ]<=>[1]<;>[b]"},
        {L"=a==", L"<=>[a]<=><=>"},
        {LR"(a"b;c"d=2)", L"[ab;cd]<=>[2]"},
        {LR"(""=1)", L"[]<=>[1]"},
        {LR"("say ""hi""")", LR"([say "hi"])"},
        {LR"("open;end)", L"[open;end]"},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(Shown({text, {L"=", L";"}, kDoubleQuotes}), expected);
    }
    EXPECT_EQ(Shown({LR"("a,,b")", {L"", L",,", L","}}), LR"(["a]<,,>[b"])");
}

TEST(TokenIterator, QuoteDoublesTheQuotes) {
    EXPECT_EQ(TokenIterator::Quote(L""), LR"("")");
    EXPECT_EQ(TokenIterator::Quote(LR"(say "hi")"), LR"("say ""hi""")");
}

}  // namespace
}  // namespace tarnel
