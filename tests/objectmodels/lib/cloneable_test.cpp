/*
 * Pins down how a directory item and a property bag treat empty texts, children made on first
 * read, and objects that contain themselves. The lazy-child test tells by saving whether a child
 * exists, since saving makes none, while comparing does. The cycle tests build their loops by hand
 * and must break them again, because a loop of references never frees itself.
 */
#include "tests/support/xml_testing.h"

namespace tarnel::test {
namespace {

using Item = IKPLDirectoryItem;

ComPtr<Item> NewItem() {
    return Create<Item>(CLSID_DirectoryItem);
}

TEST(Accessors, HandOutAnEmptyTextAsNullAndAnyTruthAsMinusOne) {
    const auto item = NewItem();
    item->put_Name(L""_b);
    EXPECT_EQ(Fetch(item, &Item::get_Name), nullptr);
    // The literal carries its full length, so the setter sees the NUL and keeps the 5 characters
    // before it.
    item->put_Name(L"up to\0here"_b);
    EXPECT_EQ(SysStringLen(Fetch(item, &Item::get_Name).Get()), 5U);

    VARIANT_BOOL isLeaf = 0;
    item->put_IsLeaf(2);
    item->get_IsLeaf(&isLeaf);
    EXPECT_EQ(isLeaf, VARIANT_TRUE);
}

TEST(LazyChildren, AreCreatedByReadingAndComparingButNotByCopyingOrSaving) {
    const auto hasUid = [](const ComPtr<Item>& item) {
        return SavedMembers(XmlPath::dom, item.Get()).find(L"<UID/>") == std::wstring::npos;
    };
    const auto source = NewItem();
    const auto target = NewItem();
    // Even this failed call makes the child, as the next line finds.
    EXPECT_HR(target->get_UID(nullptr), E_POINTER);
    EXPECT_TRUE(hasUid(target));
    EXPECT_EQ(Fetch(target, &Item::get_UID), Fetch(target, &Item::get_UID));

    ASSERT_OK(source->CopyTo(target.Get(), VARIANT_TRUE));
    // The source has no UID, so the copy took away the target's.
    EXPECT_FALSE(hasUid(source) || hasUid(target));
    EXPECT_TRUE(Equal(source, target));
    EXPECT_TRUE(hasUid(source) && hasUid(target));
}

TEST(Cycles, FailEveryWalkAndLeaveTheObjectsUsable) {
    const ComPtr<Item> loops[] = {NewItem(), NewItem()};
    for (const ComPtr<Item>& loop : loops) {
        Fetch(loop, &Item::get_Children)->Add(loop.Get());
    }
    EXPECT_HR(Guard([&] { CloneOf(loops[0]); }), E_FAIL);
    EXPECT_HR(Guard([&] { Equal(loops[0], loops[1]); }), E_FAIL);
    for (const XmlPath path : kBothPaths) {
        EXPECT_HR(Guard([&] { SavedMembers(path, loops[0].Get()); }), E_FAIL);
    }

    EXPECT_HR(Guard([&] { host::SaveToDom(loops[0].Get(), host::NewContext(ztPersistContentReferences).Get()); }),
              E_FAIL);

    for (const ComPtr<Item>& loop : loops) {
        // Each loop holds a reference to itself through its children, so dropping them is what
        // lets it be freed.
        loop->put_Children(nullptr);
    }
    EXPECT_TRUE(Equal(loops[0], CloneOf(loops[1])));
}

TEST(Cycles, ThroughVariantsFailAComparisonThatOtherwiseForgivesFailures) {
    const auto first = Create<IKPLPropertyBag>(CLSID_PropertyBag);
    const auto second = Create<IKPLPropertyBag>(CLSID_PropertyBag);
    first->put_ObjectValue(L"self"_b, first.Get());
    second->put_ObjectValue(L"self"_b, second.Get());
    EXPECT_HR(Guard([&] { Equal(first, second); }), E_FAIL);

    // The first bag no longer leads back to itself, so the comparison can end with a plain
    // difference; the second still does until RemoveAll.
    first->put_ObjectValue(L"self"_b, Create<IDispatch>(CLSID_Strings).Get());
    EXPECT_FALSE(Equal(first, second));
    second->RemoveAll();
}

}  // namespace
}  // namespace tarnel::test
