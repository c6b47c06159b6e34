/*
 * Compares the help strings in the type library with fixed texts, both for whole types and for the
 * members of IKPLTotallerNode. TypeNamed reaches the type library through a live object's type
 * information, so the test needs neither a file path nor a library id, and then searches it by
 * name.
 */
#include "tests/support/testing.h"

namespace tarnel::test {
namespace {

/// A type of the library by its name, which late binding on one of the library's objects finds.
ComPtr<ITypeInfo> TypeNamed(std::wstring_view name) {
    const auto dispatch = Create<IDispatch>(CLSID_TotallerNode);
    ComPtr<ITypeLib> library;
    UINT index = 0;
    // The call also reports where the node's own type stands in the library. That is of no use
    // here, so the variable becomes the loop counter.
    Check(Fetch(dispatch, &IDispatch::GetTypeInfo, 0, 0)->GetContainingTypeLib(library.Put(), &index));
    for (index = 0; index < library->GetTypeInfoCount(); ++index) {
        auto type = Fetch(library, &ITypeLib::GetTypeInfo, index);
        Bstr typeName;
        // MEMBERID_NIL asks for the documentation of the type itself, and null skips the parts
        // that are not wanted.
        Check(type->GetDocumentation(MEMBERID_NIL, typeName.Put(), nullptr, nullptr, nullptr));
        // An exact match, so a name in another case is not found.
        if (typeName.View() == name) return type;
    }
    return nullptr;
}

TEST(RecordTypes, AreDescribedInTheWordsThatClientsKnow) {
    const struct {
        const wchar_t* type;
        // MEMBERID_NIL marks a row about the type itself; 1 to 6 are the dispatch ids of the
        // interface's members.
        MEMBERID member;
        const wchar_t* help;
    } cases[] = {
        {L"Records", MEMBERID_NIL,
         L"Contains a list of records. The collection allows you to add, remove, copy and compare records in the "
         L"collection."},
        {L"IKPLRecords", MEMBERID_NIL, L"IKPLRecords Interface"},
        {L"RecordBatches", MEMBERID_NIL, L"RecordBatches Class"},
        {L"IKPLRecordBatches", MEMBERID_NIL, L"IKPLRecordBatches Interface"},
        {L"GroupPath", MEMBERID_NIL, L"GroupPath is used to identify the location of a node in the totaller tree."},
        {L"NullGroupPath", MEMBERID_NIL, L"This represents an empty GroupPath object."},
        {L"ZtTotallerNodeOptionsEnum", MEMBERID_NIL, L"Used to store information about a totaller node."},
        {L"TotallerNode", MEMBERID_NIL, L"TotallerNode Class"},
        {L"TotallerNodes", MEMBERID_NIL, L"TotallerNodes Class"},
        {L"IKPLTotallerNodes", MEMBERID_NIL, L"IKPLTotallerNodes Interface"},
        {L"IKPLTotallerNode", MEMBERID_NIL, L"IKPLTotallerNode Interface"},
        {L"IKPLTotallerNode", 1, L"Name of the Totaller Node"},
        {L"IKPLTotallerNode", 2, L"Key of the first record contained in the Totaller Node"},
        {L"IKPLTotallerNode", 3, L"Number of records contained in the Totaller Node"},
        {L"IKPLTotallerNode", 4, L"Next level totaller nodes contained within the Totaller Node"},
        {L"IKPLTotallerNode", 5, L"Determines the behaviour of the Totaller Node"},
        {L"IKPLTotallerNode", 6, L"Group path for the records contained in the Totaller Node"},
    };
    for (const auto& [type, member, help] : cases) {
        const auto found = TypeNamed(type);
        // Has to stop the test, since the next step would call through a null pointer; a wrong
        // text below only fails its own row.
        ASSERT_TRUE(found) << type;
        Bstr text;
        ASSERT_OK(found->GetDocumentation(member, nullptr, text.Put(), nullptr, nullptr));
        EXPECT_EQ(text, help) << type << " " << member;
    }
}

}  // namespace
}  // namespace tarnel::test
