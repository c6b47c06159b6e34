/*
 * Checks what parameter and record values give as text, how their collection takes, compares and
 * copies them, and what they save to and load from XML. Small builders make constants and ranges,
 * and the tests compare their results with literal expectations or with what the system and OLE
 * give for the same input. The text tests are tables walked by one loop, so a new case is mostly
 * one more row. The later tests cross a table of holders with a table of dates or texts on both
 * XML paths, which holds the different kinds of value to one result. Their messages name the
 * holder and the path.
 */
#include <cmath>
#include <functional>
#include <iomanip>
#include <limits>

#include "tests/objectmodels/tarnel/records/rowset_testing.h"
#include "tests/support/xml_testing.h"

namespace tarnel::test {
namespace {

using Range = IKPLParameterFieldRangeValue;

// A side without a bound looks like an exclusive one on display, with a round bracket, but like an
// inclusive one in a formula, where only an exclusive side has an underscore.
constexpr auto kOpen = ztRangeValueBoundTypeNoBound;
constexpr auto kExclusive = ztRangeValueBoundTypeExclusive;
constexpr auto kInclusive = ztRangeValueBoundTypeInclusive;

// A DATE counts days from 30 December 1899, so a whole number is a midnight and a fraction added
// to it is the time of day.
constexpr DATE kFifthOfMarch2004 = 38051;
// Day 2958466 would be 1 January 10000, so this lies past the last day that an OLE date can hold.
constexpr DATE kAfterTheYear9999 = 3e6;

// Serves both as the thing under test and as the expected side of a comparison with Equal.
ComPtr<IKPLConstantValue> Constant(const VARIANT& value) {
    auto constant = Create<IKPLConstantValue>(CLSID_ConstantValue);
    Check(constant->put_Value(value));
    return constant;
}

// The range is made by a collection's AddRangeValue and then taken back as the entry at index 0.
// The collection is gone when this returns, so the returned pointer is what keeps the range alive.
ComPtr<Range> NewRange(const Variant& begin, ZtRangeValueBoundTypeEnum lower, const Variant& end,
                       ZtRangeValueBoundTypeEnum upper) {
    const auto values = Create<IKPLValues>(CLSID_Values);
    Check(values->AddRangeValue(begin, lower, end, upper));
    return Require<Range>(Fetch(values, &IKPLValues::get_Item, 0).Get());
}

// ComputeText takes no locale: 2.5 is written with a point here, while its display text in German
// is "2,5".
Bstr FormulaText(const ComPtr<IKPLValue>& value) {
    return Fetch(value, &IKPLValue::ComputeText);
}

// The text of a number, a date or a boolean depends on the locale, so tests of those name one.
// Only the table of range bounds relies on the default.
Bstr DisplayText(const ComPtr<IKPLValue>& value, HxLocale locale = hxLocaleEnglishUS) {
    return Fetch(value, &IKPLValue::DisplayText, locale);
}

// Empty, null, error and object values have no literal and give an empty text instead of a
// failure. A date picks its function by which part is zero: no time gives Date, day zero with a
// time gives Time, and a day with a time gives DateTime. Day zero at midnight has neither part and
// is written as a Date.
TEST(ValueTexts, AFormulaTextIsALiteral) {
    // 9007199254740993 is 2^53 + 1, which a double cannot hold, so that row fails if a 64-bit
    // integer passes through one. The decimal row expects the opposite, a rounding to 15
    // significant digits. The minutes 14 * 60 + 7 = 847 of a day's 1440 make 14:07. A quote inside
    // a string is doubled, and the text of a string stops at an embedded null character.
    const std::pair<Variant, const wchar_t*> cases[] = {
        {Variant(), L""},
        {Variant::Zeroed(VT_NULL), L""},
        {Variant::Zeroed(VT_ERROR), L""},
        {Variant::FromDispatch(Create<IDispatch>(CLSID_Strings)), L""},
        {VariantOf(VT_I1, L"-5"), L"-5"},
        {VariantOf(VT_UI1, L"255"), L"255"},
        {VariantOf(VT_I4, L"-2147483648"), L"-2147483648"},
        {VariantOf(VT_UI4, L"4294967295"), L"4294967295"},
        {VariantOf(VT_INT, L"-1234567"), L"-1234567"},
        {VariantOf(VT_I8, L"9007199254740993"), L"9007199254740993"},
        {VariantOf(VT_R4, L"2.5"), L"2.5"},
        {Variant(1200.0), L"1200"},
        {Variant(-std::numeric_limits<double>::infinity()), L"-INF"},
        {VariantOf(VT_CY, L"1234.5600"), L"1234.56"},
        {VariantOf(VT_DECIMAL, L"0.1234567890123456789"), L"0.123456789012346"},
        {Variant(true), L"true"},
        {Variant(false), L"false"},
        {Variant::FromDate(0), L"Date(1899, 12, 30)"},
        {Variant::FromDate(0.5), L"Time(12, 0, 0)"},
        {Variant::FromDate(kFifthOfMarch2004), L"Date(2004, 3, 5)"},
        {Variant::FromDate(kFifthOfMarch2004 + (14 * 60 + 7) / 1440.0), L"DateTime(2004, 3, 5, 14, 7, 0)"},
        {Variant(Bstr()), LR"("")"},
        {Variant(LR"("hi"\)"), LR"("""hi""\")"},
        {Variant(Bstr(std::wstring_view(L"a\0b", 3))), LR"("a")"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(FormulaText(Constant(value)), text) << testing::PrintToString(value);
    }
}

// A string is shown as it is, without the quotes and doubling of the formula text, and a point
// inside it stays a point in German. The table keeps a null text, expected for an empty string,
// apart from the empty text expected for an empty or null variant. A boolean is a word in US
// English but a number in the neutral locale.
TEST(ValueTexts, ADisplayTextFollowsTheLocale) {
    const struct {
        Variant value;
        HxLocale locale;
        const wchar_t* text;
    } cases[] = {
        {Variant(), hxLocaleGerman, L""},
        {Variant::Zeroed(VT_NULL), hxLocaleGerman, L""},
        {Variant(Bstr()), hxLocaleGerman, nullptr},
        {Variant(LR"(say "1.5")"), hxLocaleGerman, LR"(say "1.5")"},
        {Variant(2.5), hxLocaleGerman, L"2,5"},
        {Variant(true), hxLocaleEnglishUS, L"True"},
        {Variant(true), hxLocaleNeutral, L"1"},
        {Variant::FromDate(kFifthOfMarch2004), hxLocaleEnglishUS, L"3/5/2004"},
    };
    for (const auto& [value, locale, text] : cases) {
        EXPECT_EQ(DisplayText(Constant(value), locale), text) << testing::PrintToString(value);
    }
}

// One bad end is enough to fail a range, so the date is tried as the beginning and as the end. The
// two texts report it with different codes: E_INVALIDARG for the formula and DISP_E_TYPEMISMATCH
// for the display.
TEST(ValueTexts, AValueThatCannotBeWrittenFailsAndSoDoesItsRange) {
    const Variant invalid = Variant::FromDate(kAfterTheYear9999);
    const ComPtr<IKPLValue> values[] = {Constant(invalid), NewRange(invalid, kOpen, Variant(1L), kOpen),
                                        NewRange(Variant(1L), kOpen, invalid, kOpen)};
    Bstr text;
    for (const ComPtr<IKPLValue>& value : values) {
        EXPECT_HR(value->ComputeText(text.Put()), E_INVALIDARG);
        EXPECT_HR(value->DisplayText(hxLocaleEnglishUS, text.Put()), DISP_E_TYPEMISMATCH);
    }
    // Day zero at midnight does have a formula text, Date(1899, 12, 30), but no display text, and
    // it fails with another code than a date out of range.
    EXPECT_HR(Constant(Variant::FromDate(0))->DisplayText(hxLocaleEnglishUS, text.Put()), E_INVALIDARG);
}

// A time under one second is shown by its whole second: only midnight itself is no time of day.
TEST(ValueTexts, ATimeUnderASecondOnTheZeroDateIsShownAsMidnight) {
    // Rounding to the nearest second would turn 0.75 and 0.999 into 00:00:01, so these show that
    // the fraction is dropped. In a negative DATE the fraction still counts forward from midnight,
    // which makes -0.75 s the same time of day as 0.75 s.
    for (const double seconds : {0.001, 0.5, 0.75, 0.999, -0.75}) {
        SCOPED_TRACE(testing::Message() << seconds << " s");
        // A day has 86400 seconds, so half a second is about 0.0000058 as a DATE: tiny, but not
        // the zero that has no display text.
        const Variant time = Variant::FromDate(seconds / 86400);
        const auto discrete = Create<IKPLParameterFieldDiscreteValue>(CLSID_ParameterFieldDiscreteValue);
        Check(discrete->put_Value(time));
        const std::pair<ComPtr<IKPLValue>, const wchar_t*> cases[] = {
            {Constant(time), L"00:00:00"},
            {discrete, L"00:00:00"},
            {NewRange(time, kInclusive, time, kInclusive), L"[00:00:00 - 00:00:00]"},
        };
        for (const auto& [value, text] : cases) {
            const Bstr kind = Fetch(value, &IKPLValue::get_ClassName);
            Bstr shown;
            // German writes times on a 24-hour clock, hence 00:00:00 where US English would have
            // 12 and AM.
            EXPECT_HR(value->DisplayText(hxLocaleGerman, shown.Put()), S_OK) << testing::PrintToString(kind);
            EXPECT_EQ(shown, Bstr(text)) << testing::PrintToString(kind);
        }
    }
}

// The neutral text of a real has "INF" for positive infinity and "-INF" for anything else that is not finite, as a NaN
// is neither smaller nor greater than the infinities. Stored documents still write "NaN", so that it loads back.
TEST(ValueTexts, ANaNReadsAsMinusInfinityInEveryValueAndText) {
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    const Variant one(1L);
    const auto discrete = [](const Variant& value) {
        auto holder = Create<IKPLParameterFieldDiscreteValue>(CLSID_ParameterFieldDiscreteValue);
        Check(holder->put_Value(value));
        return ComPtr<IKPLValue>(holder);
    };
    // Each holder tells how it wraps the text of the value inside it, so one table of values
    // serves them all. With -INF as its beginning, a range reads "-INF to 1" as a formula and
    // "(-INF - 1)" on display.
    const struct {
        const char* name;
        std::function<ComPtr<IKPLValue>(const Variant&)> holding;
        std::function<std::wstring(const std::wstring&)> formula;
        std::function<std::wstring(const std::wstring&)> display;
    } holders[] = {
        {"a constant value", [](const Variant& value) { return ComPtr<IKPLValue>(Constant(value)); },
         [](const std::wstring& text) { return text; }, [](const std::wstring& text) { return text; }},
        {"a discrete value", discrete, [](const std::wstring& text) { return text; },
         [](const std::wstring& text) { return text; }},
        {"a range value's beginning", [&](const Variant& value) { return NewRange(value, kOpen, one, kOpen); },
         [](const std::wstring& text) { return text + L" to 1"; },
         [](const std::wstring& text) { return L"(" + text + L" - 1)"; }},
        {"a range value's end", [&](const Variant& value) { return NewRange(one, kOpen, value, kOpen); },
         [](const std::wstring& text) { return L"1 to " + text; },
         [](const std::wstring& text) { return L"(1 - " + text + L")"; }},
    };
    // A single-precision NaN has a variant type and a field of its own, so it is set by hand
    // beside the double ones.
    Variant single = Variant::Zeroed(VT_R4);
    single.fltVal = std::numeric_limits<float>::quiet_NaN();
    // The sign of a NaN must not matter: both signs read as -INF, while the real infinities keep
    // theirs.
    const std::pair<Variant, std::wstring> values[] = {
        {Variant(std::numeric_limits<double>::quiet_NaN()), L"-INF"},
        {Variant(-std::numeric_limits<double>::quiet_NaN()), L"-INF"},
        {single, L"-INF"},
        {Variant(kInfinity), L"INF"},
        {Variant(-kInfinity), L"-INF"},
    };
    for (const auto& [name, holding, formula, display] : holders) {
        for (const auto& [value, text] : values) {
            SCOPED_TRACE(testing::Message() << name << " holding " << testing::PrintToString(value));
            const ComPtr<IKPLValue> holder = holding(value);
            EXPECT_EQ(FormulaText(holder), Bstr(formula(text)));
            EXPECT_EQ(DisplayText(holder, hxLocaleNeutral), Bstr(display(text)));
        }
    }

    // The texts lose the difference between a NaN and minus infinity, so the saved form is checked
    // for keeping it, by a full round trip on each path.
    const auto constant = Constant(Variant(std::numeric_limits<double>::quiet_NaN()));
    for (const XmlPath path : kBothPaths) {
        const std::wstring saved = SavedMembers(path, constant.Get());
        EXPECT_EQ(saved, Members(L"<Value VariantType='Double'>NaN</Value>")) << testing::PrintToString(path);
        const auto loaded = Create<IKPLConstantValue>(CLSID_ConstantValue);
        ASSERT_OK(LoadMembers(path, loaded.Get(), saved));
        const Variant read = Fetch(loaded, &IKPLConstantValue::get_Value);
        // A NaN is unequal even to itself, so comparing the variants could not confirm it. The
        // type and isnan are checked instead.
        EXPECT_TRUE(read.vt == VT_R8 && std::isnan(read.dblVal)) << testing::PrintToString(path);
    }
}

// The expression comes back exactly as it was set, with its quotes neither doubled nor removed,
// and with its decimal point even for a German display. An empty expression gives a null text.
TEST(ValueTexts, AnExpressionIsItsOwnText) {
    const auto value = Create<IKPLExpressionValue>(CLSID_ExpressionValue);
    value->put_Expression(L""_b);
    EXPECT_EQ(FormulaText(value), nullptr);

    value->put_Expression(LR"("a" + 1.5)"_b);
    EXPECT_EQ(FormulaText(value), LR"("a" + 1.5)");
    EXPECT_EQ(DisplayText(value, hxLocaleGerman), LR"("a" + 1.5)");
}

// Exclusion is marked on the side it belongs to: "1 _to 5" leaves out 1 and "1 to_ 5" leaves out
// 5, which the display shows as "(1 - 5]" and "[1 - 5)". A new range has two empty ends and no
// bounds, so only the separators remain.
TEST(ValueTexts, ARangeShowsItsBounds) {
    const Variant one(1L);
    const Variant five(5L);
    // In the last two rows the beginning decides how both ends are displayed. With a string there,
    // both are quoted, even the number 5; with a number there, the string M stays bare. The
    // formula text quotes each end by its own type.
    const struct {
        ComPtr<Range> range;
        const wchar_t* formula;
        const wchar_t* display;
    } cases[] = {
        {Create<Range>(CLSID_ParameterFieldRangeValue), L" to ", L"( - )"},
        {NewRange(one, kInclusive, five, kInclusive), L"1 to 5", L"[1 - 5]"},
        {NewRange(one, kExclusive, five, kInclusive), L"1 _to 5", L"(1 - 5]"},
        {NewRange(one, kInclusive, five, kExclusive), L"1 to_ 5", L"[1 - 5)"},
        {NewRange(one, kExclusive, five, kExclusive), L"1 _to_ 5", L"(1 - 5)"},
        {NewRange(Variant(L"A\""), kOpen, five, kOpen), LR"("A""" to 5)", LR"(("A""" - "5"))"},
        {NewRange(five, kOpen, Variant(L"M"), kOpen), LR"(5 to "M")", L"(5 - M)"},
    };
    for (const auto& [range, formula, display] : cases) {
        EXPECT_EQ(FormulaText(range), formula);
        EXPECT_EQ(DisplayText(range), display);
    }
}

// Numbers are compared by value across their types, so the long 5 equals the double 5.0. Strings
// must match in case, and an empty variant is not the same as a null one.
TEST(Value, EqualsByWhatItHoldsAndOnlyWithinItsClass) {
    EXPECT_TRUE(Equal(Constant(Variant(5L)), Constant(Variant(5.0))));
    EXPECT_FALSE(Equal(Constant(Variant(L"abc")), Constant(Variant(L"ABC"))));
    EXPECT_FALSE(Equal(Constant(Variant()), Constant(Variant::Zeroed(VT_NULL))));

    // Neither side has been given a value, so only the class tells them apart. That alone makes
    // them unequal and makes CopyTo refuse the target.
    const auto discrete = Create<IKPLValue>(CLSID_ParameterFieldDiscreteValue);
    EXPECT_FALSE(Equal(Constant(Variant()), discrete));
    EXPECT_HR(Constant(Variant())->CopyTo(discrete.Get(), VARIANT_TRUE), E_NOINTERFACE);
}

// An object inside a constant is not copied along with it: the clone gives back the same object,
// so a change made through one is seen through the other.
TEST(Value, SharesAnObjectEvenWithADeepClone) {
    const Variant object = Variant::FromDispatch(Create<IDispatch>(CLSID_Strings));
    EXPECT_EQ(Fetch(CloneOf(Constant(object)), &IKPLConstantValue::get_Value), object);
}

// An object that is itself a value goes into the collection as it is, while a string or an empty
// variant gets a new constant value around it.
TEST(Values, AddsAValueItselfAndWrapsAnythingPlain) {
    const auto values = Create<IKPLValues>(CLSID_Values);
    const ComPtr<IKPLValue> own = Constant(Variant(1L));
    // The value arrives as VT_UNKNOWN and behind a reference, so Add has to look through both
    // before it can tell that this is a value and not something to wrap.
    Variant object = Variant::FromUnknown(own);
    Variant text(L"North");
    ASSERT_OK(values->Add(ByReference(object)));
    ASSERT_OK(values->Add(ByReference(text)));
    ASSERT_OK(values->Add(Variant()));
    // The string was passed by reference, so the entry must hold its own copy: it still has to
    // read "North" after this change.
    text = Variant(L"changed afterwards");

    const auto items = ItemsOf(values);
    ASSERT_EQ(items.size(), 3U);
    // Compared by identity rather than with Equal, because an equal copy would be wrong here.
    EXPECT_EQ(items[0], own);
    EXPECT_TRUE(Equal(items[1], Constant(Variant(L"North"))));
    EXPECT_TRUE(Equal(items[2], Constant(Variant())));
}

// The failing calls share one collection, so the count at the end shows that none of them left an
// entry behind.
TEST(Values, AddsNothingWhenItFails) {
    const auto values = Create<IKPLValues>(CLSID_Values);
    // A null object is refused, unlike an empty variant, which is accepted and wrapped.
    EXPECT_HR(values->Add(Variant::FromDispatch(nullptr)), E_INVALIDARG);
    // A non-null object that is not a value is refused too and not wrapped, although a constant
    // value can hold an object when it is put there directly.
    EXPECT_HR(values->Add(Variant::FromDispatch(Create<IDispatch>(CLSID_DBField))), E_INVALIDARG);

    // OLE defines no variant type with this number. It is tried at both ends of a range, since
    // either one alone must stop the range from being added.
    VARIANT nonsense{};
    nonsense.vt = 127;
    EXPECT_HR(values->Add(nonsense), DISP_E_BADVARTYPE);
    EXPECT_HR(values->AddRangeValue(nonsense, kOpen, Variant(), kOpen), DISP_E_BADVARTYPE);
    EXPECT_HR(values->AddRangeValue(Variant(), kOpen, nonsense, kOpen), DISP_E_BADVARTYPE);
    EXPECT_EQ(Fetch(values, &IKPLValues::get_Count), 0);
}

// A saved null entry is an empty element, which the DOM path loads as a null entry again: it must copy.
TEST(Values, CopyANullEntryAsNull) {
    const auto values = Create<IKPLValues>(CLSID_Values);
    // Add refuses a null object, so the null entry is brought in by loading. The second entry
    // shows that the ones after a null are still copied and keep their place.
    ASSERT_OK(LoadMembers(XmlPath::dom, values.Get(),
                          L"<Value/><Value xsi:type='BrimvaleReports.ConstantValue' version='2'>"
                          L"<Value VariantType='Integer'>5</Value></Value>"));
    ASSERT_EQ(Fetch(values, &IKPLValues::get_Count), 2);
    for (const VARIANT_BOOL deep : {VARIANT_TRUE, VARIANT_FALSE}) {
        ComPtr<IKPLValues> clone;
        ASSERT_OK(values->Clone(deep, clone.Put()));
        const auto items = ItemsOf(clone);
        ASSERT_EQ(items.size(), 2U);
        EXPECT_EQ(items[0], nullptr);
        EXPECT_TRUE(Equal(items[1], Constant(Variant(5L))));
        // Comparing the collections needs two null entries at the same place to count as equal.
        EXPECT_TRUE(Equal(clone, values));
    }
}

// Puts four kinds of value into one collection, so their order is checked along with the form of
// each.
TEST(Values, HasThisXmlForm) {
    const auto expression = Create<IKPLExpressionValue>(CLSID_ExpressionValue);
    expression->put_Expression(L"Today"_b);
    const auto discrete = Create<IKPLParameterFieldDiscreteValue>(CLSID_ParameterFieldDiscreteValue);
    discrete->put_Description(L"Up there"_b);
    discrete->put_Value(Variant(L"North"));

    const auto values = Create<IKPLValues>(CLSID_Values);
    values->Add(Variant(5L));
    values->Add(Variant::FromDispatch(expression));
    values->Add(Variant::FromDispatch(discrete));
    // The beginning is kept and saved although its side is unbounded: LowerBound says Unbounded
    // and BeginValue still has the 1. The description was not set and is written as an empty
    // element.
    values->AddRangeValue(Variant(1L), kOpen, Variant(9L), kExclusive);
    ExpectXmlForm(values.Get(),
                  LR"(
        <Value xsi:type='BrimvaleReports.ConstantValue' version='2'><Value VariantType='Integer'>5</Value></Value>
        <Value xsi:type='BrimvaleReports.ExpressionValue' version='2'><Expression>Today</Expression></Value>
        <Value xsi:type='BrimvaleReports.ParameterFieldDiscreteValue' version='2'>
            <Description>Up there</Description>
            <Value VariantType='String'>North</Value>
        </Value>
        <Value xsi:type='BrimvaleReports.ParameterFieldRangeValue' version='2'>
            <Description/>
            <LowerBound>Unbounded</LowerBound>
            <UpperBound>Exclusive</UpperBound>
            <BeginValue VariantType='Integer'>1</BeginValue>
            <EndValue VariantType='Integer'>9</EndValue>
        </Value>)");
}

// Builds the expected literal from the fields of the system's conversion. Midnight is tested
// before day zero, so that day zero at midnight gives Date(1899, 12, 30) and not Time(0, 0, 0).
// Numbers are not padded: 5 March 2004 gives "2004, 3, 5".
std::wstring FormulaLiteralOf(const SYSTEMTIME& fields) {
    const auto numbers = [](WORD first, WORD second, WORD third) {
        return std::to_wstring(first) + L", " + std::to_wstring(second) + L", " + std::to_wstring(third);
    };
    const std::wstring day = numbers(fields.wYear, fields.wMonth, fields.wDay);
    const std::wstring time = numbers(fields.wHour, fields.wMinute, fields.wSecond);
    if (time == L"0, 0, 0") return L"Date(" + day + L")";
    if (day == L"1899, 12, 30") return L"Time(" + time + L")";
    return L"DateTime(" + day + L", " + time + L")";
}

// Makes a new constant for each date and returns one text per date in the same order, the shape
// that DateWriter::write needs.
std::vector<std::wstring> FormulaLiteralsOf(const std::vector<DATE>& dates) {
    std::vector<std::wstring> texts;
    texts.reserve(dates.size());
    for (const DATE date : dates) {
        // The characters are copied into the vector within this statement, before the temporary
        // Bstr that the view looks into is destroyed.
        texts.emplace_back(FormulaText(Constant(Variant::FromDate(date))).View());
    }
    return texts;
}

/// The texts of the dates that a save writes, in their order.
std::vector<std::wstring> SavedDateTexts(XmlPath path, const ComPtr<IUnknown>& object) {
    const std::wstring xml = SavedMembers(path, object.Get());
    // Matches the marker exactly as the save writes it, double quotes included. A date saved in
    // another form is not found, and then the number of texts no longer fits the number of dates.
    const std::wstring_view start = L"xsi:type=\"dateTime\">";
    std::vector<std::wstring> texts;
    for (size_t at = xml.find(start); at != xml.npos; at = xml.find(start, at)) {
        // Stepping past the marker puts the position at the start of the text and also keeps the
        // next search from finding the same marker again.
        at += start.size();
        texts.push_back(xml.substr(at, xml.find(L'<', at) - at));
    }
    return texts;
}

ComPtr<IUnknown> BagOfDates(const std::vector<DATE>& dates) {
    const auto bag = Create<IKPLPropertyBag>(CLSID_PropertyBag);
    // This holds for up to 9000 dates. The next key would be "10000", which has five digits and
    // sorts as text before "1001".
    for (size_t i = 0; i < dates.size(); ++i) {
        // Keys of one length, whose order is that of the dates.
        Check(bag->put_Item(Bstr(std::to_wstring(1000 + i)).Get(), Variant::FromDate(dates[i])));
    }
    return bag;
}

/// Constant values in a collection, or a record's items.
template <class Holder>
ComPtr<IUnknown> EachDateAdded(REFCLSID clsid, const std::vector<DATE>& dates) {
    const auto holder = Create<Holder>(clsid);
    for (const DATE date : dates) {
        Check(holder->Add(Variant::FromDate(date)));
    }
    return holder;
}

// Both ends have the same date, so each range saves two equal texts next to each other. That is
// why its entry in DateWriters has two texts per date.
ComPtr<IUnknown> RangesOfDates(const std::vector<DATE>& dates) {
    const auto values = Create<IKPLValues>(CLSID_Values);
    for (const DATE date : dates) {
        const Variant value = Variant::FromDate(date);
        Check(values->AddRangeValue(value, kInclusive, value, kInclusive));
    }
    return values;
}

/// What writes dates, and how it writes each from the fields into which the system breaks it.
struct DateWriter {
    std::string name;
    // Takes the whole list in one call and must return the texts in the order of the dates, since
    // the test matches them by position alone.
    std::function<std::vector<std::wstring>(const std::vector<DATE>&)> write;
    std::function<std::wstring(const SYSTEMTIME&)> text;
    // Maps a text back to its date by division: with 2 texts per date, texts 6 and 7 both belong
    // to date 3.
    size_t textsPerDate = 1;
};

// Lists the formula literal once and each holder once for each XML path, with the path in the name
// so that a failure tells them apart.
std::vector<DateWriter> DateWriters() {
    std::vector<DateWriter> writers{{"a formula literal", FormulaLiteralsOf, FormulaLiteralOf}};
    const struct {
        const char* name;
        // A plain function pointer is enough, because the lambdas in the table capture nothing and
        // so convert to one.
        ComPtr<IUnknown> (*holding)(const std::vector<DATE>&);
        size_t textsPerDate;
    } holders[] = {
        {"a property bag", BagOfDates, 1},
        {"a constant value",
         [](const std::vector<DATE>& dates) { return EachDateAdded<IKPLValues>(CLSID_Values, dates); }, 1},
        {"a range value", RangesOfDates, 2},
        {"a record", [](const std::vector<DATE>& dates) { return EachDateAdded<IKPLRecord>(CLSID_Record, dates); }, 1},
    };
    for (const XmlPath path : kBothPaths) {
        for (const auto& [name, holding, textsPerDate] : holders) {
            // The lambda holds copies of the path and the function. It is called after this
            // function has returned, when the local table of holders no longer exists.
            writers.push_back({name + (" on " + testing::PrintToString(path)),
                               [path, holding](const auto& dates) { return SavedDateTexts(path, holding(dates)); },
                               TextOfFields, textsPerDate});
        }
    }
    return writers;
}

// Stored files and formulas have the fields of the system's own conversion, to the nearest second, with a half second
// rounded as it rounds one.
TEST(Values, EveryWriterOfADateHasTheFieldsOfTheSystemsConversion) {
    const std::vector<DATE> dates = DatesOfEveryKind();
    for (const DateWriter& writer : DateWriters()) {
        std::vector<std::wstring> texts;
        // An expectation and not an assertion, so that the other writers are still checked after
        // one has failed.
        EXPECT_HR(Guard([&] { texts = writer.write(dates); }), S_OK) << writer.name;
        EXPECT_EQ(texts.size(), dates.size() * writer.textsPerDate) << writer.name;
        // A wrong number of texts is already reported above; both limits only keep the loop from
        // reading past the end of either list.
        for (size_t i = 0; i < texts.size() && i / writer.textsPerDate < dates.size(); ++i) {
            const DATE date = dates[i / writer.textsPerDate];
            // Seventeen significant digits identify a double exactly, so the date printed in a
            // failure can be used as it stands to repeat it.
            EXPECT_EQ(texts[i], writer.text(SystemFieldsOf(date)))
                << writer.name << " for the date " << std::setprecision(17) << date;
        }
    }
}

// Sets the integer directly, so no double takes part in making the expected value:
// Currency(125000) is 12.5.
Variant Currency(LONGLONG tenThousandths) {
    Variant value = Variant::Zeroed(VT_CY);
    value.cyVal.int64 = tenThousandths;
    return value;
}

/// An object of a document that holds one value, with what it writes for a value of that type and text.
struct ValueHolder {
    const char* name;
    // Held as a reference, so a row must name an identifier that lives as long as the table.
    REFCLSID clsid;
    // The argument has the attributes, the closing bracket of the start tag and the text in one
    // piece, such as "VariantType='Currency'>12.5". A caller that leaves out the bracket gets
    // malformed XML.
    std::wstring (*members)(const std::wstring& typedValue);
    Variant (*value)(const ComPtr<IUnknown>& holder);
};

// The elements have only the value under test, so loading has to accept a range without its
// bounds, its description and its other end.
const ValueHolder kValueHolders[] = {
    {"a property bag", CLSID_PropertyBag,
     [](const std::wstring& typed) { return L"<Property><Name>v</Name><Value " + typed + L"</Value></Property>"; },
     [](const ComPtr<IUnknown>& bag) {
         return Fetch(QueryAs<IKPLPropertyBag>(bag), &IKPLPropertyBag::get_Item, L"v"_b);
     }},
    {"a constant value", CLSID_ConstantValue,
     [](const std::wstring& typed) { return L"<Value " + typed + L"</Value>"; },
     [](const ComPtr<IUnknown>& constant) {
         return Fetch(QueryAs<IKPLConstantValue>(constant), &IKPLConstantValue::get_Value);
     }},
    {"a range value's beginning", CLSID_ParameterFieldRangeValue,
     [](const std::wstring& typed) { return L"<BeginValue " + typed + L"</BeginValue>"; },
     [](const ComPtr<IUnknown>& range) { return Fetch(QueryAs<Range>(range), &Range::get_BeginValue); }},
    {"a range value's end", CLSID_ParameterFieldRangeValue,
     [](const std::wstring& typed) { return L"<EndValue " + typed + L"</EndValue>"; },
     [](const ComPtr<IUnknown>& range) { return Fetch(QueryAs<Range>(range), &Range::get_EndValue); }},
    {"a record", CLSID_Record, [](const std::wstring& typed) { return L"<Item " + typed + L"</Item>"; },
     [](const ComPtr<IUnknown>& record) { return Fetch(QueryAs<IKPLRecord>(record), &IKPLRecord::get_Item, 0L); }},
};

// A currency is eight bytes of ten-thousandths, which a double does not hold exactly: OLE's reading of a text goes
// through one under Wine. A text that our own reading does not take is still read as OLE reads it.
TEST(Values, LoadACurrencyToTheEightBytesOfItsText) {
    // As a currency this is 922337203685477.5807. The smallest value lies one step further from
    // zero, so it is written as -kLargest - 1, because its positive counterpart does not fit into
    // the type.
    constexpr LONGLONG kLargest = std::numeric_limits<LONGLONG>::max();
    // The expected code and value are read from OLE while the test runs, so these rows hold on
    // whichever implementation is present.
    const auto ole = [](const wchar_t* text) { return OleReading(text, VT_CY); };
    // The first row is 2^53 + 1 ten-thousandths, the first whole number that a double misses.
    // Outer spaces, a plus sign, leading zeros and a bare final point are expected to load as
    // plain numbers. One ten-thousandth past either end overflows. An exponent, a thousands
    // separator, parentheses or a fifth decimal place, as in 0.00025, must give what OLE gives.
    const std::pair<const wchar_t*, Reading> texts[] = {
        {L"900719925474.0993", {S_OK, Currency(9007199254740993)}},
        {L"90071992547409.93", {S_OK, Currency(900719925474099300)}},
        {L"922337203685477.5807", {S_OK, Currency(kLargest)}},
        {L"-922337203685477.5808", {S_OK, Currency(-kLargest - 1)}},
        {L"-0.0001", {S_OK, Currency(-1)}},
        {L" +12.5 ", {S_OK, Currency(125000)}},
        {L"007.", {S_OK, Currency(70000)}},
        {L"922337203685477.5808", {DISP_E_OVERFLOW, {}}},
        {L"-922337203685477.5809", {DISP_E_OVERFLOW, {}}},
        {L"1.5E+3", ole(L"1.5E+3")},
        {L"1,000.5", ole(L"1,000.5")},
        {L"0.00025", ole(L"0.00025")},
        {L"(5)", ole(L"(5)")},
        {L"1.2.3", ole(L"1.2.3")},
    };
    for (const ValueHolder& holder : kValueHolders) {
        for (const XmlPath path : kBothPaths) {
            for (const auto& [text, expected] : texts) {
                SCOPED_TRACE(testing::Message() << testing::PrintToString(text) << " in " << holder.name << " on "
                                                << testing::PrintToString(path));
                const auto object = Create<IUnknown>(holder.clsid);
                const std::wstring members = holder.members(L"VariantType='Currency'>" + std::wstring(text));
                const HRESULT result = LoadMembers(path, object.Get(), members);
                EXPECT_HR(result, expected.result);
                // A refused text has no value to compare, and an unexpected result code is already
                // reported by the line above.
                if (SUCCEEDED(result) && SUCCEEDED(expected.result)) {
                    EXPECT_EQ(holder.value(object), expected.value);
                }
            }
        }
    }

    // And the save writes every digit.
    const auto values = Create<IKPLValues>(CLSID_Values);
    // Saving through a double would turn this into 900719925474.0992. The range next to it has the
    // two extremes of the type as its ends.
    Check(values->Add(Currency(9007199254740993)));
    Check(values->AddRangeValue(Currency(-kLargest - 1), kInclusive, Currency(kLargest), kInclusive));
    ExpectXmlForm(values.Get(),
                  LR"(
        <Value xsi:type='BrimvaleReports.ConstantValue' version='2'>
            <Value VariantType='Currency'>900719925474.0993</Value>
        </Value>
        <Value xsi:type='BrimvaleReports.ParameterFieldRangeValue' version='2'>
            <Description/>
            <LowerBound>Inclusive</LowerBound>
            <UpperBound>Inclusive</UpperBound>
            <BeginValue VariantType='Currency'>-922337203685477.5808</BeginValue>
            <EndValue VariantType='Currency'>922337203685477.5807</EndValue>
        </Value>)");
}

/// A rowset in the form that embeds its metadata, which gives its one column the type Decimal, with one row holding
/// `text` there.
std::wstring RowsetOfADecimal(const std::wstring& text) {
    // The metadata is the same for every text, so it is saved on the first call and kept for the
    // later ones.
    static const std::wstring metaData = SavedMembers(
        XmlPath::dom, Fetch(NewRowset({{L"D", ztFieldValueTypeDecimalField, 16}}), &IKPLRowset::get_MetaData).Get());
    // The text goes into a single-quoted attribute without escaping, so it must not have an
    // apostrophe, an ampersand or an opening angle bracket.
    return L"<xml xmlns:s='uuid:BDC6E3F0-6DA3-11d1-A2A3-00AA00C14882' "
           L"xmlns:dt='uuid:C2F41010-65B3-11d1-A29F-00AA00C14882'"
           L" xmlns:rs='urn:schemas-microsoft-com:rowset' xmlns:z='#RowsetSchema'><s:Schema ID='RowsetSchema'>"
           L"<s:ElementType name='row'><s:AttributeType name='C0' rs:name='D' rs:nullable='true'>"
           L"<s:datatype dt:type='' dt:maxLength='16'/></s:AttributeType></s:ElementType>"
           L"<MetaData xsi:type='BrimvaleReports.RowsetMetaData' version='2'>" +
           metaData + L"</MetaData></s:Schema><rs:data><z:row C0='" + text + L"'/></rs:data></xml>";
}

// Anything but one batch of one row with a value gives a string, which equals neither a decimal
// nor an empty variant. The comparison then fails with a readable message, and nothing is read out
// of bounds.
Variant FirstValueOf(const ComPtr<IUnknown>& rowset) {
    const Batches batches = BatchesOf(QueryAs<IKPLRowset>(rowset));
    if (batches.size() != 1 || batches[0].rows.size() != 1 || batches[0].rows[0].empty()) return Variant(L"no value");
    return batches[0].rows[0][0];
}

// A decimal holds 96 bits at up to 28 places. Its text loads as its number whatever its form: at the scale that the
// text shows, or where it has more trailing zeros than the decimal has room for, at the largest scale that holds it.
// Only a number that needs more than 28 places is refused; a rowset then leaves the value empty, as for any text that
// does not convert.
TEST(Values, LoadADecimalTextAsItsNumberWhateverTrailingZerosItHas) {
    const auto zeros = [](size_t count) { return std::wstring(count, L'0'); };
    const auto ole = [](const std::wstring& text) { return OleReading(text.c_str(), VT_DECIMAL); };
    // The digits are 10^27 at 28 places, so the number is 0.1 at the largest scale a decimal has.
    const Variant tenth = DecimalOfDigits(L"1" + zeros(27), 28);
    // Scale counts as well as value: 1.50 must load as 150 at 2 places, not as 15 at 1. The
    // largest decimal followed by ".0" would need a thirtieth digit at scale 1, so it falls back
    // to scale 0. With 27 zeros after the point, "10" loses only its last zero and loads as 1 at
    // 28 places; with 28 zeros, the 1 itself stands at place 29 and the text is refused. A zero
    // keeps its minus sign.
    const std::pair<std::wstring, Reading> texts[] = {
        {L"0.1" + zeros(28), {S_OK, tenth}},
        {L"0.1" + zeros(39), {S_OK, tenth}},
        {L"-1." + zeros(29), {S_OK, DecimalOfDigits(L"1" + zeros(28), 28, true)}},
        {L"1.23456789012345678901234567890", {S_OK, DecimalOfDigits(L"12345678901234567890123456789", 28)}},
        {L"7.92281625142643375935439503350", {S_OK, DecimalOfDigits(L"79228162514264337593543950335", 28)}},
        {L"0." + zeros(29), {S_OK, DecimalOf(0, 28)}},
        {L"-0." + zeros(40), {S_OK, DecimalOf(0, 28, true)}},
        {L"0." + zeros(27) + L"10", {S_OK, DecimalOf(1, 28)}},
        // 28 places, but 96 bits hold these digits only at 25.
        {L"1000." + zeros(28), {S_OK, DecimalOfDigits(L"1" + zeros(28), 25)}},
        {L"79228162514264337593543950335.0", {S_OK, DecimalOfDigits(L"79228162514264337593543950335", 0)}},
        {L"1.50", {S_OK, DecimalOf(150, 2)}},
        {L"-0", {S_OK, DecimalOf(0, 0, true)}},
        // Other forms, which OLE's conversion reads, and Wine's with the fewest places, but a zero with all of them.
        {L"(0.1" + zeros(28) + L")", ole(L"(0.1" + zeros(28) + L")")},
        {L"0.1" + zeros(28) + L"-", ole(L"0.1" + zeros(28) + L"-")},
        {L"1." + zeros(29) + L"E0", ole(L"1." + zeros(29) + L"E0")},
        {L"(0." + zeros(29) + L")", {S_OK, DecimalOf(0, 28, true)}},
        {L"0E-29", {S_OK, DecimalOf(0, 28)}},
        // Numbers that need more.
        {L"0.12345678901234567890123456789", {DISP_E_OVERFLOW, {}}},
        {L"0." + zeros(28) + L"10", {DISP_E_OVERFLOW, {}}},
        {L"1E-29", {DISP_E_OVERFLOW, {}}},
        {L"79228162514264337593543950336", {DISP_E_OVERFLOW, {}}},
    };
    // Some expectations come from OLE at run time. This checks them before they are used, so that
    // a text which OLE refused for a reason other than overflow is reported here and not as a
    // fault of a holder.
    for (const auto& [text, expected] : texts) {
        SCOPED_TRACE(testing::PrintToString(text));
        EXPECT_TRUE(expected.result == DISP_E_OVERFLOW || expected.value.vt == VT_DECIMAL) << "OLE refused it";
    }

    // Differs from ValueHolder in taking the bare text, since a rowset has no typed value element,
    // and in using std::function, since the rows made below capture something.
    struct Holder {
        const char* name;
        REFCLSID clsid;
        std::function<std::wstring(const std::wstring& text)> members;
        std::function<Variant(const ComPtr<IUnknown>& holder)> value;
        bool keepsARefusedText;  ///< Loads without the value rather than failing.
    };
    std::vector<Holder> holders;
    for (const ValueHolder& holder : kValueHolders) {
        // The lambda keeps a reference to the row itself. That works because the rows of
        // kValueHolders exist for the whole run; a table local to this test's loop would leave it
        // dangling.
        holders.push_back(
            {holder.name, holder.clsid,
             [&holder](const std::wstring& text) { return holder.members(L"VariantType='Decimal'>" + text); },
             holder.value, false});
    }
    holders.push_back({"a rowset's column", CLSID_Rowset, RowsetOfADecimal, FirstValueOf, true});

    for (const Holder& holder : holders) {
        for (const XmlPath path : kBothPaths) {
            for (const auto& [text, expected] : texts) {
                SCOPED_TRACE(testing::Message() << testing::PrintToString(text) << " in " << holder.name << " on "
                                                << testing::PrintToString(path));
                const bool refused = FAILED(expected.result);
                const auto object = Create<IUnknown>(holder.clsid);
                const HRESULT result = LoadMembers(path, object.Get(), holder.members(text));
                // A refused text has two right outcomes: most holders pass on the overflow code,
                // while the rowset loads with S_OK and leaves the value empty. The value check
                // after this therefore expects an empty variant whenever a load succeeds on a
                // refused text.
                EXPECT_HR(result, refused && holder.keepsARefusedText ? S_OK : expected.result);
                if (SUCCEEDED(result)) {
                    EXPECT_EQ(holder.value(object), refused ? Variant() : expected.value);
                }
            }
        }
    }
}

// The system rounds them into the year 10000, which no text may have; they are written as the last second instead.
TEST(Values, WriteTheLastHalfSecondOfTheRangeAsItsLastSecond) {
    // 2958466 is midnight at the start of the year 10000. The next smaller double lies about 40
    // microseconds before it, so rounding to the nearest second would cross into that year.
    const auto constant = Constant(Variant::FromDate(std::nextafter(2958466.0, 0.0)));
    EXPECT_EQ(FormulaText(constant), L"DateTime(9999, 12, 31, 23, 59, 59)");
    const auto values = Create<IKPLValues>(CLSID_Values);
    // The constant is itself a value, so the collection holds this same object and saves it as the
    // single entry expected below.
    Check(values->Add(Variant::FromDispatch(constant)));
    for (const XmlPath path : kBothPaths) {
        EXPECT_EQ(SavedMembers(path, values.Get()),
                  Members(L"<Value xsi:type='BrimvaleReports.ConstantValue' version='2'>"
                          L"<Value xsi:type='dateTime'>9999-12-31T23:59:59.0</Value></Value>"))
            << testing::PrintToString(path);
    }
}

}  // namespace
}  // namespace tarnel::test
