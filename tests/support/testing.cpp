/*
 * Supplies tests with comparison and printing of strings and variants, with objects made through
 * the DLL's own class factories, and with values and dates whose expected form comes from the
 * system's conversions. Most helpers pass result codes to Check, and InCase turns a _com_error
 * into a failure that names the case. The DLL must already be loaded, since FactoryOf only looks
 * up its handle; LeakCheck loads it when the test program starts.
 */
#include "tests/support/testing.h"

#include <comdef.h>

#include <cwchar>
#include <iomanip>
#include <iterator>
#include <random>
#include <sstream>

#include "tests/support/leak_check.h"
#include "uvel_util/xplatlib/variantutil_x.h"

namespace tarnel {

bool operator==(const Bstr& actual, const wchar_t* expected) {
    return actual == Bstr(expected);
}

bool operator==(const Bstr& a, const Bstr& b) {
    // The views alone could not tell a null string from an empty one, so nullness is compared
    // first.
    return a.IsNull() == b.IsNull() && a.View() == b.View();
}

void PrintTo(const Bstr& text, std::ostream* out) {
    *out << (text.IsNull() ? "null" : testing::PrintToString(std::wstring(text.View())));
}

bool operator==(const Variant& a, const Variant& b) {
    // The types must match before any value is compared: a VT_I4 of 1 differs from a VT_R8 of 1.
    // CompareVariants therefore only sees two values of one type.
    return a.vt == b.vt && (IsObject(a) ? IsSameObject(a.punkVal, b.punkVal) : VariantUtil::CompareVariants(a, b));
}

void PrintTo(const Variant& value, std::ostream* out) {
    *out << "VARIANT of type " << value.vt << ": ";
    if (value.vt == VT_R4 || value.vt == VT_R8) {
        // In 17 digits, which tell any two doubles apart.
        std::ostringstream digits;
        // At this precision 0.1 prints as 0.10000000000000001, so two values that differ in the
        // last bit do not look alike in a failure.
        digits << std::setprecision(17) << (value.vt == VT_R4 ? value.fltVal : value.dblVal);
        *out << digits.str();
        return;
    }
    Bstr text;
    VariantUtil::FormatFieldValue(value, text);
    *out << testing::PrintToString(text);
}

}  // namespace tarnel

namespace tarnel::test {

void InCase(const std::string& name, const std::function<void()>& checks) {
    // Declared outside the try block, so that the trace is still in force when the handler adds
    // its failure.
    SCOPED_TRACE(name);
    try {
        checks();
    } catch (const _com_error& error) {
        ADD_FAILURE() << "a call failed with " << testing::PrintToString(Result{error.Error()});
    }
}

ComPtr<IClassFactory> FactoryOf(REFCLSID clsid) {
    const auto getClassObject = Export<LPFNGETCLASSOBJECT>(GetModuleHandleW(L"tarnel.dll"), "DllGetClassObject");
    if (!getClassObject) LyError::ThrowError(CO_E_DLLNOTFOUND);
    ComPtr<IClassFactory> factory;
    Check(getClassObject(clsid, IID_IClassFactory, factory.PutVoid()));
    return factory;
}

ComPtr<IUnknown> CreateLike(IUnknown* object) {
    CLSID clsid{};
    // The way to the class leads through the object's ProgID, so that ProgID must resolve to a
    // CLSID on this system.
    Check(CLSIDFromProgID(Fetch(Require<ISPersistXml>(object), &ISPersistXml::GetProgID).Get(), &clsid));
    return Create<IUnknown>(clsid);
}

Variant VariantOf(VARTYPE type, const wchar_t* text) {
    Variant value(text);
    Check(VariantChangeTypeEx(&value, &value, kAutomationNeutralLocale, 0, type));
    return value;
}

Reading OleReading(const wchar_t* text, VARTYPE type) {
    Variant value(text);
    const HRESULT result = VariantChangeTypeEx(&value, &value, kAutomationNeutralLocale, 0, type);
    // After a failed conversion `value` still holds the source text, so an empty Variant is
    // returned in its place.
    return {result, SUCCEEDED(result) ? value : Variant()};
}

Variant DecimalOf(long long digits, BYTE scale, bool negative) {
    Variant value;
    // Gives scale 0 and the sign of `digits`; setting the scale afterwards moves the decimal point
    // without rounding, so 1250 with scale 2 is 12.50. `negative` sets the sign rather than
    // flipping it: -5 stays -5.
    Check(VarDecFromI8(digits, &value.decVal));
    value.decVal.scale = scale;
    if (negative) value.decVal.sign = DECIMAL_NEG;
    value.vt = VT_DECIMAL;  // Last, because the decimal overlaps it.
    return value;
}

Variant DecimalOfDigits(std::wstring_view digits, BYTE scale, bool negative) {
    unsigned __int128 mantissa = 0;
    for (const wchar_t digit : digits) {
        mantissa = mantissa * 10 + static_cast<unsigned>(digit - L'0');
    }
    // Sets type, scale and sign around a zero mantissa, which the next lines replace. For the
    // digits of 2^64, 18446744073709551616, Hi32 becomes 1 and Lo64 becomes 0.
    Variant value = DecimalOf(0, scale, negative);
    value.decVal.Hi32 = static_cast<ULONG>(mantissa >> 64);
    value.decVal.Lo64 = static_cast<ULONGLONG>(mantissa);
    return value;
}

std::vector<DATE> DatesOfEveryKind() {
    constexpr double kSecond = 1.0 / 86400;
    std::vector<DATE> dates = {
        38053 + 59.5 * kSecond,       // 2004-03-07 00:00:59.5, whose fraction of a day times 86,400 is below the half
        38053.5 + 0.5 * kSecond,      // 12:00:00.5 on that day, likewise
        -657434.0,                    // the first day of the range
        -657434 - 86399.5 * kSecond,  // its last half second
        2958465 + 86399 * kSecond,    // the last second of the range
        0.0,                          // the zero date
        0.5 * kSecond,
        -0.5 * kSecond,
        -1.25 - 0.5 * kSecond,  // the day before it
    };
    std::mt19937_64 random(20);  // NOLINT(bugprone-random-generator-seed): the same dates in every run
    std::uniform_int_distribution<int> day(-657434, 2958464);
    std::uniform_int_distribution<int> second(0, 86399);
    std::uniform_real_distribution<double> time(0, 1);
    for (int i = 0; i < 400; ++i) {
        // A negative date counts its time of day backwards from its whole days.
        const int whole = day(random);
        // With whole = -2 and a time of 0.25 the date is -2.25, which is 06:00 on day -2; adding
        // 0.25 would give -1.75, 18:00 on day -1. Day zero can be written with either sign, so
        // there the parity of i chooses.
        const double sign = whole < 0 || (whole == 0 && i % 2) ? -1 : 1;
        // Every fourth date gets an arbitrary time, the others a half second. The largest, 86399.5
        // seconds, is still less than a day, so the whole part stays as drawn.
        dates.push_back(whole + sign * (i % 4 ? (second(random) + 0.5) * kSecond : time(random)));
    }
    return dates;
}

SYSTEMTIME SystemFieldsOf(DATE date) {
    SYSTEMTIME fields{};
    // Does not end the test, so a loop over many dates goes on to the next one.
    EXPECT_TRUE(VariantTimeToSystemTime(date, &fields)) << "The system has no fields for the date " << date;
    return fields;
}

std::wstring TextOfFields(const SYSTEMTIME& fields) {
    // Large enough for any fields: seven WORDs of up to five digits and six separators make 41
    // characters.
    wchar_t text[64];
    std::swprintf(text, std::size(text), L"%u-%u-%uT%u:%u:%u.%u", fields.wYear, fields.wMonth, fields.wDay,
                  fields.wHour, fields.wMinute, fields.wSecond, fields.wMilliseconds);
    return text;
}

// The result only points to `value`, which must outlive it, and owns nothing that would need
// clearing.
VARIANT ByReference(VARIANT& value) {
    VARIANT reference{};
    reference.vt = VT_BYREF | VT_VARIANT;
    reference.pvarVal = &value;
    return reference;
}

ULONG ReferencesTo(IUnknown* object) {
    // Release returns the count without the reference added here, so the caller's own references
    // are included.
    object->AddRef();
    return object->Release();
}

std::vector<Variant> Enumerate(const ComPtr<IUnknown>& enumerator) {
    const auto items = Require<IEnumVARIANT>(enumerator.Get());
    std::vector<Variant> all;
    // The end arrives as S_FALSE, a success code that Check lets through and that ends the loop.
    // There is no Reset, so items already taken are not seen again.
    for (Variant item; Check(items->Next(1, item.Put(), nullptr)) == S_OK;) {
        all.push_back(item);
    }
    return all;
}

Bstr TakeErrorDescription() {
    ComPtr<IErrorInfo> error;
    GetErrorInfo(0, error.Put());
    return error ? Fetch(error, &IErrorInfo::GetDescription) : Bstr();
}

}  // namespace tarnel::test
