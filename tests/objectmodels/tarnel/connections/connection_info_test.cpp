/*
 * Checks the XML that a connection info is saved as and loaded from, how its password is stored,
 * and which connections IsMatch takes for the same. NewInfo and NewInfoWithLogon fill an info from
 * a bag's text form, so a match case is a row of two such texts with the strict and the lenient
 * answer. One password test also covers the directory items. Saves and loads are tried on both XML
 * paths, which differ in what they do about a missing element.
 */
#include "tests/support/xml_testing.h"
#include "uvel_util/xplatlib/password_codec.h"

namespace tarnel::test {
namespace {

using Info = IKPLConnectionInfo;

/// `attributes` is a bag's text form.
ComPtr<Info> NewInfo(ZtConnectionInfoKindEnum kind, const wchar_t* attributes) {
    auto info = Create<Info>(CLSID_ConnectionInfo);
    Check(info->put_Kind(kind));
    // Reading Attributes is what gives a new info its bag, even for an empty text; an info whose
    // bag was never read matches nothing, as a test below shows.
    Check(Fetch(info, &Info::get_Attributes)->FromString(Bstr(attributes).Get()));
    return info;
}

/// A query-engine connection, without logon properties when `logon` is null.
ComPtr<Info> NewInfoWithLogon(const wchar_t* logon) {
    auto info = NewInfo(ztConnectionInfoKindZTQE, L"");
    if (!logon) return info;
    const auto properties = Create<IKPLPropertyBag>(CLSID_PropertyBag);
    Check(properties->FromString(Bstr(logon).Get()));
    Check(Fetch(info, &Info::get_Attributes)->put_ObjectValue(L"QE_LogonProperties"_b, properties.Get()));
    return info;
}

bool Matches(const ComPtr<Info>& own, const ComPtr<Info>& other, bool strict) {
    return Fetch(own, &Info::IsMatch, other.Get(), ToVariantBool(strict));
}

TEST(ConnectionInfo, HasThisXmlForm) {
    const auto info = NewInfo(ztConnectionInfoKindZTQE, L"Server Name=srv");
    info->put_UserName(L"reader"_b);
    // An empty password is still written, as an element with its algorithm and no text.
    ExpectXmlForm(info.Get(),
                  LR"(
        <UserName>reader</UserName>
        <Password EncrAlgo='HX8-EncryptPasswordDB'/>
        <Attributes xsi:type='BrimvaleReports.PropertyBag' version='2'>
            <Property><Name>Server Name</Name><Value VariantType='String'>srv</Value></Property>
        </Attributes>
        <Kind>ZTQE</Kind>)");
}

TEST(ConnectionInfos, HaveThisXmlForm) {
    const auto info = NewInfo(ztConnectionInfoKindSQL, L"");
    ExpectXmlForm(CollectionOf<IKPLConnectionInfos>(CLSID_ConnectionInfos, info).Get(),
                  LR"(
        <ConnectionInfo xsi:type='BrimvaleReports.ConnectionInfo' version='2'>
            <UserName/><Password EncrAlgo='HX8-EncryptPasswordDB'/>
            <Attributes xsi:type='BrimvaleReports.PropertyBag' version='2'/><Kind>SQL</Kind>
        </ConnectionInfo>)");
}

TEST(ConnectionInfo, NeverWritesThePasswordInTheClear) {
    const auto info = Create<Info>(CLSID_ConnectionInfo);
    info->put_Password(L"open sesame"_b);
    for (const XmlPath path : kBothPaths) {
        EXPECT_EQ(SavedMembers(path, info.Get()).find(L"sesame"), std::wstring::npos);
    }
}

// A password is written scrambled from its UTF-8 bytes, which every text has but one with half a surrogate pair: that
// would come back with U+FFFD in place of the half, so the save fails instead. Characters that XML cannot carry are no
// matter, since only the scrambled text is written.
TEST(ConnectionInfo, SavesAPasswordOnlyIfItComesBackAsItWas) {
    using namespace std::literals;
    // In the second text b stands in a literal of its own, as it would otherwise be read as one
    // more digit of the escape. The third holds both halves of a pair, but in the wrong order, so
    // each counts as alone.
    const std::pair<std::wstring, HRESULT> passwords[] = {
        {L"a\xD800"s, E_INVALIDARG},
        {L"\xDC00"
         L"b"s,
         E_INVALIDARG},
        {L"\xDE00\xD83D"s, E_INVALIDARG},
        {L"\x01\x1F\xFFFF"s, S_OK},
        {L"key \U0001F511"s, S_OK},
    };
    for (const auto& [password, result] : passwords) {
        const auto info = Create<Info>(CLSID_ConnectionInfo);
        ASSERT_OK(info->put_Password(Bstr(password).Get()));
        for (const XmlPath path : kBothPaths) {
            SCOPED_TRACE(testing::Message()
                         << testing::PrintToString(password) << " on " << testing::PrintToString(path));
            std::wstring members;
            EXPECT_HR(Guard([&] { members = SavedMembers(path, info.Get()); }), result);
            if (FAILED(result)) continue;
            const auto loaded = Create<Info>(CLSID_ConnectionInfo);
            ASSERT_OK(LoadMembers(path, loaded.Get(), members));
            EXPECT_EQ(std::wstring(Fetch(loaded, &Info::get_Password).WholeView()), password);
        }
    }
}

// The classes below have their setter on different interfaces. One instance for each interface,
// all with the same signature, lets a plain table hold them.
template <class Interface>
HRESULT PutPassword(IUnknown* object, BSTR password) {
    return Require<Interface>(object)->put_Password(password);
}

// A stored password may unscramble to a text with a NUL, which no setter stores. Whichever path loads it, it is held as
// the setter holds it, up to its NUL, so that the getter, Equals and both saves agree on it.
TEST(Passwords, AreHeldUpToTheirNulWhateverPathLoadsThem) {
    using namespace std::literals;
    const struct {
        const char* name;
        CLSID clsid;
        HRESULT (*put)(IUnknown*, BSTR);
    } classes[] = {
        {"ConnectionInfo", CLSID_ConnectionInfo, PutPassword<IKPLConnectionInfo>},
        {"DirectoryItem", CLSID_DirectoryItem, PutPassword<IKPLDirectoryItem>},
        {"ConnectionDirectoryItem", CLSID_ConnectionDirectoryItem, PutPassword<IKPLDirectoryItem>},
    };
    // The s suffix keeps all three characters; a plain wide literal would end at the NUL, and the
    // stored text would be just "a".
    const std::wstring stored =
        L"<Password EncrAlgo='HX8-EncryptPasswordDB'>" + EncryptPasswordCodec::Scramble(L"a\0b"s) + L"</Password>";
    for (const auto& [name, clsid, put] : classes) {
        const auto set = Create<IKPLObject>(clsid);
        // The setter is handed the same three characters and keeps "a", so this object is what
        // each load has to equal.
        ASSERT_OK(put(set.Get(), Bstr(L"a\0b"s).Get()));
        for (const XmlPath path : kBothPaths) {
            SCOPED_TRACE(testing::Message() << name << " loaded on " << testing::PrintToString(path));
            const auto loaded = Create<IKPLObject>(clsid);
            ASSERT_OK(LoadMembers(path, loaded.Get(), stored));
            EXPECT_TRUE(Equal(loaded, set) && Equal(set, loaded));
            for (const XmlPath saving : kBothPaths) {
                EXPECT_EQ(SavedMembers(saving, loaded.Get()), SavedMembers(saving, set.Get()))
                    << "saved on " << testing::PrintToString(saving);
            }
        }
    }
}

TEST(ConnectionInfo, AMissingElementResetsItsMemberOnlyOnTheDomPath) {
    for (const XmlPath path : kBothPaths) {
        const auto info = NewInfo(ztConnectionInfoKindOLAP, L"a=1");
        info->put_UserName(L"reader"_b);
        ASSERT_OK(LoadMembers(path, info.Get(), L"<Kind>Cube</Kind>"));

        // On the DOM path the name goes back to null and the bag to no entries; the streaming path
        // touches only the members whose elements it meets.
        const bool kept = path == XmlPath::streaming;
        EXPECT_EQ(Fetch(info, &Info::get_UserName), kept ? L"reader" : nullptr);
        EXPECT_EQ(Fetch(Fetch(info, &Info::get_Attributes), &IKPLPropertyBag::get_Count), kept ? 1 : 0);
        EXPECT_EQ(Fetch(info, &Info::get_Kind), ztConnectionInfoKindOLAP) << "an unknown tag keeps the value";
    }
}

TEST(ConnectionInfo, MatchesByTheKeysOfItsKind) {
    constexpr auto kUnknown = ztConnectionInfoKindUnknown;
    constexpr auto kSql = ztConnectionInfoKindSQL;
    constexpr auto kQuery = ztConnectionInfoKindQuery;
    constexpr auto kFile = ztConnectionInfoKindDBFile;
    constexpr auto kEngine = ztConnectionInfoKindZTQE;
    constexpr auto kOlap = ztConnectionInfoKindOLAP;
    // Server names are compared without regard to case, and Port does not count. An empty Database
    // Name matches Sales only leniently, yet an empty URI does not match another in either mode.
    // In these rows two different kinds never match strictly; leniently SQL's Server Name is held
    // against the engine's QE_ServerDescription, and Unknown matches SQL although the server names
    // differ. Unknown does not even match itself.
    const struct {
        ZtConnectionInfoKindEnum ownKind;
        const wchar_t* own;
        ZtConnectionInfoKindEnum otherKind;
        const wchar_t* other;
        bool strict;
        bool lenient;
    } cases[] = {
        {kSql, L"Server Name=ABC,Port=1", kSql, L"Server Name=abc,Port=2", true, true},
        {kSql, L"Server Name=a", kSql, L"Server Name=b", false, false},
        {kSql, L"", kSql, L"Server Type=ODBC", true, true},
        {kSql, L"Database Name=\"\"", kSql, L"Database Name=Sales", false, true},
        {kSql, L"Database DLL=p2abc.dll", kSql, L"Database DLL=PDABC.DLL", true, true},
        {kSql, L"Database DLL=P2ABC.DLL", kSql, L"Database DLL=pdabc.dll", false, false},
        {kFile, L"URI=p2x", kFile, L"URI=pdx", true, true},
        {kQuery, L"URI=p2x", kQuery, L"URI=pdx", false, false},
        {kQuery, L"URI=\"\"", kQuery, L"URI=a", false, false},
        {kOlap, L"Connection String=a", kOlap, L"Connection String=b", false, false},
        {kEngine, L"QE_DatabaseType=x", kEngine, L"QE_DatabaseType=\"\"", true, true},
        {kSql, L"Server Name=a", kEngine, L"QE_ServerDescription=A", false, true},
        {kEngine, L"QE_DatabaseName=a", kSql, L"Database Name=b", false, false},
        {kUnknown, L"Server Name=a", kSql, L"Server Name=b", false, true},
        {kUnknown, L"", kUnknown, L"", false, false},
        {kQuery, L"", kFile, L"", false, false},
    };
    // In the rows above p2abc.dll matches PDABC.DLL, but P2ABC.DLL does not match pdabc.dll. For
    // the URI, p2x matches pdx between DBFile connections and not between Query ones.
    for (const auto& [ownKind, own, otherKind, other, strict, lenient] : cases) {
        SCOPED_TRACE(testing::Message() << own << " against " << other);
        // Both infos are made anew for each call, so nothing the strict match does to them can
        // reach the lenient one.
        EXPECT_EQ(Matches(NewInfo(ownKind, own), NewInfo(otherKind, other), true), strict);
        EXPECT_EQ(Matches(NewInfo(ownKind, own), NewInfo(otherKind, other), false), lenient);
    }
}

TEST(ConnectionInfo, MatchesTheQueryEnginesLogonProperties) {
    // Strictly, a property on one side alone spoils the match; leniently, it is passed over. In
    // the last row A agrees, B and C each stand on one side only, and the difference in Integrated
    // Security is forgiven. Names are compared without regard to case, as A=1 against a=1 shows.
    const struct {
        const wchar_t* own;
        const wchar_t* other;
        bool strict;
        bool lenient;
    } cases[] = {
        {nullptr, nullptr, true, true},
        {L"A=1", nullptr, false, true},
        {L"A=1", L"a=1", true, true},
        {L"A=1", L"A=2", false, false},
        {L"A=1,Integrated Security=yes,C=3", L"A=1,Integrated Security=no,B=2", false, true},
    };
    for (const auto& [own, other, strict, lenient] : cases) {
        SCOPED_TRACE(testing::Message() << own << " against " << other);
        EXPECT_EQ(Matches(NewInfoWithLogon(own), NewInfoWithLogon(other), true), strict);
        EXPECT_EQ(Matches(NewInfoWithLogon(own), NewInfoWithLogon(other), false), lenient);
    }
}

TEST(ConnectionInfo, MatchesNothingWithoutABagAndFailsOnABadOne) {
    const auto untouched = Create<Info>(CLSID_ConnectionInfo);
    const auto sql = NewInfo(ztConnectionInfoKindSQL, L"");
    // This info never had its Attributes read, so it has no bag and the answer is no, without an
    // error. A null counterpart is answered likewise.
    EXPECT_FALSE(Matches(untouched, sql, false));
    EXPECT_FALSE(Matches(sql, nullptr, false));
    EXPECT_HR(sql->IsMatch(sql.Get(), VARIANT_TRUE, nullptr), E_POINTER);

    // The entry is a text where a bag is expected. Even the match of the info with itself fails,
    // and the result is still set to false over the true put there before.
    const auto broken = NewInfo(ztConnectionInfoKindZTQE, L"QE_LogonProperties=text");
    VARIANT_BOOL match = VARIANT_TRUE;
    EXPECT_HR(broken->IsMatch(broken.Get(), VARIANT_TRUE, &match), E_UNEXPECTED);
    EXPECT_EQ(match, VARIANT_FALSE);
}

}  // namespace
}  // namespace tarnel::test
