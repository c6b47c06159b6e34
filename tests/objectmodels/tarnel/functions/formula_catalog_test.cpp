#include "tests/support/xml_testing.h"

namespace tarnel::test {
namespace {

using Function = IKPLFormulaFunction;
using Group = IKPLFormulaFunctionGroup;
using Syntax = IKPLFormulaSyntax;
using Catalog = IKPLFormulaFunctionCatalog;

ComPtr<Function> NewFunction(const wchar_t* name) {
    auto function = Create<Function>(CLSID_FormulaFunction);
    Check(function->put_Name(Bstr(name).Get()));
    Check(function->put_Template(Bstr(name + std::wstring(L"()")).Get()));
    return function;
}

ComPtr<Group> NewGroup(const wchar_t* name, const auto&... items) {
    auto group = CollectionOf<Group>(CLSID_FormulaFunctionGroup, items...);
    Check(group->put_Name(Bstr(name).Get()));
    return group;
}

ComPtr<Syntax> NewSyntax(const ComPtr<Group>& functions) {
    auto syntax = Create<Syntax>(CLSID_FormulaSyntax);
    Check(syntax->put_Functions(functions.Get()));
    return syntax;
}

std::pair<Result, long> Find(const auto& collection, const auto& item) {
    long index = 99;
    const HRESULT result = collection->FindIndexOf(item.Get(), &index);
    return {Result{result}, index};
}

TEST(FormulaFunctionGroup, HasThisXmlForm) {
    constexpr auto kMembers =
        LR"(
        <Name>Math</Name>
        <Items>
            <Item xsi:type='BrimvaleReports.FormulaFunction' version='2'>
                <Name>Abs</Name><Template>Abs()</Template>
            </Item>
            <Item xsi:type='BrimvaleReports.FormulaFunctionGroup' version='2'><Name>Angles</Name><Items/></Item>
        </Items>)";
    const auto group = NewGroup(L"Math", NewFunction(L"Abs"), NewGroup(L"Angles"));
    for (const XmlPath path : kBothPaths) {
        SCOPED_TRACE(testing::PrintToString(path));
        EXPECT_EQ(SavedMembers(path, group.Get()), Members(kMembers));

        const auto loaded = NewGroup(L"Old", NewFunction(L"Old"));
        ASSERT_OK(LoadMembers(path, loaded.Get(), kMembers));
        EXPECT_EQ(SavedMembers(path, loaded.Get()), Members(kMembers));

        ASSERT_OK(LoadMembers(path, loaded.Get(), L"<Name>Without items</Name>"));
        EXPECT_EQ(Fetch(loaded, &Group::get_Count), 0);
    }
}

TEST(FormulaFunctionGroup, ComparesAndFindsItsItemsByIdentity) {
    const auto abs = NewFunction(L"Abs");
    const auto nested = NewGroup(L"Angles");
    const auto group = NewGroup(L"Math", abs, nested, nullptr);
    EXPECT_TRUE(Equal(group, NewGroup(L"Math", abs, nested, nullptr)));
    EXPECT_FALSE(Equal(group, NewGroup(L"MATH", abs, nested, nullptr)));
    EXPECT_FALSE(Equal(group, NewGroup(L"Math", nested, abs, nullptr)));
    EXPECT_FALSE(Equal(group, NewGroup(L"Math", CloneOf(abs), nested, nullptr)));

    EXPECT_EQ(Find(group, nested), std::pair(Result{S_OK}, 1L));
    EXPECT_EQ(Find(group, ComPtr<IDispatch>()), std::pair(Result{S_OK}, 2L));
    EXPECT_EQ(Find(group, CloneOf(abs)), std::pair(Result{S_OK}, -1L));
}

TEST(FormulaFunctionGroup, ADeepCloneIsNewAtEveryLevel) {
    const auto sin = NewFunction(L"Sin");
    const auto angles = NewGroup(L"Angles", sin);
    const auto items = ItemsOf(CloneOf(NewGroup(L"Math", nullptr, angles)));
    ASSERT_EQ(items.size(), 2U);
    EXPECT_FALSE(items[0]);

    const auto clonedAngles = Require<Group>(items[1].Get());
    const auto clonedSin = Require<Function>(Fetch(clonedAngles, &Group::get_Item, 0).Get());
    EXPECT_NE(clonedAngles, angles);
    EXPECT_NE(clonedSin, sin);
    EXPECT_TRUE(Equal(clonedSin, sin));
}

TEST(FormulaFunctionGroup, OnlyADeepCopyStopsAtAnItemOfAnotherKind) {
    const auto group = NewGroup(L"Math", NewFunction(L"Abs"), Create<IDispatch>(CLSID_Strings), NewFunction(L"Sgn"));
    const auto target = NewGroup(L"");
    EXPECT_HR(group->CopyTo(target.Get(), VARIANT_TRUE), E_NOINTERFACE);
    EXPECT_EQ(Fetch(target, &Group::get_Name), L"Math");
    EXPECT_EQ(Fetch(target, &Group::get_Count), 1);

    EXPECT_OK(group->CopyTo(target.Get(), VARIANT_FALSE));
    EXPECT_TRUE(Equal(group, target));
}

TEST(FormulaFunctionGroup, OneThatContainsItselfFailsAndStaysUsable) {
    const auto group = NewGroup(L"Loop");
    ASSERT_OK(group->Add(NewGroup(L"Inner", group).Get()));
    ComPtr<Group> clone;
    EXPECT_HR(group->Clone(VARIANT_TRUE, clone.Put()), E_FAIL);
    for (const XmlPath path : kBothPaths) {
        EXPECT_HR(Guard([&] { SavedMembers(path, group.Get()); }), E_FAIL);
    }

    ASSERT_OK(group->RemoveAll());
    EXPECT_TRUE(Equal(group, CloneOf(group)));
}

TEST(FormulaSyntax, AnObjectThatIsNoGroupLoadsAsNull) {
    for (const XmlPath path : kBothPaths) {
        const auto syntax = NewSyntax(NewGroup(L"Old"));
        EXPECT_HR(LoadMembers(path, syntax.Get(), L"<Functions xsi:type='BrimvaleReports.FormulaFunction'/>"),
                  path == XmlPath::dom ? S_OK : E_NOINTERFACE);
        EXPECT_FALSE(Fetch(syntax, &Syntax::get_Functions));
    }
}

TEST(FormulaFunctionCatalog, HasThisXmlForm) {
    const auto syntax = NewSyntax(NewGroup(L"All"));
    syntax->put_Name(L"Standard"_b);
    syntax->put_Caret(L"^"_b);
    syntax->put_Keywords(L"if else"_b);
    ExpectXmlForm(CollectionOf<Catalog>(CLSID_FormulaFunctionCatalog, syntax).Get(),
                  LR"(
        <Item xsi:type='BrimvaleReports.FormulaSyntax' version='2'>
            <Name>Standard</Name>
            <Caret>^</Caret>
            <Keywords>if else</Keywords>
            <Functions xsi:type='BrimvaleReports.FormulaFunctionGroup' version='2'><Name>All</Name><Items/></Functions>
            <Operators/>
        </Item>)");
}

TEST(FormulaFunctionCatalog, FindsASyntaxByItsShallowCopyButNotByItsDeepOne) {
    const auto syntax = NewSyntax(NewGroup(L"All", NewFunction(L"Abs")));
    const auto catalog = CollectionOf<Catalog>(CLSID_FormulaFunctionCatalog, NewSyntax(nullptr), syntax);
    EXPECT_EQ(Find(catalog, CloneOf(syntax, VARIANT_FALSE)), std::pair(Result{S_OK}, 1L));
    EXPECT_EQ(Find(catalog, CloneOf(syntax)), std::pair(Result{S_FALSE}, -1L));
}

}  // namespace
}  // namespace tarnel::test
