#include "tests/support/failing_method.h"
#include "tests/support/xml_testing.h"

namespace tarnel::test {
namespace {

ComPtr<IKPLConnectionInfo> LogonOf(const wchar_t* userName) {
    auto info = Create<IKPLConnectionInfo>(CLSID_ConnectionInfo);
    Check(info->put_UserName(Bstr(userName).Get()));
    return info;
}

ComPtr<IKPLDatabase> DatabaseOver(const std::vector<ComPtr<IKPLConnectionInfo>>& connections) {
    auto database = Create<IKPLDatabase>(CLSID_Database);
    for (const auto& connection : connections) {
        const auto table = Create<IKPLTable>(CLSID_Table);
        Check(table->put_ConnectionInfo(connection.Get()));
        Check(Fetch(database, &IKPLDatabase::get_Tables)->Add(table.Get()));
    }
    return database;
}

std::vector<ComPtr<IKPLConnectionInfo>> ConnectionsOf(const ComPtr<IKPLDatabase>& database) {
    std::vector<ComPtr<IKPLConnectionInfo>> connections;
    for (const auto& table : ItemsOf(Fetch(database, &IKPLDatabase::get_Tables))) {
        connections.push_back(Fetch(table, &IKPLTable::get_ConnectionInfo));
    }
    return connections;
}

TEST(Database, HasThisXmlFormAndSavingCreatesNoCollection) {
    const auto database = Create<IKPLDatabase>(CLSID_Database);
    ExpectXmlForm(database.Get(), L"<Tables/><TableLinks/><TableJoins/>");

    ASSERT_TRUE(Equal(database, Create<IKPLDatabase>(CLSID_Database)));
    ExpectXmlForm(database.Get(),
                  LR"(
        <Tables xsi:type='BrimvaleReports.Tables' version='2'/>
        <TableLinks xsi:type='BrimvaleReports.TableLinks' version='2'/>
        <TableJoins xsi:type='BrimvaleReports.TableJoins' version='2'/>)");
}

TEST(Database, WritesASharedOrEqualConnectionOnceAndLoadsItBackAsItWasHeld) {
    const auto shared = LogonOf(L"reader");
    const auto database = DatabaseOver({shared, shared, LogonOf(L"reader"), LogonOf(L"writer")});
    const DWORD flags = ztPersistContentReferences | ztPersistOmitEmpty | ztPersistTrackVersion;
    const std::wstring xml = host::XmlOf(host::SaveToDom(database.Get(), host::NewContext(flags).Get()).Get());
    EXPECT_EQ(xml.find(L">reader<"), xml.rfind(L">reader<"));
    EXPECT_NE(xml.find(L"<ConnectionInfo xsi:type=\"BrimvaleReports.ConnectionInfo\" id=\"3\" content-id=\"3\"/>"),
              xml.npos);

    const auto loaded = Create<IKPLDatabase>(CLSID_Database);
    host::LoadFromDom(loaded.Get(), host::ParseDocument(xml).Get(), host::NewContext(flags).Get());
    EXPECT_TRUE(Equal(loaded, database));
    const auto connections = ConnectionsOf(loaded);
    ASSERT_EQ(connections.size(), 4U);
    EXPECT_EQ(connections[1], connections[0]);
    EXPECT_NE(connections[2], connections[0]);
}

// The second place of a shared connection holds only its id, so a context that cannot answer the look-up must fail the
// load, not leave it to load an empty second connection.
TEST(Database, FailsToLoadASharedConnectionWhoseLookUpRunsOutOfMemory) {
    const auto shared = LogonOf(L"reader");
    const std::wstring xml =
        host::XmlOf(host::SaveToDom(DatabaseOver({shared, shared}).Get(), host::NewContext().Get()).Get());
    const auto context = host::NewContext();
    const Patch lookUp = ReplacedMethod(
        context.Get(), &ISPersistXmlContext::LookupObject, +[](ISPersistXmlContext*, long, IUnknown** object) {
            *object = nullptr;
            return E_OUTOFMEMORY;
        });
    const auto loaded = Create<IKPLDatabase>(CLSID_Database);
    EXPECT_HR(Guard([&] { host::LoadFromDom(loaded.Get(), host::ParseDocument(xml).Get(), context.Get()); }),
              E_OUTOFMEMORY);
}

}  // namespace
}  // namespace tarnel::test
