#include "tests/support/testing.h"

#include "tests/support/leak_check.h"
#include "uvel_util/xplatlib/variantutil_x.h"

namespace tarnel {

bool operator==(const Bstr& actual, const wchar_t* expected) {
    return actual == Bstr(expected);
}

bool operator==(const Bstr& a, const Bstr& b) {
    return a.IsNull() == b.IsNull() && a.View() == b.View();
}

void PrintTo(const Bstr& text, std::ostream* out) {
    *out << (text.IsNull() ? "null" : testing::PrintToString(std::wstring(text.View())));
}

bool operator==(const Variant& a, const Variant& b) {
    return a.vt == b.vt && (IsObject(a) ? IsSameObject(a.punkVal, b.punkVal) : VariantUtil::CompareVariants(a, b));
}

void PrintTo(const Variant& value, std::ostream* out) {
    Bstr text;
    VariantUtil::FormatFieldValue(value, text);
    *out << "VARIANT of type " << value.vt << ": " << testing::PrintToString(text);
}

}  // namespace tarnel

namespace tarnel::test {

ComPtr<IClassFactory> FactoryOf(REFCLSID clsid) {
    const auto getClassObject = Export<LPFNGETCLASSOBJECT>(GetModuleHandleW(L"tarnel.dll"), "DllGetClassObject");
    if (!getClassObject) LyError::ThrowError(CO_E_DLLNOTFOUND);
    ComPtr<IClassFactory> factory;
    Check(getClassObject(clsid, IID_IClassFactory, factory.PutVoid()));
    return factory;
}

ComPtr<IUnknown> CreateLike(IUnknown* object) {
    CLSID clsid{};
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
    return {result, SUCCEEDED(result) ? value : Variant()};
}

Variant DecimalOf(long long digits, BYTE scale, bool negative) {
    Variant value;
    Check(VarDecFromI8(digits, &value.decVal));
    value.decVal.scale = scale;
    if (negative) value.decVal.sign = DECIMAL_NEG;
    value.vt = VT_DECIMAL;  // Last, because the decimal overlaps it.
    return value;
}

VARIANT ByReference(VARIANT& value) {
    VARIANT reference{};
    reference.vt = VT_BYREF | VT_VARIANT;
    reference.pvarVal = &value;
    return reference;
}

ULONG ReferencesTo(IUnknown* object) {
    object->AddRef();
    return object->Release();
}

std::vector<Variant> Enumerate(const ComPtr<IUnknown>& enumerator) {
    const auto items = Require<IEnumVARIANT>(enumerator.Get());
    std::vector<Variant> all;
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
