#include "platform/com/dispatch.h"
#include "platform/com/object.h"
#include "tests/support/xml_testing.h"

namespace tarnel::test {
namespace {

template <class Interface>
ComPtr<Interface> Between(REFCLSID clsid, const wchar_t* source, const wchar_t* target) {
    auto link = Create<Interface>(clsid);
    Check(link->put_SourceTableAlias(Bstr(source).Get()));
    Check(link->put_TargetTableAlias(Bstr(target).Get()));
    return link;
}

ComPtr<IKPLTableLink> NewLink(const wchar_t* source, const wchar_t* target) {
    return Between<IKPLTableLink>(CLSID_TableLink, source, target);
}

ComPtr<IKPLTableJoin> NewJoin(const wchar_t* source, const wchar_t* target) {
    return Between<IKPLTableJoin>(CLSID_TableJoin, source, target);
}

/// Someone else's link, all of whose own methods fail.
class BrokenLink : public com::ObjectRoot, public com::IDispatchImpl<IKPLTableLink> {
public:
    using InterfaceMap = com::Interfaces<IKPLTableLink>;

    STDMETHODIMP Clone(VARIANT_BOOL, IKPLTableLink**) override { return E_ABORT; }
    STDMETHODIMP CopyTo(IKPLTableLink*, VARIANT_BOOL) override { return E_ABORT; }
    STDMETHODIMP Equals(IKPLTableLink*, VARIANT_BOOL*) override { return E_ABORT; }
    STDMETHODIMP get_ClassName(BSTR*) override { return E_ABORT; }
    STDMETHODIMP get_SourceTableAlias(BSTR*) override { return E_ABORT; }
    STDMETHODIMP put_SourceTableAlias(BSTR) override { return E_ABORT; }
    STDMETHODIMP get_TargetTableAlias(BSTR*) override { return E_ABORT; }
    STDMETHODIMP put_TargetTableAlias(BSTR) override { return E_ABORT; }
    STDMETHODIMP get_SourceFieldNames(IKPLStrings**) override { return E_ABORT; }
    STDMETHODIMP put_SourceFieldNames(IKPLStrings*) override { return E_ABORT; }
    STDMETHODIMP get_TargetFieldNames(IKPLStrings**) override { return E_ABORT; }
    STDMETHODIMP put_TargetFieldNames(IKPLStrings*) override { return E_ABORT; }
    STDMETHODIMP get_JoinType(ZtTableJoinTypeEnum*) override { return E_ABORT; }
    STDMETHODIMP put_JoinType(ZtTableJoinTypeEnum) override { return E_ABORT; }
};

TEST(TableLinks, HaveThisXmlForm) {
    const auto link = NewLink(L"A", L"B");
    link->put_JoinType(ztTableJoinTypeGreaterOrEqualJoin);
    Fetch(link, &IKPLTableLink::get_TargetFieldNames);
    ExpectXmlForm(CollectionOf<IKPLTableLinks>(CLSID_TableLinks, link, NewLink(nullptr, nullptr)).Get(),
                  LR"(
        <TableLink xsi:type='BrimvaleReports.TableLink' version='2'>
            <SourceTableAlias>A</SourceTableAlias><TargetTableAlias>B</TargetTableAlias>
            <JoinType>GreaterOrEqualJoin</JoinType>
            <SourceFieldNames/><TargetFieldNames xsi:type='BrimvaleReports.Strings' version='2'/>
        </TableLink>
        <TableLink xsi:type='BrimvaleReports.TableLink' version='2'>
            <SourceTableAlias/><TargetTableAlias/><JoinType>EqualJoin</JoinType><SourceFieldNames/><TargetFieldNames/>
        </TableLink>)");
}

TEST(TableLinks, FindTheFirstLinkInAnAllowedDirection) {
    const auto links = CollectionOf<IKPLTableLinks>(CLSID_TableLinks, nullptr, NewLink(L"A", nullptr),
                                                    NewLink(L"A", L"B"), NewLink(L"B", L"A"), NewLink(L"C", L"A"));
    const struct {
        const wchar_t* source;
        const wchar_t* target;
        bool anyDirection;
        long index;
    } cases[] = {
        {L"b", L"a", false, 3}, {L"B", L"A", true, 2}, {L"A", L"C", false, -1},  {L"A", L"C", true, 4},
        {L"B", L"C", true, -1}, {L"A", L"", false, 1}, {nullptr, L"A", true, 1}, {nullptr, nullptr, true, -1},
    };
    for (const auto& [source, target, anyDirection, expected] : cases) {
        long index = 99;
        EXPECT_HR(links->Find(Bstr(source).Get(), Bstr(target).Get(), ToVariantBool(anyDirection), &index),
                  expected < 0 ? S_FALSE : S_OK);
        EXPECT_EQ(index, expected);
    }
    EXPECT_HR(links->Find(L"A"_b, L"B"_b, VARIANT_TRUE, nullptr), E_POINTER);
}

TEST(TableLinks, FindPassesOnTheFailureOfALink) {
    const auto links = CollectionOf<IKPLTableLinks>(CLSID_TableLinks, com::Make<BrokenLink>(), NewLink(L"A", L"B"));
    long index = 99;
    EXPECT_HR(links->Find(L"A"_b, L"B"_b, VARIANT_FALSE, &index), E_ABORT);
    EXPECT_EQ(index, -1);
}

TEST(LinksAndJoins, CompareAliasesWithoutCase) {
    EXPECT_TRUE(Equal(NewLink(L"a", L"B"), NewLink(L"A", L"b")));
    EXPECT_TRUE(Equal(NewJoin(L"a", L"B"), NewJoin(L"A", L"b")));
}

TEST(TableJoins, HaveThisXmlFormAndTheseDefaults) {
    const auto join = NewJoin(L"A", L"B");
    Fetch(join, &IKPLTableJoin::get_FieldLinks)->Add(Create<IKPLFieldLink>(CLSID_FieldLink).Get());
    ExpectXmlForm(CollectionOf<IKPLTableJoins>(CLSID_TableJoins, join).Get(),
                  LR"(
        <TableJoin xsi:type='BrimvaleReports.TableJoin' version='2'>
            <SourceTableAlias>A</SourceTableAlias><TargetTableAlias>B</TargetTableAlias>
            <FieldLinks xsi:type='BrimvaleReports.FieldLinks' version='2'>
                <FieldLink xsi:type='BrimvaleReports.FieldLink' version='2'>
                    <FromField/><ToField/><LinkOperator>Unknown</LinkOperator>
                </FieldLink>
            </FieldLinks>
            <JoinOperator>Unknown</JoinOperator><EnforceJoin>NotEnforced</EnforceJoin>
        </TableJoin>)");
}

TEST(FieldLink, LoadsOneExactTagAndOtherwiseKeepsItsOperator) {
    const std::pair<std::wstring, long> cases[] = {{L"Equal", 4}, {L"equal", 4096}, {L"And, Equal", 4096}, {L"", 4096}};
    for (const XmlPath path : kBothPaths) {
        for (const auto& [tag, expected] : cases) {
            const auto link = Create<IKPLFieldLink>(CLSID_FieldLink);
            ASSERT_OK(LoadMembers(path, link.Get(), L"<LinkOperator>" + tag + L"</LinkOperator>"));
            EXPECT_EQ(Fetch(link, &IKPLFieldLink::get_LinkOperator), expected);
        }
    }
}

TEST(TableJoin, StoresACombinationOfBitsButHasNoTagForIt) {
    const auto join = NewJoin(nullptr, nullptr);
    join->put_JoinOperator(static_cast<ZtTableJoinOperatorEnum>(3));
    join->put_EnforceJoin(static_cast<ZtTableJoinEnforcedEnum>(6));
    EXPECT_EQ(Fetch(CloneOf(join), &IKPLTableJoin::get_JoinOperator), 3);
    for (const XmlPath path : kBothPaths) {
        EXPECT_EQ(SavedMembers(path, join.Get()),
                  Members(L"<SourceTableAlias/><TargetTableAlias/><FieldLinks/><JoinOperator/><EnforceJoin/>"));
    }
}

}  // namespace
}  // namespace tarnel::test
