#include "tests/support/xml_testing.h"

namespace tarnel::test {
namespace {

using Function = IKPLSQLFunction;
using Functions = IKPLSQLFunctions;
using Catalog = IKPLSQLFunctionCatalog;

TEST(SQLFunction, SavesOnlyTheOptionsThatHaveATag) {
    const auto function = Create<Function>(CLSID_SQLFunction);
    function->put_Options(5);
    EXPECT_EQ(Fetch(function, &Function::get_Options), 5);
    for (const XmlPath path : kBothPaths) {
        EXPECT_EQ(
            SavedMembers(path, function.Get()),
            Members(L"<Name/><Prefix/><Suffix/><ParameterCount>0</ParameterCount><Options>EmptyBracket</Options>"));
    }
}

TEST(SQLFunction, LoadsItsOptionsFromAListOfTags) {
    const std::pair<std::wstring, long> cases[] = {{L"Other, EmptyBracket ", 1}, {L"emptybracket", 0}, {L"", 0}};
    for (const XmlPath path : kBothPaths) {
        for (const auto& [text, options] : cases) {
            const auto function = Create<Function>(CLSID_SQLFunction);
            function->put_Options(7);
            ASSERT_OK(LoadMembers(path, function.Get(), L"<Options>" + text + L"</Options>"));
            EXPECT_EQ(Fetch(function, &Function::get_Options), options) << text;
        }
    }
}

TEST(SQLFunctionCatalog, HasThisXmlForm) {
    const auto function = Create<Function>(CLSID_SQLFunction);
    function->put_Name(L"ABS"_b);
    function->put_ParameterCount(-1);
    function->put_Prefix(L"{fn "_b);
    function->put_Suffix(L"}"_b);
    const auto catalog = Create<Catalog>(CLSID_SQLFunctionCatalog);
    catalog->put_QuoteChar(L"[]"_b);
    Fetch(catalog, &Catalog::get_NumericFunctions)->Add(function.Get());

    ExpectXmlForm(catalog.Get(),
                  LR"(
        <QuoteChar>[]</QuoteChar>
        <ConversionFunctions/>
        <NumericFunctions xsi:type='BrimvaleReports.SQLFunctions' version='2'>
            <SQLFunction xsi:type='BrimvaleReports.SQLFunction' version='2'>
                <Name>ABS</Name>
                <Prefix>{fn </Prefix>
                <Suffix>}</Suffix>
                <ParameterCount>-1</ParameterCount>
                <Options/>
            </SQLFunction>
        </NumericFunctions>
        <SystemFunctions/>
        <StringFunctions/>
        <DateTimeFunctions/>
        <AggregateFunctions/>
        <GenericFunctions/>)");
}

TEST(SQLFunctionCatalog, CreatesItsListsOnFirstReadButNotItsSyntax) {
    const auto catalog = Create<Catalog>(CLSID_SQLFunctionCatalog);
    for (const auto get :
         {&Catalog::get_ConversionFunctions, &Catalog::get_NumericFunctions, &Catalog::get_SystemFunctions,
          &Catalog::get_StringFunctions, &Catalog::get_DateTimeFunctions, &Catalog::get_AggregateFunctions}) {
        const ComPtr<Functions> functions = Fetch(catalog, get);
        EXPECT_EQ(Fetch(functions, &Functions::get_Count), 0);
        EXPECT_EQ(Fetch(catalog, get), functions);
    }
    EXPECT_FALSE(Fetch(catalog, &Catalog::get_GenericFunctions));
    EXPECT_TRUE(Equal(catalog, Create<Catalog>(CLSID_SQLFunctionCatalog)));
}

}  // namespace
}  // namespace tarnel::test
