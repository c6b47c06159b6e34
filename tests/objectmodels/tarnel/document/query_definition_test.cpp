#include "tests/support/xml_testing.h"

namespace tarnel::test {
namespace {

using Query = IKPLQueryDefinition;

TEST(QueryDefinition, HasThisXmlForm) {
    const auto query = Create<Query>(CLSID_QueryDefinition);
    query->put_SQL(L"SELECT 1"_b);
    query->put_SavedResultSet(L"<rows/>"_b);
    Fetch(query, &Query::get_Options)->put_EnableAsyncQuery(1);
    ExpectXmlForm(query.Get(),
                  LR"(
        <ConnectionInfo/><Tables/><TableJoins/><DataDefinition/>
        <SQL>SELECT 1</SQL>
        <Attributes/>
        <SavedResultSet>&lt;rows/&gt;</SavedResultSet>
        <Options xsi:type='BrimvaleReports.QueryDefinitionOptions' version='2'>
            <AsyncQuery>true</AsyncQuery><SelectDistinctRecords>false</SelectDistinctRecords>
        </Options>)");
}

TEST(QueryDefinition, ComparesItsTextsWithRegardToCase) {
    for (const auto put : {&Query::put_SQL, &Query::put_SavedResultSet}) {
        const auto lower = Create<Query>(CLSID_QueryDefinition);
        const auto upper = Create<Query>(CLSID_QueryDefinition);
        (*lower.*put)(L"select"_b);
        (*upper.*put)(L"SELECT"_b);
        EXPECT_FALSE(Equal(lower, upper));
    }
}

}  // namespace
}  // namespace tarnel::test
