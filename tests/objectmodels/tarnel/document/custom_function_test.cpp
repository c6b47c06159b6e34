#include "tests/support/xml_testing.h"

namespace tarnel::test {
namespace {

using Function = IKPLCustomFunction;

ComPtr<Function> NewFunction(const wchar_t* name, const wchar_t* text = nullptr) {
    auto function = Create<Function>(CLSID_CustomFunction);
    Check(function->put_Name(Bstr(name).Get()));
    Check(function->put_Text(Bstr(text).Get()));
    return function;
}

TEST(CustomFunctions, HaveThisXmlForm) {
    const auto query = NewFunction(L"Today", L"CURRENT_DATE");
    query->put_Syntax(ztFormulaSyntaxSQL);
    const auto functions = CollectionOf<IKPLCustomFunctions>(CLSID_CustomFunctions, NewFunction(L"Empty"), query);
    ExpectXmlForm(functions.Get(),
                  LR"(
        <CustomFunction xsi:type='BrimvaleReports.CustomFunction' version='2'>
            <Name>Empty</Name><Text/><Syntax>Brimvale</Syntax>
        </CustomFunction>
        <CustomFunction xsi:type='BrimvaleReports.CustomFunction' version='2'>
            <Name>Today</Name><Text>CURRENT_DATE</Text><Syntax>SQL</Syntax>
        </CustomFunction>)");
}

TEST(CustomFunction, IgnoresCarriageReturnsButNotCase) {
    EXPECT_TRUE(Equal(NewFunction(L"f", L"a\r\nb\r"), NewFunction(L"f", L"a\nb")));
    EXPECT_TRUE(Equal(NewFunction(L"f", L""), NewFunction(L"f", nullptr)));
    EXPECT_FALSE(Equal(NewFunction(L"f", L"a"), NewFunction(L"f", L"A")));
    EXPECT_FALSE(Equal(NewFunction(L"f", L"a"), NewFunction(L"F", L"a")));
}

TEST(CustomFunctions, FindTheFirstOfANameInAnyCase) {
    const auto functions = CollectionOf<IKPLCustomFunctions>(CLSID_CustomFunctions, nullptr, NewFunction(L""),
                                                             NewFunction(L"twice"), NewFunction(L"Twice"));
    const struct {
        const wchar_t* name;
        HRESULT result;
        long index;
    } cases[] = {{L"TWICE", S_OK, 2}, {L"Thrice", S_FALSE, -1}, {L"", S_FALSE, -1}, {nullptr, E_INVALIDARG, -1}};
    for (const auto& [name, result, expectedIndex] : cases) {
        SCOPED_TRACE(testing::Message() << name);
        long index = 99;
        EXPECT_HR(functions->Find(Bstr(name).Get(), &index), result);
        EXPECT_EQ(index, expectedIndex);
    }
    EXPECT_HR(functions->Find(nullptr, nullptr), E_POINTER);
}

}  // namespace
}  // namespace tarnel::test
