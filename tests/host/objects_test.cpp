// The host with the library's own objects.

#include <functional>

#include "tests/objectmodels/tarnel/records/rowset_testing.h"
#include "tests/support/xml_testing.h"

namespace tarnel::test {
namespace {

using Bag = IKPLPropertyBag;

/// The text of a bag that holds a bag, and so on, `depth` bags in all.
std::wstring NestedBags(int depth) {
    std::wstring xml = L"<Object xmlns:xsi='http://www.w3.org/2001/XMLSchema-instance'>";
    for (int level = 1; level < depth; ++level) {
        xml += L"<Property><Name>inner</Name><Value VariantType='Object' xsi:type='BrimvaleReports.PropertyBag'>";
    }
    for (int level = 1; level < depth; ++level) {
        xml += L"</Value></Property>";
    }
    return xml + L"</Object>";
}

TEST(XmlReader, LoadsObjectsNested256DeepAndNoDeeper) {
    ComPtr<Bag> bag = Create<Bag>(CLSID_PropertyBag);
    EXPECT_HR(Guard([&] { host::ReadXml(bag.Get(), NestedBags(257)); }), E_FAIL);

    host::ReadXml(bag.Get(), NestedBags(256));
    int depth = 1;
    for (; Fetch(bag, &Bag::get_Count) != 0; ++depth) {
        bag = QueryAs<Bag>(Fetch(bag, &Bag::get_ObjectValue, L"inner"_b));
    }
    EXPECT_EQ(depth, 256);
}

TEST(XmlReader, PassesOnTheRefusalOfAnObject) {
    const auto info = Create<IKPLConnectionInfo>(CLSID_ConnectionInfo);
    EXPECT_HR(LoadMembers(XmlPath::streaming, info.Get(), L"<Attributes xsi:type='BrimvaleReports.Strings'/>"),
              E_NOINTERFACE);
    EXPECT_HR(LoadMembers(XmlPath::streaming, info.Get(), L"<Attributes xsi:type='BrimvaleReports.Nonesuch'/>"),
              CO_E_CLASSSTRING);
}

TEST(Context, KeepsFindingAContentThatRecursAmongManyOthers) {
    const auto bags = Create<IKPLPropertyBags>(CLSID_PropertyBags);
    for (long index = 0; index < 400; ++index) {
        const auto bag = Create<Bag>(CLSID_PropertyBag);
        bag->put_LongValue(L"n"_b, index % 2 == 0 ? -1 : index);
        bags->Add(bag.Get());
    }
    const auto document = host::SaveToDom(bags.Get(), host::NewContext(ztPersistContentReferences).Get());
    const std::wstring xml = host::XmlOf(document.Get());
    EXPECT_EQ(xml.find(L">-1<"), xml.rfind(L">-1<"));

    const auto loaded = Create<IKPLPropertyBags>(CLSID_PropertyBags);
    host::LoadFromDom(loaded.Get(), document.Get(), host::NewContext().Get());
    EXPECT_TRUE(Equal(loaded, bags));
}

// XML 1.0 has no NUL, no other control character but tab, LF and CR, no half of a surrogate pair, and no U+FFFE or
// U+FFFF. A save that meets one fails before any host could write part of the text, and both paths agree.
TEST(Saving, RefusesEveryTextThatXmlCannotCarry) {
    using namespace std::literals;
    const struct {
        const char* name;
        std::function<ComPtr<IUnknown>(const Bstr&)> make;
        bool keepsNul;  ///< Setters that store a text up to its first NUL are given none.
    } objects[] = {
        {"a bag's value",
         [](const Bstr& text) {
             const auto bag = Create<Bag>(CLSID_PropertyBag);
             Check(bag->put_Item(L"v"_b, Variant(text)));
             return ComPtr<IUnknown>(bag);
         },
         true},
        {"a bag's key",
         [](const Bstr& text) {
             const auto bag = Create<Bag>(CLSID_PropertyBag);
             Check(bag->put_LongValue(text.Get(), 1));
             return ComPtr<IUnknown>(bag);
         },
         false},
        {"a constant value",
         [](const Bstr& text) {
             const auto value = Create<IKPLConstantValue>(CLSID_ConstantValue);
             Check(value->put_Value(Variant(text)));
             return ComPtr<IUnknown>(value);
         },
         true},
        {"a value in a document's UID",
         [](const Bstr& text) {
             const auto document = Create<IKPLDataDocument>(CLSID_DataDocument);
             Check(Fetch(document, &IKPLDataDocument::get_UID)->put_StringValue(L"v"_b, text.Get()));
             return ComPtr<IUnknown>(document);
         },
         true},
        {"a formula field's text and name",
         [](const Bstr& text) {
             const auto field = Create<IKPLFormulaField>(CLSID_FormulaField);
             Check(field->put_Text(text.Get()));
             Check(field->put_Name(text.Get()));
             return ComPtr<IUnknown>(field);
         },
         false},
    };
    const std::pair<std::wstring, HRESULT> texts[] = {
        {L"x\0y"s, E_INVALIDARG},         {L"x\0"s, E_INVALIDARG},
        {L"\x01"s, E_INVALIDARG},         {L"a\x1F"s, E_INVALIDARG},
        {L"\xD800"s, E_INVALIDARG},       {L"x\xDC00"s, E_INVALIDARG},
        {L"\xDE00\xD83D"s, E_INVALIDARG}, {L"\xFFFE"s, E_INVALIDARG},
        {L"\xFFFF"s, E_INVALIDARG},       {L"\t\n\r"s, S_OK},
        {L"\x7F\x85\xA0"s, S_OK},         {L"\xD83D\xDE00"s, S_OK},
        {L"\xE000\xFFFD"s, S_OK},
    };
    for (const auto& [name, make, keepsNul] : objects) {
        for (const auto& [text, result] : texts) {
            if (!keepsNul && text.find(L'\0') != std::wstring::npos) continue;
            const auto object = make(Bstr(text));
            for (const XmlPath path : kBothPaths) {
                SCOPED_TRACE(testing::Message() << name << " holding " << testing::PrintToString(text) << " on "
                                                << testing::PrintToString(path));
                EXPECT_HR(SaveWithoutText(path, object.Get()), result);
                if (FAILED(result)) continue;
                const auto loaded = Require<IKPLObject>(CreateLike(object.Get()).Get());
                ASSERT_OK(LoadMembers(path, loaded.Get(), SavedMembers(path, object.Get())));
                EXPECT_TRUE(Equal(loaded, Require<IKPLObject>(object.Get())));
            }
        }
    }
}

template <class Interface>
ComPtr<Interface> Holding(REFCLSID clsid, HRESULT (STDMETHODCALLTYPE Interface::*put)(VARIANT), const Variant& value) {
    auto object = Create<Interface>(clsid);
    Check((object.Get()->*put)(value));
    return object;
}

ComPtr<Bag> BagHolding(const Variant& value) {
    auto bag = Create<Bag>(CLSID_PropertyBag);
    Check(bag->put_Item(L"v"_b, value));
    return bag;
}

ComPtr<IKPLRowset> RowsetHolding(const Variant& value) {
    return NewRowset({{L"D", ztFieldValueTypeDecimalField, 16}}, {{0, {{value}}}});
}

ComPtr<IKPLGroupPath> GroupPathHolding(const Variant& value) {
    return Holding(CLSID_GroupPath, &IKPLGroupPath::Add, value);
}

/// An object that holds a value where a caller puts one.
struct ValueHolder {
    const char* name;
    std::function<ComPtr<IUnknown>(const Variant& value)> make;
};

/// The values of parameters and filters, which have texts of their own.
const ValueHolder kValues[] = {
    {"a constant value",
     [](const Variant& value) { return Holding(CLSID_ConstantValue, &IKPLConstantValue::put_Value, value); }},
    {"a discrete value",
     [](const Variant& value) {
         return Holding(CLSID_ParameterFieldDiscreteValue, &IKPLParameterFieldDiscreteValue::put_Value, value);
     }},
    {"a range value",
     [](const Variant& value) {
         return Holding(CLSID_ParameterFieldRangeValue, &IKPLParameterFieldRangeValue::put_EndValue, value);
     }},
};

std::vector<ValueHolder> EveryValueHolder() {
    std::vector<ValueHolder> holders(std::begin(kValues), std::end(kValues));
    holders.push_back({"a bag", BagHolding});
    holders.push_back(
        {"a record", [](const Variant& value) { return Holding(CLSID_Record, &IKPLRecord::Add, value); }});
    holders.push_back({"a group path", GroupPathHolding});
    holders.push_back({"a rowset", RowsetHolding});
    return holders;
}

using TextMaker = std::function<HRESULT(const Variant& value)>;

/// Each way in which the library makes a text of a value that a caller has handed in: both saves of every holder, a
/// rowset's other forms, and the text forms, display texts and formula texts.
std::vector<std::pair<std::string, TextMaker>> EveryTextMaker() {
    std::vector<std::pair<std::string, TextMaker>> makers;
    for (const auto& [name, make] : EveryValueHolder()) {
        for (const XmlPath path : kBothPaths) {
            makers.emplace_back(
                name + (" saved on " + testing::PrintToString(path)),
                [path, make](const Variant& value) { return SaveWithoutText(path, make(value).Get()); });
        }
    }
    makers.emplace_back("a rowset's XMLData",
                        [](const Variant& value) { return RowsetHolding(value)->get_XMLData(Bstr().Put()); });
    makers.emplace_back("a rowset saved into a document", [](const Variant& value) {
        return RowsetHolding(value)->SaveToXML(Variant::FromUnknown(host::NewDocument()));
    });
    makers.emplace_back("a rowset written by the host", [](const Variant& value) {
        return Guard([&] { host::WriteXml(RowsetHolding(value).Get()); });
    });
    makers.emplace_back("a bag's text", [](const Variant& value) { return BagHolding(value)->ToString(Bstr().Put()); });
    makers.emplace_back("a bag's StringValue",
                        [](const Variant& value) { return BagHolding(value)->get_StringValue(L"v"_b, Bstr().Put()); });
    makers.emplace_back("a group path's text",
                        [](const Variant& value) { return GroupPathHolding(value)->ToString(Bstr().Put()); });
    for (const auto& [name, make] : kValues) {
        makers.emplace_back(name + std::string("'s display text"), [make](const Variant& value) {
            return QueryAs<IKPLValue>(make(value))->DisplayText(hxLocaleEnglishUS, Bstr().Put());
        });
        makers.emplace_back(name + std::string("'s formula text"), [make](const Variant& value) {
            return QueryAs<IKPLValue>(make(value))->ComputeText(Bstr().Put());
        });
    }
    return makers;
}

Variant DecimalWith(BYTE scale, BYTE sign) {
    Variant decimal = DecimalOf(5, 0);
    decimal.decVal.scale = scale;
    decimal.decVal.sign = sign;
    return decimal;
}

// OLE Automation takes a decimal of at most 28 places and a sign of 0 or DECIMAL_NEG. Its conversions fault on a
// larger scale and read any other sign as negative, so the library refuses such a decimal wherever it would make a text
// of it, before the platform sees it.
TEST(DecimalTexts, AreRefusedForAScaleOrASignThatNoDecimalHas) {
    const std::pair<Variant, HRESULT> decimals[] = {
        {DecimalWith(0, 0x01), E_INVALIDARG}, {DecimalWith(2, 0x7F), E_INVALIDARG},
        {DecimalWith(0, 0xFF), E_INVALIDARG}, {DecimalWith(29, 0), E_INVALIDARG},
        {DecimalWith(254, 0), E_INVALIDARG},  {DecimalWith(255, DECIMAL_NEG), E_INVALIDARG},
        {DecimalWith(28, DECIMAL_NEG), S_OK}, {DecimalWith(0, 0), S_OK},
    };
    for (const auto& [name, text] : EveryTextMaker()) {
        for (const auto& [decimal, expected] : decimals) {
            EXPECT_HR(text(decimal), expected) << name << " with the scale " << int{decimal.decVal.scale}
                                               << " and the sign " << int{decimal.decVal.sign};
        }
    }
}

// A text that XML cannot carry is the library's to refuse, whatever writer the host gives it.
TEST(DecimalTexts, OfMoreThan28PlacesAreRefusedOnTheStreamingPathWhateverTheWriter) {
    for (const auto& [name, make] : EveryValueHolder()) {
        const auto holder = make(DecimalOf(1, 29));
        EXPECT_HR(SaveWithoutText(XmlPath::streaming, holder.Get()), E_INVALIDARG) << name;
        EXPECT_HR(Guard([&] { host::WriteXml(holder.Get()); }), E_INVALIDARG) << name;
        EXPECT_OK(SaveWithoutText(XmlPath::streaming, make(DecimalOf(1, 28)).Get())) << name;
    }
}

}  // namespace
}  // namespace tarnel::test
