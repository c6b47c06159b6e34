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

TEST(CustomFunction, WithANullTextEqualsOneWithAnEmptyTextBothWays) {
    EXPECT_TRUE(Equal(NewFunction(L"f", nullptr), NewFunction(L"f", L"")));
    EXPECT_TRUE(Equal(NewFunction(L"f", L""), NewFunction(L"f", nullptr)));
}

TEST(CustomFunction, KeepsItsSyntaxForATextThatIsNoTag) {
    const std::pair<const wchar_t*, ZtFormulaSyntaxEnum> cases[] = {
        {L"<Syntax>SQL</Syntax>", ztFormulaSyntaxSQL},
        {L"<Syntax>basic</Syntax>", ztFormulaSyntaxBasic},
        {L"<Syntax/>", ztFormulaSyntaxBasic},
        {L"<Name>No syntax</Name>", ztFormulaSyntaxBasic},
    };
    for (const XmlPath path : kBothPaths) {
        for (const auto& [members, syntax] : cases) {
            SCOPED_TRACE(testing::Message() << testing::PrintToString(path) << members);
            const auto function = NewFunction(L"f");
            function->put_Syntax(ztFormulaSyntaxBasic);
            ASSERT_OK(LoadMembers(path, function.Get(), members));
            EXPECT_EQ(Fetch(function, &Function::get_Syntax), syntax);
        }
    }

    // Any value is kept, but only one with a tag is saved.
    const auto function = NewFunction(L"f");
    ASSERT_OK(function->put_Syntax(static_cast<ZtFormulaSyntaxEnum>(3)));
    EXPECT_EQ(Fetch(function, &Function::get_Syntax), 3);
    EXPECT_EQ(SavedMembers(XmlPath::dom, function.Get()), Members(L"<Name>f</Name><Text/><Syntax/>"));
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
