/*
 * Tests the registered type library against what clients depend on: its version, classes, slots,
 * identifiers, help strings and argument names. Small helpers load the library and find types and
 * members by name, and type_description.h and type_outline.h turn them into comparable text.
 * Expected texts come from the tables behind ExpectedOutlines, ExpectedHelpStrings and
 * ExpectedArgumentNames, and the class order from kObjectMap. One test compares the library with
 * the file that widl wrote, to show that the later build step changed nothing else.
 */
#include <algorithm>
#include <array>
#include <stdexcept>

#include "tests/objectmodels/tarnel/object_map.h"
#include "tests/objectmodels/tarnel/type_description.h"
#include "tests/objectmodels/tarnel/type_outline.h"

namespace tarnel::test {
namespace {

// Finds the library by its identifier, version 1.0 and locale rather than by a path, so it has to
// be registered before the tests run.
ComPtr<ITypeLib> Library() {
    ComPtr<ITypeLib> library;
    Check(LoadRegTypeLib(LIBID_BrimvaleReportsTarnelLib, 1, 0, 0x409, library.Put()));
    return library;
}

std::vector<ComPtr<ITypeInfo>> AllTypes() {
    const ComPtr<ITypeLib> library = Library();
    std::vector<ComPtr<ITypeInfo>> types;
    types.reserve(library->GetTypeInfoCount());
    for (UINT index = 0; index < library->GetTypeInfoCount(); ++index) {
        types.push_back(Fetch(library, &ITypeLib::GetTypeInfo, index));
    }
    return types;
}

// Reads through the whole library on each call and throws when nothing matches, so a misspelt name
// in a table ends the test instead of passing unnoticed.
ComPtr<ITypeInfo> TypeNamed(const std::wstring& name) {
    const auto types = AllTypes();
    const auto found = std::ranges::find(types, name, [](const auto& type) { return NameOf(*type); });
    if (found == types.end()) throw std::runtime_error("The type library has no such type.");
    return *found;
}

MEMBERID MemberIdOf(ITypeInfo& type, std::wstring name) {
    LPOLESTR names = name.data();
    MEMBERID member = MEMBERID_NIL;
    Check(type.GetIDsOfNames(&names, 1, &member));
    return member;
}

Bstr HelpStringOf(ITypeInfo& type, MEMBERID member = MEMBERID_NIL) {
    Bstr help;
    Check(type.GetDocumentation(member, nullptr, help.Put(), nullptr, nullptr));
    return help;
}

// Classes register "10.2" as their version, but the library itself is 1.0, under which clients load it.
TEST(TypeLibrary, IsVersionOneForEnglishInTheUnitedStates) {
    const TLIBATTR attributes = AttributesOf(*Library());
    EXPECT_EQ(attributes.guid, LIBID_BrimvaleReportsTarnelLib);
    EXPECT_EQ(attributes.lcid, 0x409U);
    EXPECT_EQ(attributes.wMajorVerNum, 1);
    EXPECT_EQ(attributes.wMinorVerNum, 0);
}

TEST(TypeLibrary, HasTheObjectMapsClassesInItsOrderAndSixteenMore) {
    std::vector<std::wstring> classes;
    for (const ComPtr<ITypeInfo>& type : AllTypes()) {
        if (AttributesOf(*type).typekind == TKIND_COCLASS) classes.push_back(NameOf(*type));
    }
    ASSERT_EQ(classes.size(), 96U);
    ASSERT_EQ(std::size(kObjectMap), 80U);
    // Keeps the first 80 names for the comparison with the map. The sixteen classes after them are
    // covered by the count above alone.
    classes.resize(std::size(kObjectMap));
    EXPECT_TRUE(std::ranges::equal(classes, kObjectMap, {}, {}, &MappedClass::name));
    EXPECT_EQ(classes.front(), L"DataDefinition");
    EXPECT_EQ(classes.back(), L"AdoNetDataSet");
}

TEST(TypeLibrary, HasTheSlotsIdentifiersDefaultsFlagsAndConstantsThatClientsKnow) {
    std::map<std::wstring, std::wstring> expected = ExpectedOutlines::All();
    for (const ComPtr<ITypeInfo>& type : AllTypes()) {
        const std::wstring name = NameOf(*type);
        if (name == L"HxLocale") continue;
        // Taking each entry out of the map leaves behind those that no type has claimed, which the
        // check after the loop reports. A type without an entry must be a plain class: TableLink
        // has to give "IKPLTableLink".
        const auto listed = expected.extract(name);
        EXPECT_EQ(OutlineOf(*type), listed ? listed.mapped() : L"IKPL" + name) << name;
    }
    EXPECT_EQ(expected, decltype(expected)()) << "These types are missing.";
}

TEST(TypeLibrary, NamesLocalesByTheirWindowsIdentifiers) {
    const std::wstring outline = OutlineOf(*TypeNamed(L"HxLocale"));
    // The leading spaces tie a match to the start of a constant's name. The first text also fixes
    // the common beginning and the order of four constants.
    for (const wchar_t* constant : {L"hxLocale: Neutral=0 UserDefault=1024 SystemDefault=2048 German=1031",
                                    L" EnglishUS=1033", L" EnglishUK=2057", L" ArabicQatar=16385"}) {
        EXPECT_NE(outline.find(constant), outline.npos) << constant;
    }
}

TEST(TypeLibrary, DescribesEveryTypeAndEveryVisibleMethod) {
    for (const ComPtr<ITypeInfo>& type : AllTypes()) {
        EXPECT_FALSE(HelpStringOf(*type).IsEmpty()) << NameOf(*type);
        if (AttributesOf(*type).typekind != TKIND_DISPATCH) continue;
        // The methods come from the method table description, while their help is asked of the
        // dispatch one; the member identifier is what connects the two.
        for (const MethodDescription& method : OwnMethodsOf(*SlotsOf(*type))) {
            EXPECT_TRUE(method.hidden || !HelpStringOf(*type, method.id).IsEmpty()) << NameOf(*type) << method.name;
        }
    }
}

// IUnknown is at depth 0, IDispatch at 1.
UINT DepthOf(ITypeInfo& slots) {
    // Counts the steps to IUnknown, which has no base: IKPLTable is at depth 2 and IKPLProcedure,
    // which extends it, at 3.
    return AttributesOf(slots).cImplTypes == 0 ? 0 : 1 + DepthOf(*SlotsOf(*ImplementedType(slots, 0)));
}

// Clients compiled against the library may call a placeholder by its identifier, which the type library compiler
// derives from the method's place: 0x60000000, the interface's depth times 0x10000, and the method's index in it.
TEST(TypeLibrary, NumbersMethodsWithoutIdentifiersOfTheirOwnByTheirPlace) {
    for (const ComPtr<ITypeInfo>& type : AllTypes()) {
        const TYPEKIND kind = AttributesOf(*type).typekind;
        if (kind != TKIND_DISPATCH && kind != TKIND_INTERFACE) continue;
        const ComPtr<ITypeInfo> slots = SlotsOf(*type);
        const auto methods = OwnMethodsOf(*slots);
        // For an interface directly below IDispatch this is 0x60020000, so its method at index 14
        // has the identifier 0x6002000E.
        const uint32_t first = 0x60000000U + (DepthOf(*slots) << 16U);
        for (size_t index = 0; index < methods.size(); ++index) {
            const auto id = static_cast<uint32_t>(methods[index].id);
            // Skips identifiers that the library's source assigned itself. As an unsigned number,
            // -4 begins with 0xFF and is skipped too.
            if (id >> 24U != 0x60) continue;
            EXPECT_EQ(id, first + index) << NameOf(*type) << methods[index].name;
        }
    }
    EXPECT_EQ(MemberIdOf(*TypeNamed(L"IKPLDocument"), L"reserved3"), 0x6002000E);
    EXPECT_EQ(MemberIdOf(*TypeNamed(L"IKPLDataDocument"), L"reserved21"), 0x60030008);
    EXPECT_EQ(MemberIdOf(*TypeNamed(L"IKPLCustomFunction"), L"reserved1"), 0x60020013);
}

TEST(TypeLibrary, GivesTheHelpStringsThatObjectBrowsersShow) {
    // With an empty table the loop below would check nothing and the test would still pass.
    ASSERT_FALSE(ExpectedHelpStrings::All().empty());
    for (const auto& [place, expected] : ExpectedHelpStrings::All()) {
        const size_t dot = place.find(L'.');
        const ComPtr<ITypeInfo> type = TypeNamed(place.substr(0, dot));
        const MEMBERID member = dot == std::wstring::npos ? MEMBERID_NIL : MemberIdOf(*type, place.substr(dot + 1));
        EXPECT_EQ(std::wstring(HelpStringOf(*type, member).View()), expected) << place;
    }
}

// Widl writes no help strings on enumeration constants, and the build writes them in afterwards; nothing else of what
// widl wrote may change.
TEST(TypeLibrary, AddsOnlyTheHelpStringsOfConstantsToWhatTheIdlCompilerWrote) {
    ComPtr<ITypeLib> compiled;
    // The empty wide literal in front makes the path from the build a wide string as well.
    // REGKIND_NONE loads the file without registering it, so the library under test stays the
    // registered one.
    Check(LoadTypeLibEx(L"" TARNEL_WIDL_TYPE_LIBRARY, REGKIND_NONE, compiled.Put()));
    const std::vector<std::wstring> original = ListingOf(*compiled, false);
    const std::vector<std::wstring> described = ListingOf(*Library(), false);
    // Must come before the loop, which uses one index for both listings.
    ASSERT_EQ(described.size(), original.size());
    for (size_t line = 0; line < original.size(); ++line) {
        ASSERT_EQ(described[line], original[line]) << "line " << line;
    }
}

TEST(TypeLibrary, NamesTheArgumentsThatCallersMayName) {
    ASSERT_FALSE(ExpectedArgumentNames::All().empty());
    for (const auto& [method, expected] : ExpectedArgumentNames::All()) {
        const size_t dot = method.find(L'.');
        const ComPtr<ITypeInfo> type = TypeNamed(method.substr(0, dot));
        constexpr UINT kMostNames = 8;
        std::array<BSTR, kMostNames> borrowed{};
        UINT count = 0;
        Check(type->GetNames(MemberIdOf(*type, method.substr(dot + 1)), borrowed.data(), kMostNames, &count));
        std::wstring names;
        for (UINT index = 0; index < count; ++index) {
            // The method's own name at index 0 is attached too, so that it is freed, although it
            // is not added to the text.
            const Bstr name = Bstr::Attach(borrowed.at(index));
            if (index > 0) names += (index == 1 ? L"" : L" ") + std::wstring(name.View());
        }
        EXPECT_EQ(names, expected) << method;
    }
}

}  // namespace
}  // namespace tarnel::test
