#include "tests/support/xml_testing.h"

namespace tarnel::test {
namespace {

ComPtr<IKPLTable> NewTable(const wchar_t* alias, REFCLSID clsid = CLSID_Table) {
    auto table = Create<IKPLTable>(clsid);
    Check(table->put_Alias(Bstr(alias).Get()));
    return table;
}

TEST(Tables, HaveThisXmlFormAndKeepTheClassOfEachTable) {
    const auto table = NewTable(L"A");
    table->put_Name(L"Orders"_b);
    table->put_Description(L"All orders"_b);
    table->put_QualifiedName(L"dbo.Orders"_b);
    Fetch(table, &IKPLTable::get_DataFields);
    const auto command = QueryAs<IKPLCommandTable>(NewTable(L"C", CLSID_CommandTable));
    command->put_CommandText(L"SELECT 1"_b);
    Fetch(command, &IKPLProcedure::get_Parameters);

    ExpectXmlForm(CollectionOf<IKPLTables>(CLSID_Tables, table, NewTable(L"B", CLSID_Procedure), command).Get(),
                  LR"(
        <Table xsi:type='BrimvaleReports.Table' version='2'>
            <Name>Orders</Name><Description>All orders</Description><Alias>A</Alias>
            <QualifiedName>dbo.Orders</QualifiedName>
            <ConnectionInfo/><Fields xsi:type='BrimvaleReports.Fields' version='2'/><Attributes/>
        </Table>
        <Table xsi:type='BrimvaleReports.Procedure' version='2'>
            <Name/><Description/><Alias>B</Alias><QualifiedName/><ConnectionInfo/><Fields/><Attributes/>
            <Parameters/>
        </Table>
        <Table xsi:type='BrimvaleReports.CommandTable' version='2'>
            <Name/><Description/><Alias>C</Alias><QualifiedName/><ConnectionInfo/><Fields/><Attributes/>
            <Parameters xsi:type='BrimvaleReports.Fields' version='2'/>
            <CommandText>SELECT 1</CommandText>
        </Table>)");
}

TEST(Table, ComparesNamesWithoutCaseAndOtherTextsWithIt) {
    using I = IKPLCommandTable;
    const std::pair<HRESULT (STDMETHODCALLTYPE I::*)(BSTR), bool> cases[] = {
        {&I::put_Name, true},         {&I::put_Alias, true},        {&I::put_QualifiedName, true},
        {&I::put_Description, false}, {&I::put_CommandText, false},
    };
    for (const auto& [put, equal] : cases) {
        const auto a = Create<I>(CLSID_CommandTable);
        const auto b = Create<I>(CLSID_CommandTable);
        (*a.*put)(L"orders"_b);
        (*b.*put)(L"ORDERS"_b);
        EXPECT_EQ(Equal(a, b), equal);
    }
}

TEST(Table, CopiesOntoAndEqualsOnlyAClassThatHasAllItsMembers) {
    const CLSID classes[] = {CLSID_Table, CLSID_Procedure, CLSID_CommandTable};
    for (size_t from = 0; from < std::size(classes); ++from) {
        for (size_t to = 0; to < std::size(classes); ++to) {
            SCOPED_TRACE(testing::Message() << from << " to " << to);
            const bool fits = from <= to;
            const auto source = NewTable(L"new", classes[from]);
            EXPECT_EQ(Equal(source, NewTable(L"new", classes[to])), fits);

            const auto target = NewTable(L"old", classes[to]);
            EXPECT_HR(source->CopyTo(target.Get(), VARIANT_TRUE), fits ? S_OK : E_NOINTERFACE);
            EXPECT_EQ(Fetch(target, &IKPLTable::get_Alias), fits ? L"new" : L"old");
        }
    }
}

TEST(Table, LeavesTheOwnMembersOfACommandTableAlone) {
    const auto command = Create<IKPLCommandTable>(CLSID_CommandTable);
    command->put_CommandText(L"SELECT 1"_b);
    const auto parameters = Fetch(command, &IKPLProcedure::get_Parameters);

    ASSERT_OK(NewTable(L"A")->CopyTo(command.Get(), VARIANT_TRUE));
    EXPECT_EQ(Fetch(command, &IKPLProcedure::get_Parameters), parameters);
    EXPECT_EQ(Fetch(command, &IKPLCommandTable::get_CommandText), L"SELECT 1");
}

TEST(Tables, FindTheFirstTableWithAnAlias) {
    const auto tables = CollectionOf<IKPLTables>(CLSID_Tables, nullptr, NewTable(nullptr), NewTable(L""),
                                                 NewTable(L"Orders", CLSID_CommandTable), NewTable(L"ORDERS"));
    const std::pair<const wchar_t*, long> cases[] = {
        {L"ORDERS", 3}, {L"orders", 3}, {L"Order", -1}, {L"", -1}, {nullptr, -1},
    };
    for (const auto& [alias, expected] : cases) {
        long index = 99;
        EXPECT_OK(tables->FindByAlias(Bstr(alias).Get(), &index));
        EXPECT_EQ(index, expected);

        ComPtr<IKPLTable> table;
        EXPECT_OK(tables->FindTableByAlias(Bstr(alias).Get(), table.Put()));
        EXPECT_EQ(table, expected < 0 ? nullptr : Fetch(tables, &IKPLTables::get_Item, expected));
    }
    EXPECT_HR(tables->FindByAlias(L"Orders"_b, nullptr), E_POINTER);
    EXPECT_HR(tables->FindTableByAlias(L"Orders"_b, nullptr), E_POINTER);
}

}  // namespace
}  // namespace tarnel::test
