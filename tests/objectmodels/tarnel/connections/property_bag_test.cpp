#include <ocidl.h>

#include <functional>

#include "platform/com/object.h"
#include "tests/support/allocations.h"
#include "tests/support/xml_testing.h"

namespace tarnel::test {
namespace {

using Bag = IKPLPropertyBag;

ComPtr<Bag> BagOf(std::initializer_list<std::pair<const wchar_t*, Variant>> properties) {
    auto bag = Create<Bag>(CLSID_PropertyBag);
    for (const auto& [key, value] : properties) {
        Check(bag->put_Item(Bstr(key).Get(), value));
    }
    return bag;
}

Variant ValueOf(const ComPtr<Bag>& bag, const wchar_t* key) {
    return Fetch(bag, &Bag::get_Item, Bstr(key).Get());
}

struct ErrorLog : com::ObjectRoot, IErrorLog {
    using InterfaceMap = com::Interfaces<IErrorLog>;

    STDMETHODIMP AddError(LPCOLESTR name, EXCEPINFO* error) override {
        entries.emplace_back(name, error->scode);
        return S_OK;
    }

    std::vector<std::pair<std::wstring, HRESULT>> entries;
};

TEST(PropertyBag, MatchesKeysWithoutCaseAndKeepsTheirFirstSpelling) {
    const auto bag = BagOf({{L"Server", Variant(1L)}, {L"SERVER", Variant(2L)}, {nullptr, Variant(Bstr())}});
    EXPECT_EQ(Fetch(bag, &Bag::ToString), LR"(=,Server="2")");
    EXPECT_EQ(ValueOf(bag, L""), Variant(Bstr())) << "a null string stays null";
    EXPECT_TRUE(Fetch(bag, &Bag::Contains, L"server"_b));

    Variant untouched(7L);
    EXPECT_OK(bag->Remove(L"sERVER"_b));
    EXPECT_OK(bag->Remove(L"sERVER"_b));
    EXPECT_HR(bag->get_Item(L"Server"_b, &untouched), S_FALSE);
    EXPECT_EQ(untouched, Variant(7L));
}

// A key is one text for every call that takes one. A last NUL is a terminator that the length counts; any other NUL,
// which no XML can carry, makes the call fail before anything changes.
TEST(PropertyBag, TakesAKeyAsOneTextInEveryCall) {
    using namespace std::literals;
    const struct {
        const char* name;
        std::function<HRESULT(Bag&, BSTR, Variant&)> call;
    } calls[] = {
        {"get_Item", [](Bag& bag, BSTR key, Variant& seen) { return bag.get_Item(key, seen.Put()); }},
        {"put_Item", [](Bag& bag, BSTR key, Variant&) { return bag.put_Item(key, Variant(3L)); }},
        {"Add", [](Bag& bag, BSTR key, Variant&) { return bag.Add(key, Variant(3L)); }},
        {"Remove", [](Bag& bag, BSTR key, Variant&) { return bag.Remove(key); }},
        {"Contains",
         [](Bag& bag, BSTR key, Variant& seen) {
             seen = Variant::Zeroed(VT_BOOL);
             return bag.Contains(key, &seen.boolVal);
         }},
        {"put_BoolValue", [](Bag& bag, BSTR key, Variant&) { return bag.put_BoolValue(key, VARIANT_TRUE); }},
        {"get_BoolValue",
         [](Bag& bag, BSTR key, Variant& seen) {
             seen = Variant::Zeroed(VT_BOOL);
             return bag.get_BoolValue(key, &seen.boolVal);
         }},
        {"put_LongValue", [](Bag& bag, BSTR key, Variant&) { return bag.put_LongValue(key, 3); }},
        {"get_LongValue",
         [](Bag& bag, BSTR key, Variant& seen) {
             seen = Variant(0L);
             return bag.get_LongValue(key, &seen.lVal);
         }},
        {"put_DoubleValue", [](Bag& bag, BSTR key, Variant&) { return bag.put_DoubleValue(key, 3.5); }},
        {"get_DoubleValue",
         [](Bag& bag, BSTR key, Variant& seen) {
             seen = Variant(0.0);
             return bag.get_DoubleValue(key, &seen.dblVal);
         }},
        {"put_StringValue", [](Bag& bag, BSTR key, Variant&) { return bag.put_StringValue(key, L"3"_b); }},
        {"get_StringValue",
         [](Bag& bag, BSTR key, Variant& seen) {
             Bstr text;
             const HRESULT result = bag.get_StringValue(key, text.Put());
             seen = Variant(std::move(text));
             return result;
         }},
        {"put_ObjectValue", [](Bag& bag, BSTR key, Variant&) { return bag.put_ObjectValue(key, nullptr); }},
        {"get_ObjectValue",
         [](Bag& bag, BSTR key, Variant& seen) {
             ComPtr<IDispatch> object;
             const HRESULT result = bag.get_ObjectValue(key, object.Put());
             seen = Variant::FromDispatch(object);
             return result;
         }},
        {"FromString",
         [](Bag& bag, BSTR key, Variant&) {
             return bag.FromString(Bstr(L"x=\"9\","s + std::wstring(WholeTextOf(key)) + L"=\"1\"").Get());
         }},
    };
    struct Outcome {
        HRESULT result;
        Variant seen;
        Bstr text;  ///< The bag's ToString afterwards.
    };
    const auto run = [](const auto& call, const std::wstring& key) {
        const auto bag = BagOf({{L"a", Variant(L"2")}});
        Outcome outcome;
        outcome.result = call(*bag.Get(), Bstr(key).Get(), outcome.seen);
        outcome.text = Fetch(bag, &Bag::ToString);
        return outcome;
    };
    for (const auto& [name, call] : calls) {
        SCOPED_TRACE(name);
        const Outcome refused = run(call, L"a\0b"s);
        EXPECT_HR(refused.result, E_INVALIDARG);
        EXPECT_EQ(refused.text, LR"(a="2")");

        const Outcome plain = run(call, L"a");
        const Outcome terminated = run(call, L"a\0"s);
        if (std::string_view(name) == "FromString") continue;  // Its NUL is not the text's last character.
        EXPECT_HR(terminated.result, plain.result);
        EXPECT_EQ(terminated.seen, plain.seen);
        EXPECT_EQ(terminated.text, plain.text);
    }

    const auto bag = BagOf({});
    ASSERT_OK(bag->FromString(Bstr(L"a=\"1\"\0"s).Get()));
    EXPECT_EQ(std::wstring(Fetch(bag, &Bag::get_StringValue, L"a"_b).WholeView()), L"1");

    // A reader of the caller's may deliver any text as a key. One that the bag cannot hold fails as storing fails.
    const auto loading = QueryAs<IZtSAXEventHandler>(bag);
    const Variant value(5L);
    ASSERT_OK(loading->SetStringValue(L"Property/Name", Bstr(L"a\0b"s).Get()));
    EXPECT_HR(loading->SetVariantValue(L"Property/Value", &value), E_FAIL);
    EXPECT_EQ(std::wstring(Fetch(bag, &Bag::ToString).WholeView()), LR"(a="1")");
    ASSERT_OK(loading->SetStringValue(L"Property/Name", Bstr(L"a\0"s).Get()));
    EXPECT_OK(loading->SetVariantValue(L"Property/Value", &value));
    EXPECT_EQ(std::wstring(Fetch(bag, &Bag::ToString).WholeView()), LR"(a="5")");
}

TEST(PropertyBag, StoresPlainCopiesOfTheTypesThatItAccepts) {
    Variant text(L"text");
    VARIANT toText{};
    toText.vt = VT_BYREF | VT_BSTR;
    toText.pbstrVal = &text.bstrVal;
    VARIANT toVariant = ByReference(text);
    VARIANT toNothing = toText;
    toNothing.byref = nullptr;

    const std::pair<VARIANT, HRESULT> cases[] = {
        {toText, S_OK},
        {toVariant, S_OK},
        {ByReference(toText), S_OK},
        {ByReference(toVariant), E_INVALIDARG},
        {toNothing, E_POINTER},
        {Variant::Zeroed(VT_BYREF | VT_VARIANT), E_POINTER},
        {Variant::Zeroed(VT_NULL), E_INVALIDARG},
        {Variant::Zeroed(VT_I8), E_INVALIDARG},
        {Variant::Zeroed(VT_ARRAY | VT_UI1), E_INVALIDARG},
    };
    for (const auto& [value, result] : cases) {
        const auto bag = BagOf({});
        EXPECT_HR(bag->Add(L"a"_b, value), result) << value.vt;
        EXPECT_EQ(ValueOf(bag, L"a"), result == S_OK ? text : Variant());
    }

    // A decimal fills the whole VARIANT, its type included.
    DECIMAL number{};
    number.Lo64 = 12345;
    number.scale = 2;
    VARIANT toNumber{};
    toNumber.vt = VT_BYREF | VT_DECIMAL;
    toNumber.pdecVal = &number;
    const auto bag = BagOf({});
    ASSERT_OK(bag->put_Item(L"d"_b, toNumber));
    EXPECT_EQ(ValueOf(bag, L"d"), VariantOf(VT_DECIMAL, L"123.45"));
}

TEST(PropertyBag, ClearsTheCallersVariantBeforeHandingOutAValue) {
    const auto bag = BagOf({{L"a", Variant(5L)}});
    const auto held = Create<IUnknown>(CLSID_Strings);
    const ULONG references = ReferencesTo(held.Get());
    Variant value = Variant::FromUnknown(held);
    ASSERT_OK(bag->get_Item(L"a"_b, &value));
    EXPECT_EQ(value, Variant(5L));
    EXPECT_EQ(ReferencesTo(held.Get()), references);

    value = Variant::FromUnknown(held);
    ASSERT_OK(QueryAs<IPropertyBag>(bag)->Read(L"a", &value, nullptr));
    EXPECT_EQ(ReferencesTo(held.Get()), references);
}

TEST(PropertyBag, ConvertsInItsTypedGetters) {
    const auto strings = Create<IDispatch>(CLSID_Strings);
    const auto bag = BagOf({{L"text", Variant(L"12")},
                            {L"real", Variant(-2.5)},
                            {L"empty", Variant()},
                            {L"object", Variant::FromUnknown(strings)},
                            {L"plain", Variant::FromUnknown(host::NewContext())}});
    bag->put_BoolValue(L"one"_b, 1);
    EXPECT_EQ(ValueOf(bag, L"one").boolVal, 1);
    EXPECT_EQ(Fetch(bag, &Bag::get_StringValue, L"one"_b), L"True");
    EXPECT_EQ(Fetch(bag, &Bag::get_StringValue, L"real"_b), L"-2.5");
    EXPECT_EQ(Fetch(bag, &Bag::get_StringValue, L"empty"_b), nullptr);
    EXPECT_EQ(Fetch(bag, &Bag::get_LongValue, L"real"_b), -2);
    EXPECT_EQ(Fetch(bag, &Bag::get_DoubleValue, L"text"_b), 12.0);
    EXPECT_TRUE(Fetch(bag, &Bag::get_BoolValue, L"real"_b));
    EXPECT_EQ(ValueOf(bag, L"object"), Variant::FromDispatch(strings));
    EXPECT_EQ(ValueOf(bag, L"plain").vt, VT_UNKNOWN);

    long number = 7;
    ComPtr<IDispatch> object;
    EXPECT_HR(bag->get_LongValue(L"missing"_b, &number), S_FALSE);
    EXPECT_HR(bag->get_LongValue(L"object"_b, &number), DISP_E_TYPEMISMATCH);
    EXPECT_EQ(number, 7);
    EXPECT_HR(bag->get_ObjectValue(L"text"_b, object.Put()), E_UNEXPECTED);
    EXPECT_HR(bag->get_ObjectValue(L"plain"_b, object.Put()), E_UNEXPECTED);
    EXPECT_HR(bag->put_LongValue(nullptr, 1), E_POINTER);
}

TEST(PropertyBag, RefusesTextsOutOfRangeAsTextsThatDoNotConvert) {
    const auto bag =
        BagOf({{L"long", Variant(L"99999999999")}, {L"huge", Variant(L"1E+309")}, {L"real", Variant(3e10)}});
    long number = 7;
    double real = 7;
    EXPECT_HR(bag->get_LongValue(L"long"_b, &number), E_FAIL);
    EXPECT_HR(bag->get_DoubleValue(L"huge"_b, &real), E_FAIL);
    EXPECT_HR(bag->get_LongValue(L"real"_b, &number), DISP_E_OVERFLOW);
    EXPECT_EQ(number, 7);
    EXPECT_EQ(real, 7);
}

TEST(PropertyBag, DecimalsAreEqualOnlyInEveryBit) {
    const auto bag = BagOf({{L"amount", DecimalOf(1, 0)}});
    EXPECT_TRUE(Fetch(bag, &Bag::Equals, BagOf({{L"amount", DecimalOf(1, 0)}}).Get()));
    EXPECT_FALSE(Fetch(bag, &Bag::Equals, BagOf({{L"amount", DecimalOf(10, 1)}}).Get()));
    EXPECT_TRUE(Fetch(bag, &Bag::Equals, BagOf({{L"amount", Variant(1.0)}}).Get()));
}

TEST(PropertyBag, ServesAsAnOlePropertyBag) {
    const auto bag = QueryAs<IPropertyBag>(BagOf({}));
    const auto log = com::Make<ErrorLog>();
    Variant value(5L);
    EXPECT_OK(bag->Write(L"a", &value));

    value = Variant(L"asks for a string");
    EXPECT_OK(bag->Read(L"A", &value, log.Get()));
    EXPECT_EQ(value, Variant(5L));
    EXPECT_HR(bag->Read(L"missing", &value, log.Get()), S_FALSE);
    EXPECT_HR(bag->Read(L"a", nullptr, log.Get()), E_POINTER);
    EXPECT_EQ(log->entries, (std::vector{std::pair<std::wstring, HRESULT>(L"a", E_POINTER)}));
}

TEST(PropertyBag, ComparesKeysAndValuesAndClonesOnlyOwnObjects) {
    EXPECT_TRUE(Equal(BagOf({{L"a", Variant(5L)}}), BagOf({{L"A", Variant(5.0)}})));
    EXPECT_FALSE(Equal(BagOf({{L"a", Variant(5L)}}), BagOf({{L"a", Variant(L"5")}})));
    EXPECT_FALSE(Equal(BagOf({{L"a", Variant()}}), BagOf({{L"b", Variant()}})));

    const auto bag =
        BagOf({{L"own", Variant::FromDispatch(BagOf({}))}, {L"foreign", Variant::FromUnknown(host::NewContext())}});
    EXPECT_NE(ValueOf(CloneOf(bag), L"own"), ValueOf(bag, L"own"));
    EXPECT_EQ(ValueOf(CloneOf(bag), L"foreign"), ValueOf(bag, L"foreign"));
    EXPECT_EQ(ValueOf(CloneOf(bag, VARIANT_FALSE), L"own"), ValueOf(bag, L"own"));
}

// Running out of memory while reading the other bag, or while comparing the objects that it holds, is no answer,
// and "unequal" would be a wrong one.
TEST(PropertyBag, FailsAComparisonThatRunsOutOfMemory) {
    const auto make = [] {
        return BagOf({{L"text", Variant(L"v")}, {L"object", Variant::FromDispatch(BagOf({{L"a", Variant(L"b")}}))}});
    };
    const auto a = make();
    const auto b = make();
    ASSERT_TRUE(Equal(a, b));
    AllocationWatch watch;
    for (size_t nth = 1;; ++nth) {
        VARIANT_BOOL equal = VARIANT_FALSE;
        watch.FailAllocation(nth);
        const HRESULT result = a->Equals(b.Get(), &equal);
        const bool refused = watch.HasFailed();
        watch.AdmitAll();
        if (!refused) break;
        EXPECT_TRUE(FAILED(result) || equal) << "allocation " << nth;
    }
}

TEST(PropertyBagText, QuotesEveryValueAndTheKeysThatNeedIt) {
    const auto bag = BagOf({{L"b", Variant(true)},
                            {L"A", VariantOf(VT_I2, L"-7")},
                            {L"Note", Variant(LR"(say "hi", a=b)")},
                            {L"x=1,Server", Variant(L"")},
                            {L"y", Variant::FromDispatch(nullptr)}});
    const Bstr text = Fetch(bag, &Bag::ToString);
    EXPECT_EQ(text, LR"(A="-7",b="1",Note="say ""hi"", a=b","x=1,Server"="",y=)");

    ASSERT_OK(bag->FromString(text.Get()));
    EXPECT_EQ(Fetch(bag, &Bag::ToString), LR"(A="-7",b="1",Note="say ""hi"", a=b","x=1,Server"="")");

    Bstr none;
    EXPECT_HR(BagOf({{L"a", Variant()}})->ToString(none.Put()), E_INVALIDARG);
    EXPECT_EQ(Fetch(BagOf({}), &Bag::ToString), nullptr);
}

TEST(PropertyBagText, ReadsWhateverPairsATextHas) {
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {nullptr, nullptr},           {L"a = 1", LR"(a =" 1")"},     {L",a,b=1,c=,", LR"(b="1")"},
        {L"a=1=2", LR"(a="2")"},      {L"a=x,=y", LR"(a="y")"},      {L"=5", LR"(="5")"},
        {L"Ab=1,aB=2", LR"(Ab="2")"}, {LR"(a="x,y)", LR"(a="x,y")"},
    };
    for (const auto& [text, normalized] : cases) {
        const auto bag = BagOf({{L"earlier", Variant(1L)}});
        ASSERT_OK(bag->FromString(Bstr(text).Get()));
        EXPECT_EQ(Fetch(bag, &Bag::ToString), normalized);
    }
}

// A string is as long as its length prefix says: a NUL inside it is one more character, in both directions, and a NUL
// that ends the text is its terminator.
TEST(PropertyBagText, TakesTheWholeOfATextAndOfItsStrings) {
    using namespace std::literals;
    using Strings = std::vector<std::pair<std::wstring, std::wstring>>;
    const auto whole = [](const Bstr& text) { return std::wstring(text.WholeView()); };
    const auto expectStrings = [&](const ComPtr<Bag>& bag, const Strings& expected) {
        EXPECT_EQ(Fetch(bag, &Bag::get_Count), std::ssize(expected));
        for (const auto& [key, value] : expected) {
            EXPECT_EQ(whole(Fetch(bag, &Bag::get_StringValue, Bstr(key).Get())), value) << key;
        }
    };
    const struct {
        Strings strings;
        std::wstring text;
        bool isWrittenSo;  ///< Whether ToString of the strings gives the text.
    } cases[] = {
        {{{L"a", L"x\0y\"z"s}, {L"b", L"2"}}, L"a=\"x\0y\"\"z\",b=\"2\""s, true},
        {{{L"a", L"\0"s}}, L"a=\"\0\""s, true},
        {{{L"a", L"x\0"s}, {L"b", L""}}, L"a=\"x\0\",b=\"\""s, true},
        {{{L"a", L"x\0y"s}, {L"b", L"2"}}, L"a=\"x\0y\",b=\"2\""s, true},
        {{{L"a", L"x\0y"s}, {L"b", L"2"}}, L"a=x\0y,b=2"s, false},
        {{{L"a", L"1"}}, L"a=1\0"s, false},
    };
    for (const auto& [strings, text, isWrittenSo] : cases) {
        SCOPED_TRACE(testing::PrintToString(text));
        const auto bag = Create<Bag>(CLSID_PropertyBag);
        for (const auto& [key, value] : strings) {
            ASSERT_OK(bag->put_StringValue(Bstr(key).Get(), Bstr(value).Get()));
        }
        const Bstr written = Fetch(bag, &Bag::ToString);
        if (isWrittenSo) {
            EXPECT_EQ(whole(written), text);
        }

        const auto read = BagOf({{L"earlier", Variant(1L)}});
        ASSERT_OK(read->FromString(Bstr(text).Get()));
        expectStrings(read, strings);
        ASSERT_OK(read->FromString(written.Get()));
        expectStrings(read, strings);
    }
}

TEST(PropertyBagXml, HasThisForm) {
    const auto bag = BagOf({{L"b", Variant::FromDispatch(BagOf({}))}, {L"A", Variant(1L)}});
    ExpectXmlForm(bag.Get(),
                  LR"(
        <Property><Name>A</Name><Value VariantType='Integer'>1</Value></Property>
        <Property>
            <Name>b</Name><Value VariantType='Object' xsi:type='BrimvaleReports.PropertyBag' version='2'/>
        </Property>)");
}

TEST(PropertyBagXml, HasThisFormInACollection) {
    ExpectXmlForm(CollectionOf<IKPLPropertyBags>(CLSID_PropertyBags, BagOf({{L"a", Variant(L"x")}})).Get(),
                  LR"(
        <PropertyBag xsi:type='BrimvaleReports.PropertyBag' version='2'>
            <Property><Name>a</Name><Value VariantType='String'>x</Value></Property>
        </PropertyBag>)");
}

/// The keys of a bag made from a list: "a", "b", ...
Bstr KeyOf(size_t position) {
    return Bstr(std::wstring(1, static_cast<wchar_t>(L'a' + position)));
}

std::wstring PropertyXml(const Bstr& key, const wchar_t* type, std::wstring_view text) {
    return L"<Property><Name>" + std::wstring(key.View()) + L"</Name><Value VariantType='" + type + L"'>" +
           std::wstring(text) + L"</Value></Property>";
}

// Decimals are equal only in every bit, so their text keeps the scale and the sign of zero, which OLE's text drops.
TEST(PropertyBagXml, KeepsTheScaleAndTheSignOfADecimal) {
    Variant largest = DecimalOf(0, 28, true);  // The widest mantissa at the largest scale.
    largest.decVal.Hi32 = ~0UL;
    largest.decVal.Lo64 = ~0ULL;
    const std::pair<Variant, const wchar_t*> decimals[] = {
        {DecimalOf(10, 1), L"1.0"},
        {DecimalOf(150, 2), L"1.50"},
        {DecimalOf(20, 1), L"2.0"},
        {DecimalOf(0, 0, true), L"-0"},
        {DecimalOf(-1250, 2), L"-12.50"},
        {DecimalOf(0, 3), L"0.000"},
        {DecimalOf(-5, 4), L"-0.0005"},
        {DecimalOf(1234567, 0), L"1234567"},
        {largest, L"-7.9228162514264337593543950335"},
    };
    const auto ole = [](const wchar_t* text) { return OleReading(text, VT_DECIMAL); };
    const auto bag = BagOf({});
    std::wstring xml;
    for (size_t i = 0; i < std::size(decimals); ++i) {
        const auto& [value, text] = decimals[i];
        ASSERT_OK(bag->put_Item(KeyOf(i).Get(), value));
        xml += PropertyXml(KeyOf(i), L"Decimal", text);
        // OLE reads the same number from it, if not at the same scale.
        Reading read = ole(text);
        EXPECT_HR(read.result, S_OK) << text;
        EXPECT_EQ(VarDecCmp(&read.value.decVal, const_cast<DECIMAL*>(&value.decVal)), VARCMP_EQ) << text;
    }
    ExpectXmlForm(bag.Get(), xml);

    // Other writers' texts: with the scale and sign that they show, or else as OLE reads them, or refuses them.
    Variant widest = DecimalOf(0, 0);
    widest.decVal.Hi32 = ~0UL;
    widest.decVal.Lo64 = ~0ULL;
    const std::pair<const wchar_t*, Reading> texts[] = {
        {L"+0.50", {S_OK, DecimalOf(50, 2)}},
        {L"-0.0", {S_OK, DecimalOf(0, 1, true)}},
        {L"007.", {S_OK, DecimalOf(7, 0)}},
        {L".25", {S_OK, DecimalOf(25, 2)}},
        {L"79228162514264337593543950335", {S_OK, widest}},
        {L"1.5E+3", ole(L"1.5E+3")},
        {L"1,000.5", ole(L"1,000.5")},
        // Trailing zeros beyond 28 places are dropped; a number that needs more is refused, though OLE's reading under
        // Wine gives it 29.
        {L"-1.00000000000000000000000000000", {S_OK, DecimalOfDigits(L"1" + std::wstring(28, L'0'), 28, true)}},
        {L"0.12345678901234567890123456789", {DISP_E_OVERFLOW, {}}},
        {L"0.00000000000000000000000000001", {DISP_E_OVERFLOW, {}}},
        {L"1E-29", {DISP_E_OVERFLOW, {}}},
        {L"1.5E-28", {DISP_E_OVERFLOW, {}}},
        {L"79228162514264337593543950336", ole(L"79228162514264337593543950336")},
        {L"1.2.3", ole(L"1.2.3")},
    };
    // Nor is one with more places saved, which could not be loaded.
    const auto invalid = BagOf({{L"d", DecimalOf(1, 29)}});
    for (const XmlPath path : kBothPaths) {
        EXPECT_HR(Guard([&] { SavedMembers(path, invalid.Get()); }), E_INVALIDARG) << testing::PrintToString(path);
        for (const auto& [text, expected] : texts) {
            SCOPED_TRACE(testing::Message() << testing::PrintToString(text) << " on " << testing::PrintToString(path));
            const auto read = BagOf({});
            const HRESULT result = LoadMembers(path, read.Get(), PropertyXml(Bstr(L"d"), L"Decimal", text));
            EXPECT_HR(result, expected.result);
            if (SUCCEEDED(result) && SUCCEEDED(expected.result)) {
                EXPECT_EQ(ValueOf(read, L"d"), expected.value);
            }
        }
    }
}

// The format has one real type, so a single loads as the double that it stands for, and is written as that.
TEST(PropertyBagXml, WritesASingleAsTheDoubleThatItStandsFor) {
    const std::pair<float, const wchar_t*> singles[] = {
        {0.1F, L"0.10000000149011612"},
        {1.0F / 3, L"0.3333333432674408"},
        {2.0F / 7, L"0.2857142984867096"},
        {-7444200.5F, L"-7444200.5"},  // Halfway between two texts of 7 digits.
        {std::numeric_limits<float>::max(), L"3.4028234663852886E+38"},
        {std::numeric_limits<float>::denorm_min(), L"1.401298464324817E-45"},
        {2.5F, L"2.5"},
    };
    const auto bag = BagOf({});
    std::wstring xml;
    for (size_t i = 0; i < std::size(singles); ++i) {
        Variant value = Variant::Zeroed(VT_R4);
        value.fltVal = singles[i].first;
        ASSERT_OK(bag->put_Item(KeyOf(i).Get(), value));
        xml += PropertyXml(KeyOf(i), L"Double", singles[i].second);
    }
    ExpectXmlForm(bag.Get(), xml);

    for (const XmlPath path : kBothPaths) {
        const auto read = BagOf({});
        ASSERT_OK(LoadMembers(path, read.Get(), xml));
        for (size_t i = 0; i < std::size(singles); ++i) {
            EXPECT_EQ(Fetch(read, &Bag::get_Item, KeyOf(i).Get()), Variant(static_cast<double>(singles[i].first)))
                << singles[i].second << " on " << testing::PrintToString(path);
        }
    }
}

TEST(PropertyBagXml, TreatsRepeatedAndMissingKeysAsEachPathDoes) {
    const std::wstring first = L"<Property><Name>Key</Name><Value VariantType='String'>1</Value></Property>";
    const std::wstring again = L"<Property><Name>KEY</Name><Value VariantType='String'>2</Value></Property>";
    const std::wstring keyless = L"<Property><Value VariantType='String'>3</Value></Property>";
    const struct {
        XmlPath path;
        std::wstring xml;
        HRESULT result;
        const wchar_t* loaded;
    } cases[] = {
        {XmlPath::dom, first + again, S_OK, LR"(Key="1")"},
        {XmlPath::streaming, first + again, S_OK, LR"(Key="2")"},
        {XmlPath::dom, first + keyless, E_UNEXPECTED, LR"(Key="1")"},
        {XmlPath::streaming, first + keyless, S_OK, LR"(="3",Key="1")"},
    };
    for (const auto& [path, xml, result, loaded] : cases) {
        const auto bag = BagOf({{L"earlier", Variant(1L)}});
        EXPECT_HR(LoadMembers(path, bag.Get(), xml), result);
        EXPECT_EQ(Fetch(bag, &Bag::ToString), loaded);
    }
}

// put_Item refuses VT_NULL, which both paths load for "Null" and for a value that names no type, and a reader of
// the caller's may deliver any type at all. What loaded must still copy, so that its owner can be cloned.
TEST(PropertyBagXml, KeepsWhatItLoadedThroughACopyOfItsOwner) {
    const auto* attributes =
        LR"(
        <Attributes xsi:type='BrimvaleReports.PropertyBag' version='2'>
            <Property><Name>null</Name><Value VariantType='Null'/></Property>
            <Property><Name>untyped</Name><Value>text</Value></Property>
            <Property><Name>text</Name><Value VariantType='String'>x</Value></Property>
        </Attributes>)";
    for (const XmlPath path : kBothPaths) {
        SCOPED_TRACE(testing::PrintToString(path));
        const auto info = Create<IKPLConnectionInfo>(CLSID_ConnectionInfo);
        ASSERT_OK(LoadMembers(path, info.Get(), attributes));
        ComPtr<IKPLConnectionInfo> copy;
        ASSERT_OK(info->Clone(VARIANT_TRUE, copy.Put()));
        EXPECT_TRUE(Equal(copy, info));
        const auto bag = Fetch(copy, &IKPLConnectionInfo::get_Attributes);
        EXPECT_EQ(ValueOf(bag, L"null").vt, VT_NULL);
        EXPECT_EQ(ValueOf(bag, L"untyped").vt, VT_NULL);
        EXPECT_EQ(ValueOf(bag, L"text"), Variant(L"x"));
    }

    // Beyond what a double holds exactly.
    Variant big = Variant::Zeroed(VT_I8);
    big.llVal = (1LL << 53) + 1;
    const auto table = Create<IKPLTable>(CLSID_Table);
    const auto reader = QueryAs<IZtSAXEventHandler>(Fetch(table, &IKPLTable::get_Attributes));
    ASSERT_OK(reader->SetStringValue(L"Property/Name", L"big"_b));
    ASSERT_OK(reader->SetVariantValue(L"Property/Value", &big));
    ComPtr<IKPLTable> copy;
    ASSERT_OK(table->Clone(VARIANT_TRUE, copy.Put()));
    EXPECT_TRUE(Equal(copy, table));
    const Variant copied = ValueOf(Fetch(copy, &IKPLTable::get_Attributes), L"big");
    EXPECT_EQ(copied.vt, VT_I8);
    EXPECT_EQ(copied.llVal, big.llVal);
}

}  // namespace
}  // namespace tarnel::test
