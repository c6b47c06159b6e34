/*
 * Exercises the object model's collections through their COM interfaces, with connection infos
 * standing for the rest until the last two tests, which run over tables of classes. InfosOf turns
 * a string into a collection and UsersOf turns it back, so an edit, a copy or a load can be
 * checked as one short string. View puts a foreign implementation on the other side of a copy or
 * comparison. The load tests run on both the DOM and the streaming path, since the two may treat
 * null entries differently.
 */
#include "platform/com/dispatch.h"
#include "platform/com/object.h"
#include "tests/support/xml_testing.h"

namespace tarnel::test {
namespace {

using Info = IKPLConnectionInfo;
using Infos = IKPLConnectionInfos;

/// A collection with one item per letter, which is its user name; "-" is a null entry.
ComPtr<Infos> InfosOf(std::wstring_view users) {
    auto infos = Create<Infos>(CLSID_ConnectionInfos);
    for (const wchar_t user : users) {
        const auto info = user == L'-' ? nullptr : Create<Info>(CLSID_ConnectionInfo);
        if (info) info->put_UserName(Bstr(std::wstring(1, user)).Get());
        infos->Add(info.Get());
    }
    return infos;
}

ComPtr<Info> InfoOf(const wchar_t* user) {
    return ItemsOf(InfosOf(user)).front();
}

std::wstring UsersOf(const ComPtr<Infos>& infos) {
    std::wstring users;
    for (const ComPtr<Info>& info : ItemsOf(infos)) {
        users += info ? Fetch(info, &Info::get_UserName).View() : L"-";
    }
    return users;
}

/// Someone else's collection, which shows one of ours and accepts only so many items.
struct View : com::ObjectRoot, com::IDispatchImpl<Infos> {
    using InterfaceMap = com::Interfaces<Infos, IDispatch>;

    View(ComPtr<Infos> shown, int room) : shown(std::move(shown)), room(room) {}

    STDMETHODIMP get_Item(long index, Info** item) override { return shown->get_Item(index, item); }
    // With no room left even the count fails, so that a mere comparison meets an error too.
    STDMETHODIMP get_Count(long* count) override { return room == 0 ? E_ACCESSDENIED : shown->get_Count(count); }
    // The test comes before the decrement: with room for 2, two items go in and the third is
    // refused.
    STDMETHODIMP Add(Info* item) override { return room-- == 0 ? E_ACCESSDENIED : shown->Add(item); }
    STDMETHODIMP RemoveAll() override { return shown->RemoveAll(); }
    STDMETHODIMP EnsureCapacity(long) override { return S_OK; }

    // The rest only refuses, so a copy or comparison that came to lean on it would fail in the
    // tests.
    STDMETHODIMP Clone(VARIANT_BOOL, Infos**) override { return E_NOTIMPL; }
    STDMETHODIMP CopyTo(Infos*, VARIANT_BOOL) override { return E_NOTIMPL; }
    STDMETHODIMP Equals(Infos*, VARIANT_BOOL*) override { return E_NOTIMPL; }
    STDMETHODIMP get_ClassName(BSTR*) override { return E_NOTIMPL; }
    STDMETHODIMP get__NewEnum(IUnknown**) override { return E_NOTIMPL; }
    STDMETHODIMP put_Item(long, Info*) override { return E_NOTIMPL; }
    STDMETHODIMP Remove(long) override { return E_NOTIMPL; }
    STDMETHODIMP Insert(long, Info*) override { return E_NOTIMPL; }
    STDMETHODIMP FindIndexOf(Info*, long*) override { return E_NOTIMPL; }

    ComPtr<Infos> shown;
    int room;
};

TEST(Collection, IsEditedByIndexAndUnchangedByABadOne) {
    // The steps give "abcd", "-abcd", "-acd" and "-ecd"; inserting at 3, the count, appends. The
    // negative capacity succeeds and changes nothing.
    const auto infos = InfosOf(L"abc");
    EXPECT_OK(infos->Insert(3, InfoOf(L"d").Get()));
    EXPECT_OK(infos->Insert(0, nullptr));
    EXPECT_OK(infos->Remove(2));
    EXPECT_OK(infos->put_Item(1, InfoOf(L"e").Get()));
    EXPECT_OK(infos->EnsureCapacity(-5));

    ComPtr<Info> item;
    for (const long index : {-1, 4}) {
        EXPECT_HR(infos->get_Item(index, item.Put()), DISP_E_BADINDEX);
        EXPECT_HR(infos->put_Item(index, nullptr), DISP_E_BADINDEX);
        EXPECT_HR(infos->Remove(index), E_INVALIDARG);
        // Insert also takes the count itself as an index, so with 4 items the first bad index is
        // 5, while the other calls already refuse 4.
        EXPECT_HR(infos->Insert(index < 0 ? index : index + 1, nullptr), E_INVALIDARG);
    }
    EXPECT_EQ(UsersOf(infos), L"-ecd");
}

TEST(Collection, FindsTheFirstEqualItem) {
    const auto infos = InfosOf(L"a-bb");
    // The item looked for is the last b, at 3, but the equal b at 2 is found first.
    EXPECT_EQ(Fetch(infos, &Infos::FindIndexOf, ItemsOf(infos).back().Get()), 2);
    EXPECT_EQ(Fetch(infos, &Infos::FindIndexOf, nullptr), 1);
    long index = 0;
    EXPECT_HR(infos->FindIndexOf(InfoOf(L"c").Get(), &index), S_FALSE);
    EXPECT_EQ(index, -1);
}

TEST(Collection, CopiesAndComparesInOrder) {
    const auto source = InfosOf(L"a-b");
    const auto target = InfosOf(L"vwxyz");
    ASSERT_OK(source->CopyTo(target.Get(), VARIANT_TRUE));
    EXPECT_EQ(UsersOf(target), L"a-b");
    // A deep copy holds new items, while the shallow clone below shares the source's own pointers.
    EXPECT_NE(ItemsOf(target).front(), ItemsOf(source).front());
    EXPECT_EQ(ItemsOf(CloneOf(source, VARIANT_FALSE)), ItemsOf(source));

    // These differ from "a-b" in order, by a missing item, by an extra one and by an item in place
    // of the null.
    for (const wchar_t* other : {L"b-a", L"a-", L"a-bc", L"acb"}) {
        EXPECT_FALSE(Equal(source, InfosOf(other))) << other;
    }
}

TEST(Collection, SurvivesACopyOntoAViewOfItselfAndPassesOnAStrangersFailure) {
    // The view shares the source's items, so emptying the target empties the source as well; the
    // copy must hold the items before that. Room for 3 is just enough to put them back.
    const auto infos = InfosOf(L"abc");
    EXPECT_OK(infos->CopyTo(com::Make<View>(infos, 3).Get(), VARIANT_TRUE));
    EXPECT_EQ(UsersOf(infos), L"abc");

    const auto behind = InfosOf(L"x");
    // The copy has emptied the stranger and added two items when the third is refused, and it
    // takes nothing back.
    EXPECT_HR(infos->CopyTo(com::Make<View>(behind, 2).Get(), VARIANT_FALSE), E_ACCESSDENIED);
    EXPECT_EQ(UsersOf(behind), L"ab");

    VARIANT_BOOL equal = VARIANT_TRUE;
    EXPECT_HR(infos->Equals(com::Make<View>(infos, 0).Get(), &equal), E_ACCESSDENIED);
    EXPECT_EQ(equal, VARIANT_FALSE);
}

TEST(Collection, EnumeratesASnapshot) {
    const auto infos = InfosOf(L"a-c");
    // Kept for comparison, since the collection is emptied before the enumerator is first read; it
    // must go on from what it took when it was made.
    const auto former = ItemsOf(infos);
    const auto items = Require<IEnumVARIANT>(Fetch(infos, &Infos::get__NewEnum).Get());
    infos->RemoveAll();

    Variant two[2];
    ULONG fetched = 9;
    EXPECT_HR(items->Next(0, two, &fetched), E_INVALIDARG);
    EXPECT_HR(items->Skip(0), E_INVALIDARG);
    // With two items asked for, the counter may not be null. None of the refused calls moves the
    // position, as the next one starts at the first item.
    EXPECT_HR(items->Next(2, two, nullptr), E_POINTER);
    EXPECT_OK(items->Next(2, two, &fetched));
    EXPECT_EQ(two[0], Variant::FromDispatch(former[0]));
    EXPECT_EQ(two[1], Variant::FromDispatch(nullptr));

    // The clone takes over the position: two of three items are read, so only c is left, and
    // skipping 2 falls short with S_FALSE.
    EXPECT_EQ(Enumerate(Fetch(items, &IEnumVARIANT::Clone)), std::vector{Variant::FromDispatch(former[2])});
    EXPECT_HR(items->Skip(2), S_FALSE);
    EXPECT_OK(items->Reset());
    EXPECT_EQ(Enumerate(items).size(), 3U);
}

// An item that names no object is a null entry; one of another kind is no entry at all.
TEST(Collection, NeverLoadsAnObjectThatLacksItsItemInterface) {
    for (const XmlPath path : kBothPaths) {
        // The x must be gone after the load, which replaces what the collection held. Of the four
        // elements, the first is of another kind and the third has another name, so neither leaves
        // an entry.
        const auto infos = InfosOf(L"x");
        ASSERT_OK(LoadMembers(path, infos.Get(),
                              LR"(
            <ConnectionInfo xsi:type='BrimvaleReports.Strings'/>
            <ConnectionInfo/>
            <Other xsi:type='BrimvaleReports.ConnectionInfo'/>
            <ConnectionInfo xsi:type='BrimvaleReports.ConnectionInfo'><UserName>a</UserName></ConnectionInfo>)"));
        EXPECT_EQ(UsersOf(infos), L"-a");
    }
}

// What a DOM load makes of `members`, which hold null entries where an item names no object.
ComPtr<IKPLObject> LoadedFromDom(REFCLSID clsid, const std::wstring& members) {
    auto collection = Create<IKPLObject>(clsid);
    Check(LoadMembers(XmlPath::dom, collection.Get(), members));
    return collection;
}

// A null entry is saved as an empty item element, which both paths load as a null entry again, so that a loaded copy
// equals its source and saves as it does. Only the collections of records, batches, totaller nodes and groups pass
// over it on the streaming path, as their forms say.
TEST(Collection, KeepsANullEntryOnBothPathsUnlessItsStreamingFormDropsIt) {
    const struct {
        CLSID clsid;
        std::wstring item;
        const wchar_t* itemType;  ///< Null where only null entries can show it.
        // False where null entries are lost on the streaming path.
        bool streamingKeepsNulls = true;
        // An element around the items, or empty where they stand directly in the collection's
        // contents.
        std::wstring container{};
    } collections[] = {
        {CLSID_PropertyBags, L"PropertyBag", L"PropertyBag"},
        {CLSID_DirectoryItems, L"Item", L"DirectoryItem"},
        {CLSID_ConnectionInfos, L"ConnectionInfo", L"ConnectionInfo"},
        {CLSID_Connections, L"Connection", L"Connection"},
        {CLSID_Fields, L"Field", L"DBField"},
        {CLSID_Values, L"Value", L"ConstantValue"},
        {CLSID_Tables, L"Table", L"Table"},
        {CLSID_TableLinks, L"TableLink", L"TableLink"},
        {CLSID_FieldLinks, L"FieldLink", L"FieldLink"},
        {CLSID_TableJoins, L"TableJoin", L"TableJoin"},
        {CLSID_FilterItems, L"FilterItem", L"OperatorFilterItem"},
        {CLSID_Filters, L"Filter", L"Filter"},
        {CLSID_Alerts, L"Alert", L"Alert"},
        {CLSID_Groups, L"Group", L"Group", false},
        {CLSID_Sorts, L"Sort", L"Sort"},
        {CLSID_CustomFunctions, L"CustomFunction", L"CustomFunction"},
        {CLSID_FormulaFunctionGroup, L"Item", nullptr, true, L"Items"},  // Its items equal only themselves.
        {CLSID_FormulaFunctionCatalog, L"Item", L"FormulaSyntax"},
        {CLSID_SQLFunctions, L"SQLFunction", L"SQLFunction"},
        {CLSID_Records, L"Record", L"Record", false},
        {CLSID_RecordBatches, L"RecordBatch", nullptr, false},
        {CLSID_TotallerNodes, L"TotallerNode", L"TotallerNode", false},
        {CLSID_Rowsets, L"Rowset", nullptr},
    };
    for (const auto& [clsid, item, itemType, streamingKeepsNulls, container] : collections) {
        const std::wstring empty = L"<" + item + L"/>";
        const std::wstring full =
            itemType ? L"<" + item + L" xsi:type='BrimvaleReports." + itemType + L"' version='2'/>" : L"";
        const auto inContainer = [&](const std::wstring& items) {
            if (container.empty()) return items;
            return std::wstring(L"<").append(container).append(L">").append(items).append(L"</").append(container) +
                   L">";
        };
        // Comparing makes the members that are made on first read, which saves then write: it comes last.
        for (const XmlPath path : kBothPaths) {
            SCOPED_TRACE(testing::PrintToString(item) + " on " + testing::PrintToString(path));
            // Made anew for each path, because the comparisons at the end of a round change what a
            // save would write. With no itemType the source is two nulls and its counterpart is
            // empty.
            const auto source = LoadedFromDom(clsid, inContainer(std::wstring(empty).append(full).append(empty)));
            const auto withoutNulls = LoadedFromDom(clsid, inContainer(full));
            const bool keepsNulls = path == XmlPath::dom || streamingKeepsNulls;
            // For Groups on the streaming path a null, an item and a null come back as the item
            // alone.
            const auto& expected = keepsNulls ? source : withoutNulls;

            const std::wstring saved = SavedMembers(path, source.Get());
            const auto loaded = Create<IKPLObject>(clsid);
            ASSERT_OK(LoadMembers(path, loaded.Get(), saved));
            EXPECT_EQ(SavedMembers(path, loaded.Get()), SavedMembers(path, expected.Get()));
            EXPECT_TRUE(Equal(loaded, expected));
            // Null entries count in a comparison; otherwise the check above could not tell a kept
            // null from a lost one.
            EXPECT_FALSE(Equal(source, withoutNulls));
        }
    }
}

TEST(Collection, PassesOverAnObjectOfAnotherKindInEveryCollection) {
    // All collections load their items alike; these stand for the others.
    const std::pair<CLSID, std::wstring> collections[] = {
        {CLSID_Values, L"Value"},   {CLSID_Fields, L"Field"},   {CLSID_Groups, L"Group"},
        {CLSID_Records, L"Record"}, {CLSID_Rowsets, L"Rowset"}, {CLSID_SQLFunctions, L"SQLFunction"},
    };
    for (const auto& [clsid, item] : collections) {
        for (const XmlPath path : kBothPaths) {
            SCOPED_TRACE(testing::PrintToString(item) + " on " + testing::PrintToString(path));
            const auto collection = Create<IKPLObject>(clsid);
            ASSERT_OK(LoadMembers(path, collection.Get(), L"<" + item + L" xsi:type='BrimvaleReports.Strings'/>"));
            // On the DOM path a null entry would show here as an empty element.
            EXPECT_EQ(SavedMembers(path, collection.Get()), L"");
            ComPtr<IKPLObject> clone;
            EXPECT_OK(collection->Clone(VARIANT_TRUE, clone.Put()));
        }
    }
}

}  // namespace
}  // namespace tarnel::test
