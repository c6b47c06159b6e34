// What tests of the DLL's classes are written with. Fetch and ItemsOf read from objects; the rest is here.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/com/boundary.h"
#include "tarnel.h"
#include "tarnel_persistence.h"
#include "uvel_util/xplatlib/cloneable_util.h"
#include "uvel_util/xplatlib/fetch.h"

#define EXPECT_HR(call, expected) EXPECT_EQ(::tarnel::test::Result{call}, ::tarnel::test::Result{expected})
#define ASSERT_HR(call, expected) ASSERT_EQ(::tarnel::test::Result{call}, ::tarnel::test::Result{expected})
#define EXPECT_OK(call) EXPECT_HR(call, S_OK)
#define ASSERT_OK(call) ASSERT_HR(call, S_OK)

namespace tarnel {

/// For EXPECT_EQ(Fetch(...), L"text") and EXPECT_EQ(Fetch(...), nullptr): null and empty differ.
bool operator==(const Bstr& actual, const wchar_t* expected);
bool operator==(const Bstr& a, const Bstr& b);
void PrintTo(const Bstr& text, std::ostream* out);

/// The same type and the same value, and for objects the same identity.
bool operator==(const Variant& a, const Variant& b);
void PrintTo(const Variant& value, std::ostream* out);

/// A field prints as its kind and formula form and, where a test names them (tests/support/field_places.h), its place
/// in documents, so that a comparison by identity says which fields differ.
void PrintTo(const ComPtr<IKPLField>& field, std::ostream* out);

}  // namespace tarnel

// googletest shows a wide C string as its address unless the other side of the comparison is a std::wstring. The
// library's texts are compared with wide literals everywhere, so those show as text.
namespace testing::internal {

template <>
class FormatForComparison<const wchar_t*, tarnel::Bstr> {
public:
    static std::string Format(const wchar_t* text) { return PrintToString(text); }
};

template <>
class FormatForComparison<wchar_t*, tarnel::Bstr> : public FormatForComparison<const wchar_t*, tarnel::Bstr> {};

}  // namespace testing::internal

namespace tarnel::test {

/// A result code that prints in hexadecimal.
struct Result {
    HRESULT code;

    friend bool operator==(Result, Result) = default;
    friend void PrintTo(Result result, std::ostream* out) { *out << "0x" << std::hex << result.code; }
};

/// Runs the checks of one case of a table, so that a failure, and a call that throws, name the case; the latter with
/// its result code ("a call failed with 0x8002802b").
void InCase(const std::string& name, const std::function<void()>& checks);

/// A BSTR argument that lasts for the call: `field->put_Name(L"Total"_b)`.
struct TextArgument {
    Bstr text;

    operator BSTR() const noexcept { return text.Get(); }
};

inline TextArgument operator""_b(const wchar_t* text, size_t length) {
    return {Bstr(std::wstring_view(text, length))};
}

/// The class factory of the tarnel.dll beside the test program.
ComPtr<IClassFactory> FactoryOf(REFCLSID clsid);

template <class Interface>
ComPtr<Interface> Create(REFCLSID clsid) {
    ComPtr<Interface> object;
    Check(FactoryOf(clsid)->CreateInstance(nullptr, __uuidof(Interface), object.PutVoid()));
    return object;
}

/// A new object of the same class as `object`.
ComPtr<IUnknown> CreateLike(IUnknown* object);

/// `a.Equals(b)`, with no shortcut taken. A failure is thrown.
template <class Interface, class Other>
bool Equal(const ComPtr<Interface>& a, const ComPtr<Other>& b) {
    return Fetch(a, &Interface::Equals, b.Get());
}

template <class Interface>
ComPtr<Interface> CloneOf(const ComPtr<Interface>& object, VARIANT_BOOL deep = VARIANT_TRUE) {
    return Require<Interface>(Fetch(object, &Interface::Clone, deep).Get());
}

/// A new collection holding `items`, which are ComPtrs or nullptr.
template <class Collection, class... Items>
ComPtr<Collection> CollectionOf(REFCLSID clsid, const Items&... items) {
    auto collection = Create<Collection>(clsid);
    using Item = decltype(Fetch(collection, &Collection::get_Item, 0));
    (Check(collection->Add(Item(items).Get())), ...);
    return collection;
}

/// A VARIANT of any type that OLE Automation can convert the text to: `VariantOf(VT_CY, L"12.5")`.
Variant VariantOf(VARTYPE type, const wchar_t* text);

/// `digits` / 10^`scale`, kept at that scale, which OLE Automation's conversion of a text may not keep. `negative`
/// gives a zero its sign.
Variant DecimalOf(long long digits, BYTE scale, bool negative = false);

/// The same for a mantissa of up to 96 bits, given by its decimal digits: `DecimalOfDigits(L"1" + 28 zeros, 28)`.
Variant DecimalOfDigits(std::wstring_view digits, BYTE scale, bool negative = false);

/// Dates that an arithmetic of its own easily breaks into other fields than the system does: half seconds and random
/// times, dates before 30 December 1899, and the first and last second of the range.
std::vector<DATE> DatesOfEveryKind();

/// The fields into which the system's own conversion, VariantTimeToSystemTime, breaks a date. Stored files have them.
SYSTEMTIME SystemFieldsOf(DATE date);

/// The fields as a document writes them, none with a leading zero: "2004-3-7T0:1:0.0".
std::wstring TextOfFields(const SYSTEMTIME& fields);

/// What reading a text gives: a result code, and the value when it succeeds.
struct Reading {
    HRESULT result;
    Variant value;
};

/// How OLE Automation's conversion reads a text as a value of that type, in the neutral locale of documents.
Reading OleReading(const wchar_t* text, VARTYPE type);

/// A VARIANT that refers to another, which is how a script passes its variables.
VARIANT ByReference(VARIANT& value);

/// How many references the object has.
ULONG ReferencesTo(IUnknown* object);

/// Everything that an enumerator, as _NewEnum gives it, has left.
std::vector<Variant> Enumerate(const ComPtr<IUnknown>& enumerator);

/// The description in the thread's error object, which is taken from the thread; null without one.
Bstr TakeErrorDescription();

}  // namespace tarnel::test
