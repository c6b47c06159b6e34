// The string list, and the other implementation of its interface: the view of a bag's keys.

#include <functional>

#include "tests/support/failing_method.h"
#include "tests/support/xml_testing.h"

namespace tarnel::test {
namespace {

using Bag = IKPLPropertyBag;
using List = IKPLStrings;

// Starts each test from a known list. Every Add is checked, so a failing setup shows up here and
// not as a puzzling difference later on.
ComPtr<List> ListOf(std::initializer_list<const wchar_t*> texts) {
    auto list = Create<List>(CLSID_Strings);
    for (const wchar_t* text : texts) {
        Check(list->Add(Bstr(text).Get()));
    }
    return list;
}

// Puts a semicolon after each item, so an empty item still shows: {"", "x"} gives ";x;". A null
// item is written as "(null)", which keeps it apart from an empty one.
std::wstring Joined(const ComPtr<List>& list) {
    std::wstring text;
    for (const Bstr& item : ItemsOf(list)) {
        text.append(item.IsNull() ? L"(null)" : item.View()).append(L";");
    }
    return text;
}

// The members are initialised in the order of their declaration and before the constructor's body,
// so the bag must stand before the view taken from it. The view is fetched while the bag is still
// empty and the keys come afterwards, so each test already relies on the view following the bag.
class KeyView : public testing::Test {
protected:
    KeyView() { Check(bag->FromString(L"b=2,A=1,C=3"_b)); }

    ComPtr<Bag> bag = Create<Bag>(CLSID_PropertyBag);
    ComPtr<List> keys = Fetch(bag, &Bag::get_PropertyIDs);
};

TEST(Strings, HasThisXmlForm) {
    ExpectXmlForm(ListOf({L"a", L"", L"b c"}).Get(), L"<Name>a</Name><Name/><Name>b c</Name>");
}

TEST(Strings, ChecksIndexesAndNulls) {
    const auto list = ListOf({L"ABC", L"abc", L"x"});
    Bstr text;
    // Three items make 3 the first index past the end. The item accessors report a bad index with
    // a code of their own, while Remove and EnsureCapacity answer E_INVALIDARG.
    EXPECT_HR(list->get_Item(3, text.Put()), DISP_E_BADINDEX);
    EXPECT_HR(list->put_Item(-1, nullptr), DISP_E_BADINDEX);
    EXPECT_HR(list->Remove(3), E_INVALIDARG);
    EXPECT_HR(list->EnsureCapacity(-1), E_INVALIDARG);
    EXPECT_HR(list->Add(nullptr), E_POINTER);

    long index = 0;
    // The search is case-sensitive: "ABC" at 0 is passed over for "abc" at 1, and "Abc" matches
    // neither. Finding nothing is still a success here, with -1 as the index, unlike the S_FALSE
    // of the key view.
    EXPECT_EQ(Fetch(list, &List::FindIndexOf, L"abc"_b), 1);
    EXPECT_OK(list->FindIndexOf(L"Abc"_b, &index));
    EXPECT_EQ(index, -1);

    EXPECT_OK(list->Remove(0));
    // Add refuses a null but put_Item stores one. Cloning turns it into an empty string, and
    // Equals must count the two as the same, or a list would differ from its own clone.
    EXPECT_OK(list->put_Item(0, nullptr));
    EXPECT_EQ(Joined(list), L"(null);x;");
    EXPECT_EQ(Joined(CloneOf(list)), L";x;");
    EXPECT_TRUE(Equal(list, CloneOf(list)));
}

TEST(Strings, PassesOnTheFirstFailureOfTheListCopiedOnto) {
    const auto source = ListOf({L"a", L"b"});
    const auto target = ListOf({L"old"});
    // The planted failure hits the first Add, after CopyTo has already emptied the target. So the
    // caller gets the failure code, and "old" is gone: nothing is rolled back.
    const auto failing = FailingMethod(target.Get(), &List::Add);
    EXPECT_HR(source->CopyTo(target.Get(), VARIANT_TRUE), kPlantedFailure);
    EXPECT_EQ(Fetch(target, &List::get_Count), 0);
}

TEST(Strings, EnumeratesTheListAsItIsNow) {
    ComPtr<List> list = ListOf({L"a", L"b", L"c"});
    const auto items = Require<IEnumVARIANT>(Fetch(list, &List::get__NewEnum).Get());
    Variant two[2];
    // Starts at a value that no call here can fetch, so the 0 checked below must have been written
    // by Next.
    ULONG fetched = 9;
    EXPECT_OK(items->Next(0, two, &fetched));
    EXPECT_OK(items->Skip(2));

    // The enumerator stands at position 2 when the list shrinks to nothing. Next has to compare
    // its position with the present count, and reports S_FALSE with 0 items.
    list->RemoveAll();
    EXPECT_HR(items->Next(2, two, &fetched), S_FALSE);
    EXPECT_EQ(fetched, 0U);

    list->Add(L"new"_b);
    // Drops the test's own reference, so from here the enumerator alone has to keep the list
    // alive. After Reset it finds the item added since it was made.
    list = nullptr;
    items->Reset();
    EXPECT_EQ(Enumerate(items), std::vector{Variant(L"new")});
}

TEST_F(KeyView, FollowsTheBagInKeyOrder) {
    // A second request for the keys gives the same view object, not another one over the same bag.
    EXPECT_EQ(Fetch(bag, &Bag::get_PropertyIDs), keys);
    EXPECT_EQ(Fetch(keys, &List::get_Item, 1), L"b");
    bag->put_LongValue(L"A_"_b, 0);
    bag->put_LongValue(L"AB"_b, 0);
    // The order becomes A, A_, AB, b, C, so index 1 moves from "b" to "A_". The underscore (95)
    // lies between "B" (66) and "b" (98) in ASCII, so A_ before AB tells a comparison by
    // lower-case letters from one by upper-case letters.
    EXPECT_EQ(Fetch(keys, &List::get_Item, 1), L"A_");
    // The bag finds "A_" by a key of another case, whereas FindIndexOf of the view, below, wants
    // the exact spelling.
    bag->Remove(L"a_"_b);
    EXPECT_EQ(Joined(keys), L"A;AB;b;C;");

    long index = 0;
    Bstr key;
    EXPECT_EQ(Fetch(keys, &List::FindIndexOf, L"b"_b), 2);
    EXPECT_HR(keys->FindIndexOf(L"B"_b, &index), S_FALSE);
    EXPECT_HR(keys->get_Item(4, key.Put()), E_INVALIDARG);
    EXPECT_HR(keys->get_ClassName(key.Put()), E_NOTIMPL);
    // ClassName fills in the name even though it returns E_NOTIMPL, so a caller that looks only at
    // the result misses it.
    EXPECT_EQ(key, L"BrimvaleReport.SourceStrings");
    EXPECT_FALSE(QueryAs<IKPLObject>(keys));
}

TEST(KeyViewOfALargerBag, ReadsEveryKeyInOrderAsTheBagChanges) {
    const auto bag = Create<Bag>(CLSID_PropertyBag);
    std::vector<std::wstring> expected;
    // Counting down puts every new key in front of the others. Adding 100 gives all numbers three
    // digits, so "Key 100" to "Key 119" sort as text in the order of their numbers.
    for (int number = 19; number >= 0; --number) {
        expected.insert(expected.begin(), L"Key " + std::to_wstring(100 + number));
        Check(bag->put_LongValue(Bstr(expected.front()).Get(), number));
    }
    // Each round reads its first keys from the tree, and the rest from a copy.
    const auto keys = Fetch(bag, &Bag::get_PropertyIDs);
    for (int round = 0; round < 2; ++round) {
        for (long index = 0; index < std::ssize(expected); ++index) {
            EXPECT_EQ(Fetch(keys, &List::get_Item, index), expected[index].c_str());
        }
        // Removing the first key shifts all the others: index 0 goes from "Key 100" to "Key 101".
        // The second round would fail if the view went on reading a copy made in the first.
        Check(bag->Remove(Bstr(expected.front()).Get()));
        expected.erase(expected.begin());
    }
}

TEST_F(KeyView, RenamesAddsAndRemovesProperties) {
    // Index 0 is "A", which becomes "Z" with its value 1 and moves to the end. Index 0 is then
    // "b", and renaming it to "B" leaves the old spelling, since the keys differ only in case.
    EXPECT_OK(keys->put_Item(0, L"Z"_b));
    EXPECT_OK(keys->put_Item(0, L"B"_b));
    EXPECT_EQ(Fetch(bag, &Bag::ToString), LR"(b="2",C="3",Z="1")");
    // Renames "b" onto the existing "Z", whose value 1 gives way to 2 while its spelling stays.
    // Adding "c" likewise meets "C" and empties its value instead of making a second key.
    EXPECT_OK(keys->put_Item(0, L"z"_b));
    EXPECT_OK(keys->Add(L"c"_b));
    EXPECT_OK(keys->Add(L"D"_b));
    EXPECT_EQ(Fetch(bag, &Bag::ToString), LR"(C="",D="",Z="2")");
    EXPECT_OK(keys->Remove(1));
    EXPECT_HR(keys->Remove(2), E_INVALIDARG);
    EXPECT_EQ(Joined(keys), L"C;Z;");
}

// The view takes a key as the bag does: a NUL inside it is refused before anything changes, and a last NUL is its
// terminator. A list to compare with is no key, so a string of it that holds a NUL names no key of the bag.
TEST(KeyViewOfABag, TakesAKeyAsOneTextInEveryCall) {
    using namespace std::literals;
    const struct {
        const char* name;
        std::function<HRESULT(List&, BSTR, Variant&)> call;
        HRESULT refused;
    } calls[] = {
        {"put_Item", [](List& keys, BSTR key, Variant&) { return keys.put_Item(1, key); }, E_INVALIDARG},
        {"Add", [](List& keys, BSTR key, Variant&) { return keys.Add(key); }, E_INVALIDARG},
        {"FindIndexOf",
         [](List& keys, BSTR key, Variant& seen) {
             seen = Variant(7L);
             return keys.FindIndexOf(key, &seen.lVal);
         },
         E_INVALIDARG},
        {"Equals",
         [](List& keys, BSTR key, Variant& seen) {
             // A plain list keeps a string up to its NUL; this one hands out "ab" and then the key whole.
             static BSTR second;
             // The replacement must be a plain function pointer, so its lambda cannot capture the
             // key and reads it from this static instead.
             second = key;
             const auto other = ListOf({L"", L""});
             const Patch whole = ReplacedMethod(
                 other.Get(), &List::get_Item, +[](List*, long index, BSTR* text) {
                     *text = index == 0 ? SysAllocString(L"ab") : SysAllocStringLen(second, SysStringLen(second));
                     return S_OK;
                 });
             seen = Variant::Zeroed(VT_BOOL);
             return keys.Equals(other.Get(), &seen.boolVal);
         },
         S_FALSE},
    };
    struct Outcome {
        HRESULT result;
        Variant seen;
        Bstr text;  ///< The bag's ToString afterwards.
    };
    // Every run gets a new bag, since the calls change it and the outcomes are compared with each
    // other.
    const auto run = [](const auto& call, const std::wstring& key) {
        const auto bag = Create<Bag>(CLSID_PropertyBag);
        Check(bag->FromString(L"a=1,ab=5"_b));
        Outcome outcome;
        outcome.result = call(*Fetch(bag, &Bag::get_PropertyIDs).Get(), Bstr(key).Get(), outcome.seen);
        outcome.text = Fetch(bag, &Bag::ToString);
        return outcome;
    };
    for (const auto& [name, call, refused] : calls) {
        SCOPED_TRACE(name);
        // The s suffix makes a string of three characters. Without it the literal would end at its
        // NUL, and the test would only try the key "a".
        const Outcome inner = run(call, L"a\0b"s);
        EXPECT_HR(inner.result, refused);
        EXPECT_EQ(inner.text, LR"(a="1",ab="5")");

        const Outcome plain = run(call, L"a");
        const Outcome terminated = run(call, L"a\0"s);
        // Compared with the outcome for "a" and not with fixed values, because each of the four
        // calls has a different result for that key.
        EXPECT_HR(terminated.result, plain.result);
        EXPECT_EQ(terminated.seen, plain.seen);
        EXPECT_EQ(terminated.text, plain.text);
    }
}

TEST_F(KeyView, CopiesAndComparesWithAPlainList) {
    VARIANT_BOOL equal = VARIANT_TRUE;
    EXPECT_TRUE(Equal(keys, ListOf({L"c", L"B", L"a"})));
    // The counts agree, three and three, and each string does name a key, but "A" comes twice and
    // "C" is missing. Comparing without regard to order must still notice that.
    EXPECT_HR(keys->Equals(ListOf({L"A", L"A", L"b"}).Get(), &equal), S_FALSE);
    EXPECT_EQ(equal, VARIANT_FALSE);
    // With the plain list on the left, its own rule applies: the items must match position by
    // position, so the reversed list is not equal.
    EXPECT_TRUE(Equal(ListOf({L"A", L"b", L"C"}), keys));
    EXPECT_FALSE(Equal(ListOf({L"C", L"b", L"A"}), keys));

    // Copying with a clear first would empty the source too when both are the same view. The
    // values must survive, not just the keys.
    EXPECT_OK(keys->CopyTo(keys.Get(), VARIANT_TRUE));
    EXPECT_EQ(Fetch(bag, &Bag::get_StringValue, L"A"_b), L"1");

    const ComPtr<List> clone = CloneOf(keys);
    EXPECT_OK(ListOf({L"y", L"x"})->CopyTo(keys.Get(), VARIANT_TRUE));
    EXPECT_EQ(Joined(keys), L"x;y;");
    EXPECT_EQ(Joined(clone), L"A;b;C;");
}

TEST_F(KeyView, AndItsEnumeratorOutliveThePropertyAndTheBag) {
    const auto items = Require<IEnumVARIANT>(Fetch(keys, &List::get__NewEnum).Get());
    EXPECT_OK(items->Skip(1));
    // The enumerator has passed "A" and stands at position 1. Removing "b" moves "C" there, so "C"
    // is all that is left to enumerate, even after the bag and the view have been released by the
    // test.
    bag->Remove(L"b"_b);
    bag = nullptr;
    EXPECT_EQ(Joined(keys), L"A;C;");
    keys = nullptr;
    EXPECT_EQ(Enumerate(items), std::vector{Variant(L"C")});
}

}  // namespace
}  // namespace tarnel::test
