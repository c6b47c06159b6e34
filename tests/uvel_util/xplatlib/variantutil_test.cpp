#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "platform/com/module_path.h"
#include "platform/ombrel/res_manager.h"
#include "resources/string_ids.h"
#include "tests/support/patch.h"
#include "tests/support/testing.h"
#include "uvel_util/xplatlib/ly_resource_x.h"
#include "uvel_util/xplatlib/variantutil_x.h"

namespace tarnel::VariantUtil {
namespace {

constexpr LCID kGerman = 1031;
constexpr LCID kEnglish = 1033;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

/// A value of the type with these bits.
template <class Bits>
Variant Of(VARTYPE type, Bits bits) {
    Variant value = Variant::Zeroed(type);
    std::memcpy(&value.llVal, &bits, sizeof(Bits));
    return value;
}

Variant Decimal(long long digits, BYTE scale) {
    Variant value;
    VarDecFromI8(digits, &value.decVal);
    value.decVal.scale = scale;
    value.vt = VT_DECIMAL;
    return value;
}

Variant Bytes(std::string_view content) {
    SAFEARRAY* const array = SafeArrayCreateVector(VT_UI1, 0, static_cast<ULONG>(content.size()));
    content.copy(static_cast<char*>(array->pvData), content.size());
    return Of(VT_ARRAY | VT_UI1, array);
}

/// Starts the string table as the module does.
class WithStrings : public testing::Test {
protected:
    WithStrings() {
        Ombrel201::SResManager::Initialize(com::ModuleInstance());
        SetBooleanStringIds(IDS_TRUE, IDS_FALSE);
    }
    ~WithStrings() override { Ombrel201::SResManager::Terminate(); }
};

TEST_F(WithStrings, EveryLocaleFallsBackToTheModulesTable) {
    for (const LCID locale : {0U, 1024U, 1033U, 1041U, 4105U, 0x7BCDU}) {
        EXPECT_STREQ(LyError::LoadResourceString(locale, 174).Get(), L"GroupName ( %1)") << locale;
    }
    EXPECT_STREQ(LyError::LoadResourceString(101).Get(), L"Others");
    EXPECT_EQ(LyError::LoadResourceText(kEnglish, 176), L"%f is not null");
    EXPECT_EQ(LyError::LoadResourceText(kEnglish, 64321), L"9, 0, 0, 0");
    for (const UINT missing : {103U, 500U, 0x100000U + 101}) {
        EXPECT_TRUE(LyError::LoadResourceString(kEnglish, missing).IsNull()) << missing;
    }
}

TEST(VariantUtil, ComparesByValue) {
    const std::tuple<Variant, Variant, bool> cases[] = {
        {Variant(), Variant(), true},
        {Variant(), Variant::Zeroed(VT_NULL), false},
        {Of(VT_I2, 7), Variant(7.0), true},
        {Of(VT_I1, -1), Of(VT_UI1, -1), false},
        {Of(VT_I2, 0x10007), Of(VT_I2, 0x20007), true},  // Bytes beyond the type do not count.
        {Variant(-1L), Variant(true), false},
        {Variant(5L), Variant(L"5"), false},
        {Of(VT_BOOL, 1), Variant(true), false},
        {Variant(0.0), Variant(-0.0), true},
        {Variant(kNaN), Variant(kNaN), false},
        {Variant(Bstr()), Variant(Bstr()), true},
        {Variant(Bstr()), Variant(L""), false},
        {Variant(L"abc"), Variant(L"abc"), true},
        {Variant(L"abc"), Variant(L"ABC"), false},
        {Of(VT_I8, 1LL << 40), Of(VT_I8, 1LL << 40), true},
        {Of(VT_UI8, 1LL << 40), Of(VT_UI8, 1LL << 41), false},
        {Decimal(10, 1), Decimal(10, 1), true},
        {Decimal(10, 1), Decimal(1, 0), false},  // Decimals are equal only bit for bit: 1.0 and 1 differ.
        {Decimal(11, 1), Decimal(1, 0), false},
        {Decimal(25, 1), Variant(2.5), true},
        {Bytes("abc"), Bytes("abc"), true},
        {Bytes("abc"), Bytes("abd"), false},
        {Bytes("abc"), Bytes("ab"), false},
        {Variant::FromUnknown(nullptr), Variant::FromDispatch(nullptr), true},
    };
    for (int row = 0; const auto& [a, b, equal] : cases) {
        SCOPED_TRACE(row++);
        EXPECT_EQ(CompareVariants(a, b), equal);
        EXPECT_EQ(CompareVariants(b, a), equal);
    }
}

// A search compares only values whose hashes agree, so values that compare equal must hash alike, across types too.
TEST(VariantUtil, HashesAlikeTheValuesThatItFindsEqual) {
    using namespace std::string_view_literals;
    Variant four(4L);
    Variant negativeZero = Decimal(0, 0);
    negativeZero.decVal.sign = DECIMAL_NEG;
    const Variant values[] = {
        Variant(),
        Variant::Zeroed(VT_NULL),
        Of(VT_I1, -1),
        Of(VT_UI1, -1),
        Of(VT_UI1, 7),
        Of(VT_I2, 7),
        Of(VT_I2, 0x10007),
        Variant(7L),
        Variant(7.0),
        Of(VT_R4, 7),
        Decimal(70, 1),
        Decimal(7, 0),
        Variant(2.5),
        Decimal(25, 1),
        Variant(0.0),
        Variant(-0.0),
        negativeZero,
        Variant(kNaN),
        Variant(true),
        Of(VT_BOOL, 1),
        Variant(L"5"),
        Variant(5L),
        Variant(Bstr()),
        Variant(L""),
        Variant(L"abc"),
        Variant(L"ABC"),
        Variant(Bstr(L"abc\0d"sv)),
        Of(VT_I8, 1LL << 40),
        Of(VT_I8, 1LL << 41),
        Of(VT_UI8, 1LL << 40),
        Of(VT_CY, 70000),
        Of(VT_DATE, 7),
        Bytes("abc"),
        Bytes("abd"),
        Variant::FromUnknown(nullptr),
        Variant::FromDispatch(nullptr),
        Of(VT_BYREF | VT_I4, &four.lVal),
        Variant(4.0),
    };
    for (const Variant& a : values) {
        for (const Variant& b : values) {
            if (!CompareVariants(a, b)) continue;
            EXPECT_EQ(HashOfVariant(a), HashOfVariant(b))
                << testing::PrintToString(a) << " equals " << testing::PrintToString(b);
        }
    }
    // And it tells values apart, or every value would be compared with every other.
    const std::pair<Variant, Variant> apart[] = {
        {Variant(1L), Variant(2L)},
        {Variant(L"abc"), Variant(L"ABC")},
        {Variant(Bstr()), Variant(L"")},
        {Variant(), Variant::Zeroed(VT_NULL)},
        {Variant(5L), Variant(L"5")},
        {Bytes("abc"), Bytes("abd")},
        {Of(VT_I8, 1LL << 40), Of(VT_I8, 1LL << 41)},
        {Variant(true), Of(VT_BOOL, 1)},
    };
    for (const auto& [a, b] : apart) {
        EXPECT_NE(HashOfVariant(a), HashOfVariant(b))
            << testing::PrintToString(a) << " and " << testing::PrintToString(b);
    }
}

// A failing comparison of the tests prints both values, which must then differ too.
TEST(VariantUtil, TheTestsPrintDoublesThatDifferDifferently) {
    const Variant tenth(0.1);
    const Variant next(std::nextafter(0.1, 1.0));
    EXPECT_EQ(testing::PrintToString(tenth), "VARIANT of type 5: 0.10000000000000001");
    EXPECT_EQ(testing::PrintToString(next), "VARIANT of type 5: 0.10000000000000002");
    EXPECT_EQ(testing::PrintToString(test::VariantOf(VT_R4, L"0.1")), "VARIANT of type 4: 0.10000000149011612");
}

// A text that the library hands out is compared with a wide literal, which a failure shows as text, not as an address.
TEST(VariantUtil, TheTestsPrintTheWideTextThatAStringIsComparedWith) {
    static const wchar_t expected[] = L"expected";
    EXPECT_NONFATAL_FAILURE(EXPECT_EQ(Bstr(L"held"), expected), R"(Which is: L"expected")");
}

TEST(VariantUtil, ForeignObjectsCompareByIdentity) {
    ComPtr<ICreateErrorInfo> one;
    ComPtr<ICreateErrorInfo> other;
    ASSERT_EQ(CreateErrorInfo(one.Put()), S_OK);
    ASSERT_EQ(CreateErrorInfo(other.Put()), S_OK);
    const Variant value = Variant::FromUnknown(one);
    EXPECT_TRUE(CompareVariants(value, Variant::FromUnknown(QueryAs<IErrorInfo>(one))));
    EXPECT_FALSE(CompareVariants(value, Variant::FromUnknown(other)));

    ComPtr<IErrorInfo> answer;
    EXPECT_TRUE(QueryInterfaceFromVariant(value, answer) && answer);
    EXPECT_TRUE(QueryInterfaceFromVariant(Variant::FromUnknown(nullptr), answer) && !answer);
    EXPECT_FALSE(QueryInterfaceFromVariant(Variant(1L), answer));
    ComPtr<IDispatch> lacking;
    EXPECT_FALSE(QueryInterfaceFromVariant(value, lacking));
}

TEST(VariantUtil, FollowsReferences) {
    for (Variant value : {Variant(3L), Variant(L"text"), Decimal(-15, 1), Of(VT_I8, 1LL << 40), Bytes("abc")}) {
        SCOPED_TRACE(value.vt);
        void* const member = value.vt == VT_DECIMAL ? static_cast<void*>(&value.decVal) : &value.llVal;
        Variant reference = Of(VT_BYREF | value.vt, member);
        EXPECT_EQ(DereferenceVariant(reference).vt, value.vt);
        EXPECT_TRUE(CompareVariants(reference, value));
        EXPECT_TRUE(CompareVariants(Of(VT_BYREF | VT_VARIANT, &reference), value));
    }
    EXPECT_EQ(DereferenceVariant(Variant::Zeroed(VT_BYREF | VT_I4)).vt, VT_EMPTY);
    EXPECT_EQ(DereferenceVariant(Variant::Zeroed(VT_BYREF | VT_VARIANT)).vt, VT_EMPTY);
}

TEST(VariantUtil, GetLongCutsFractionsAndRefusesWhatDoesNotFit) {
    constexpr long kUntouched = 99;
    const std::tuple<Variant, HRESULT, long> cases[] = {
        {Variant(-2.9), S_OK, -2},
        {Variant(2147483647.9), S_OK, 2147483647},
        {Of(VT_UI4, 0xFFFFFFFF), S_OK, -1},
        {Variant(true), S_OK, -1},
        {Variant::Zeroed(VT_NULL), S_OK, 0},
        {Variant(L"12"), S_OK, 12},
        {Variant(L"twelve"), E_FAIL, kUntouched},
        {Variant(Bstr()), E_POINTER, kUntouched},
        {Variant(3e10), DISP_E_OVERFLOW, kUntouched},
        {Variant(kNaN), DISP_E_OVERFLOW, kUntouched},
        {Variant(L"2147483648"), E_FAIL, kUntouched},  // A text out of range is one that does not convert.
        {Variant::FromDate(1), DISP_E_TYPEMISMATCH, kUntouched},
    };
    for (int row = 0; const auto& [value, result, expected] : cases) {
        SCOPED_TRACE(row++);
        long number = kUntouched;
        EXPECT_EQ(GetLong(value, number), result);
        EXPECT_EQ(number, expected);
    }

    double real = 0;
    EXPECT_EQ(GetDouble(Of(VT_UI4, 0xFFFFFFFF), real), S_OK);
    EXPECT_EQ(real, 4294967295.0);
}

TEST(VariantUtil, EveryNumberButZeroIsTrue) {
    const std::pair<Variant, bool> cases[] = {
        {Variant(65536L), true}, {Variant(-0.7), true},   {Variant(L"Yes"), true},  {Variant(L"0.5"), true},
        {Variant(), false},      {Variant(L"NO"), false}, {Variant(L"0.0"), false},
    };
    for (int row = 0; const auto& [value, expected] : cases) {
        SCOPED_TRACE(row++);
        VARIANT_BOOL truth = 1;
        EXPECT_EQ(GetBool(value, truth), S_OK);
        EXPECT_EQ(truth, ToVariantBool(expected));
    }
}

TEST_F(WithStrings, ValuesHaveANeutralAndALocalizedText) {
    const std::tuple<Variant, const wchar_t*, const wchar_t*> cases[] = {
        {Of(VT_I1, -5), L"-5", L"-5"},
        {Of(VT_UINT, -1), L"4294967295", L"4294967295"},
        {Of(VT_I8, 1ULL << 63), L"-9223372036854775808", L"-9223372036854775808"},
        {Of(VT_UI8, -1LL), L"18446744073709551615", L"18446744073709551615"},
        {Of(VT_R4, 2.5F), L"2.5", L"2,5"},
        {Of(VT_CY, 123400LL), L"12.34", L"12,34"},
        {Decimal(-15, 1), L"-1.5", L"-1,5"},
        {Of(VT_BOOL, 1), L"1", L"True"},
        {Variant(false), L"0", L"False"},
        {Variant::FromDate(38713), L"2005-12-27T0:0:0.0", L"27.12.2005"},
        {Variant::FromDate(38713.75), L"2005-12-27T18:0:0.0", L"27.12.2005 18:00:00"},
        {Variant::FromDate(38713.5 + 0.75 / 86400), L"2005-12-27T12:0:0.75", L"27.12.2005 12:00:00"},
        {Variant::FromDate(0.75), L"1899-12-30T18:0:0.0", L"18:00:00"},
        {Variant::FromDate(0.75 / 86400), L"1899-12-30T0:0:0.75", L"00:00:00"},
        {Variant::FromDate(38713 + 0.75 / 86400), L"2005-12-27T0:0:0.75", L"27.12.2005"},
        {Variant(L"text"), L"text", L"text"},
        {Variant(Bstr()), nullptr, nullptr},
        {Variant::Zeroed(VT_NULL), L"", L""},
    };
    for (const auto& [value, neutral, german] : cases) {
        Bstr text;
        EXPECT_EQ(FormatFieldValue(value, text), S_OK);
        EXPECT_STREQ(text.Get(), neutral);
        EXPECT_EQ(FormatFieldValue(value, text, kGerman), S_OK);
        EXPECT_STREQ(text.Get(), german);
    }
}

LCID convertedIn = kEnglish;

/// Fails in German, so that the failure shows as well.
HRESULT WINAPI RecordCurrencyLocale(CY, LCID locale, ULONG, BSTR* text) {
    convertedIn = locale;
    if (locale == kGerman) return DISP_E_OVERFLOW;
    *text = SysAllocString(L"amount");
    return S_OK;
}

HRESULT WINAPI RecordDecimalLocale(DECIMAL*, LCID locale, ULONG, BSTR* text) {
    return RecordCurrencyLocale({}, locale, 0, text);
}

// The user's locale would give another text on another machine, and a test cannot change it: so the call is watched.
TEST(VariantUtil, CurrencyAndDecimalsHaveTheTextsOfOleInAFixedNeutralLocale) {
    const test::Patch currency(test::FindImport(GetModuleHandleW(nullptr), "VarBstrFromCy"), &RecordCurrencyLocale);
    const test::Patch decimal(test::FindImport(GetModuleHandleW(nullptr), "VarBstrFromDec"), &RecordDecimalLocale);
    for (const Variant& value : {Of(VT_CY, 123400LL), Decimal(-15, 1)}) {
        Bstr text;
        convertedIn = kEnglish;
        EXPECT_EQ(FormatFieldValue(value, text), S_OK);
        EXPECT_EQ(convertedIn, 2057U) << value.vt;
        EXPECT_STREQ(text.Get(), L"amount");
        EXPECT_EQ(FormatFieldValue(value, text, kGerman), DISP_E_OVERFLOW);
        EXPECT_EQ(convertedIn, kGerman) << value.vt;
        EXPECT_TRUE(text.IsNull());
    }
}

TEST(VariantUtil, SomeValuesHaveNoText) {
    Bstr text(L"stale");
    EXPECT_EQ(FormatFieldValue(Variant(), text), E_INVALIDARG);
    EXPECT_TRUE(text.IsNull());
    EXPECT_EQ(FormatFieldValue(Variant::FromDate(3e6), text), DISP_E_TYPEMISMATCH);
    EXPECT_EQ(FormatFieldValue(Variant::FromDate(0), text, kGerman), E_INVALIDARG);
    EXPECT_EQ(FormatFieldValue(Variant::FromDate(0), text, kGerman, DateTimeKind::kDateOnly), S_OK);
    EXPECT_STREQ(text.Get(), L"30.12.1899");
}

TEST_F(WithStrings, TextsBecomeValuesOfTheRequestedType) {
    const std::tuple<const wchar_t*, LCID, Variant> cases[] = {
        {L"-128", 0, Of(VT_I1, -128)},
        {L"65535", 0, Of(VT_UI2, 65535)},
        {L"4294967295", 0, Of(VT_UI4, -1)},
        {L"3.40282346638529E+38", 0, Of(VT_R4, std::numeric_limits<float>::max())},
        {L"-1.5", 0, Decimal(-15, 1)},
        {L"-1,5", kGerman, Variant(-1.5)},
        {L"2005-7-27T18:0:0.0", 0, Variant::FromDate(38560.75)},
        {L"-1", 0, Variant(true)},
        {L"FALSE", kEnglish, Variant(false)},
        {L"0,5", kGerman, Variant(true)},
        {nullptr, 0, Variant(Bstr())},
        {L"anything", 0, Variant()},
    };
    for (const auto& [text, locale, expected] : cases) {
        Variant value(L"old");
        EXPECT_EQ(StringToFieldValue(expected.vt, text, value, locale), S_OK) << text;
        EXPECT_EQ(value.vt, expected.vt) << text;
        EXPECT_TRUE(CompareVariants(value, expected)) << text;
    }
}

TEST(VariantUtil, ATextThatDoesNotConvertLeavesTheValueAlone) {
    const std::tuple<VARTYPE, const wchar_t*, HRESULT> cases[] = {
        {VT_UI1, L"300", DISP_E_OVERFLOW}, {VT_UI1, L"-1", DISP_E_OVERFLOW},   {VT_I1, L"128", DISP_E_OVERFLOW},
        {VT_UI4, L"-1", E_FAIL},           {VT_R4, L"1E+39", DISP_E_OVERFLOW}, {VT_R8, L"1E+309", E_FAIL},
        {VT_I4, L"99999999999", E_FAIL},   {VT_R8, L"-1E+309", E_FAIL},        {VT_BOOL, L"maybe", E_FAIL},
        {VT_DATE, L"2005-0-1", E_FAIL},    {VT_I4, nullptr, E_FAIL},           {VT_CY, L"1", DISP_E_TYPEMISMATCH},
    };
    Variant value(7L);
    for (const auto& [type, text, result] : cases) {
        EXPECT_EQ(StringToFieldValue(type, text, value), result) << text;
        EXPECT_TRUE(value.vt == VT_I4 && value.lVal == 7) << text;
    }
    EXPECT_EQ(StringToFieldValue(VT_DATE, L"2005-7-27", value, kEnglish), E_NOTIMPL);

    // No decimal has more than 28 places, though OLE's reading under Wine gives these texts 29.
    for (const auto& [text, locale] : {std::pair{L"0.00000000000000000000000000001", kNeutralLocale},
                                       {L"1E-29", kNeutralLocale},
                                       {L"0,00000000000000000000000000001", kGerman}}) {
        EXPECT_EQ(StringToFieldValue(VT_DECIMAL, text, value, locale), DISP_E_OVERFLOW) << text;
        EXPECT_TRUE(value.vt == VT_I4 && value.lVal == 7) << text;
    }
}

}  // namespace
}  // namespace tarnel::VariantUtil
