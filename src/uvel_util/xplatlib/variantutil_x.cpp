// The values themselves; variantutil_text_x.cpp has their texts.
#include "uvel_util/xplatlib/variantutil_x.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <span>

#include "platform/ombrel/diagnostics.h"
#include "tarnel.h"
#include "uvel_util/xplatlib/depth_guard.h"
#include "uvel_util/xplatlib/hash_mix.h"
#include "uvel_util/xplatlib/ly_error_x.h"

namespace tarnel::VariantUtil {
namespace {

using Ombrel201::SAssert;

/// How many bytes of a VARIANT's union the type takes; 0 for one that is not kept there.
size_t SizeInUnion(VARTYPE type) noexcept {
    // The array flag is tested before the switch because a combined type such as VT_ARRAY | VT_UI1
    // matches no case there. It would yield 0, and FollowReference would then refuse a byte array
    // passed by reference.
    if (type & VT_ARRAY) return sizeof(SAFEARRAY*);
    switch (type) {
    case VT_I1:
    case VT_UI1: return 1;
    case VT_I2:
    case VT_UI2:
    case VT_BOOL: return 2;
    case VT_I4:
    case VT_UI4:
    case VT_INT:
    case VT_UINT:
    case VT_ERROR:
    case VT_R4: return 4;
    case VT_I8:
    case VT_UI8:
    case VT_R8:
    case VT_CY:
    case VT_DATE: return 8;
    case VT_BSTR:
    case VT_UNKNOWN:
    case VT_DISPATCH: return sizeof(void*);
    default: return 0;
    }
}

// Copies the referenced bytes into a fresh VARIANT and sets the type without VT_BYREF. Strings,
// arrays and objects are copied as bare pointers, with no reference added. A null reference or a
// type that has no known size gives VT_EMPTY.
VARIANT FollowReference(const VARIANT& reference) noexcept {
    const VARTYPE type = reference.vt & ~VT_BYREF;
    const size_t size = SizeInUnion(type);
    VARIANT plain{};
    if (!SAssert(reference.byref && (size > 0 || type == VT_DECIMAL))) return plain;

    if (type == VT_DECIMAL) {
        plain.decVal = *reference.pdecVal;  // Overlaps the type, which is therefore set last.
    } else {
        std::memcpy(&plain.llVal, reference.byref, size);
    }
    plain.vt = type;
    return plain;
}

// Multiplies the element counts of all dimensions, so bounds of 2 and 3 give 6. The product is
// used as a byte count, which holds only for arrays of one-byte elements; both callers check for
// VT_ARRAY | VT_UI1 first.
std::span<const BYTE> BytesOf(const SAFEARRAY* array) noexcept {
    if (!array || !array->pvData) return {};
    size_t count = 1;
    for (const SAFEARRAYBOUND& bound : std::span(&array->rgsabound[0], array->cDims)) {
        count *= bound.cElements;
    }
    return {static_cast<const BYTE*>(array->pvData), count};
}

// Identity decides only when neither object offers IKPLObject; if just one does, they are unequal.
// A failed Equals counts as unequal too, unless memory ran out or the nesting limit was exceeded,
// which are raised instead.
bool AreEqualObjects(IUnknown* a, IUnknown* b) {
    const auto first = QueryAs<IKPLObject>(a);
    const auto second = QueryAs<IKPLObject>(b);
    if (!first && !second) return IsSameObject(a, b);
    if (!first || !second) return false;

    VARIANT_BOOL equal = VARIANT_FALSE;
    if (SUCCEEDED(LyError::CheckMemory(first->Equals(second.Get(), &equal)))) return equal != VARIANT_FALSE;
    DepthGuard::RaiseIfExceeded();
    return false;
}

/// Bit for bit, scale and sign included: 1.0 and 1 differ.
bool AreEqualDecimals(const DECIMAL& a, const DECIMAL& b) noexcept {
    return std::memcmp(&a, &b, sizeof(DECIMAL)) == 0;
}

bool AreEqualOfOneType(const VARIANT& a, const VARIANT& b) noexcept {
    switch (a.vt) {
    case VT_EMPTY:
    case VT_NULL: return true;
    case VT_R4: return a.fltVal == b.fltVal;
    case VT_R8: return a.dblVal == b.dblVal;
    case VT_DATE: return a.date == b.date;
    case VT_DECIMAL: return AreEqualDecimals(a.decVal, b.decVal);
    case VT_BSTR: return a.bstrVal && b.bstrVal ? TextOf(a.bstrVal) == TextOf(b.bstrVal) : a.bstrVal == b.bstrVal;
    case VT_ARRAY | VT_UI1: return std::ranges::equal(BytesOf(a.parray), BytesOf(b.parray));
    default: {
        // For an array SizeInUnion would give the size of the pointer, and the comparison would be
        // of addresses. With 0 the assertion fails instead, and arrays of anything but bytes are
        // unequal.
        const size_t size = a.vt & VT_ARRAY ? 0 : SizeInUnion(a.vt);
        return SAssert(size > 0) && std::memcmp(&a.llVal, &b.llVal, size) == 0;
    }
    }
}

HRESULT DecimalToDouble(DECIMAL decimal, double& result) noexcept {
    return VarR8FromDec(&decimal, &result);
}

/// A double holds each of these integer types exactly.
HRESULT NumberOf(const VARIANT& plain, double& number) noexcept {
    switch (plain.vt) {
    case VT_EMPTY:
    case VT_NULL: number = 0; break;
    // The cast keeps the sign even where plain char is unsigned: the byte 0xFF is -1, not 255.
    case VT_I1: number = static_cast<signed char>(plain.cVal); break;
    case VT_UI1: number = plain.bVal; break;
    case VT_I2: number = plain.iVal; break;
    // VARIANT_TRUE is -1, so GetLong and GetDouble give -1 for true.
    case VT_BOOL: number = plain.boolVal; break;
    case VT_UI2: number = plain.uiVal; break;
    case VT_I4: number = plain.lVal; break;
    case VT_UI4: number = plain.ulVal; break;
    case VT_R4: number = plain.fltVal; break;
    case VT_R8: number = plain.dblVal; break;
    case VT_DECIMAL: return DecimalToDouble(plain.decVal, number);
    default: return DISP_E_TYPEMISMATCH;
    }
    return S_OK;
}

/// As NumberOf, but a string is first read as a `textType`.
HRESULT ConvertToNumber(const VARIANT& plain, VARTYPE textType, double& number) {
    if (plain.vt != VT_BSTR) return NumberOf(plain, number);
    if (!plain.bstrVal) return E_POINTER;
    Variant parsed;
    const HRESULT result = StringToFieldValue(textType, plain.bstrVal, parsed);
    return FAILED(result) ? result : NumberOf(parsed, number);
}

}  // namespace

VARIANT DereferenceVariant(const VARIANT& value) noexcept {
    // Looks through one VARIANT reference, whose target may itself be a reference to a plain
    // value. A null pvarVal leaves the outer value in place, and FollowReference turns that into
    // VT_EMPTY.
    const VARIANT& inner = value.vt == (VT_BYREF | VT_VARIANT) && value.pvarVal ? *value.pvarVal : value;
    return inner.vt & VT_BYREF ? FollowReference(inner) : inner;
}

bool CompareVariants(const VARIANT& first, const VARIANT& second) {
    const VARIANT a = DereferenceVariant(first);
    const VARIANT b = DereferenceVariant(second);
    // Objects come before the type check so that a VT_UNKNOWN and a VT_DISPATCH can still be
    // equal.
    if (IsObject(a) && IsObject(b)) return AreEqualObjects(a.punkVal, b.punkVal);
    // Two decimals must be caught here; as doubles, 1.0 and 1 would be equal.
    if (a.vt == b.vt) return AreEqualOfOneType(a, b);
    // Keeps booleans and dates away from numbers, although NumberOf converts a boolean:
    // VARIANT_TRUE does not equal a VT_I2 of -1.
    if (!IsNumericType(a.vt) || !IsNumericType(b.vt)) return false;

    double x = 0;
    double y = 0;
    return SUCCEEDED(NumberOf(a, x)) && SUCCEEDED(NumberOf(b, y)) && x == y;
}

// Must change together with CompareVariants, since equal values need equal hashes. Unequal values
// may share one: the decimals 1.0 and 1 both hash as the double 1.
std::uint64_t HashOfVariant(const VARIANT& value) noexcept {
    const VARIANT plain = DereferenceVariant(value);
    std::uint64_t hash = 0;
    const auto add = [&hash](std::uint64_t part) { hash = MixHash(hash, part); };
    const auto addBytes = [&](std::span<const BYTE> bytes) {
        for (const BYTE byte : bytes)
            add(byte);
    };
    if (IsObject(plain)) return 1;  // Objects compare by their own Equals, or by identity.

    double number = 0;
    if (IsNumericType(plain.vt) && SUCCEEDED(NumberOf(plain, number))) {
        // One tag stands for every numeric type, so a VT_I2 of 5 and a VT_R8 of 5.0 get the same
        // hash.
        add(VT_R8);
        // -0.0 equals 0.0 but has other bits, so both zeros are hashed as 0.0.
        add(std::bit_cast<std::uint64_t>(number == 0 ? 0.0 : number));
        return hash;
    }
    add(plain.vt);
    switch (plain.vt) {
    case VT_EMPTY:
    case VT_NULL: break;
    case VT_DATE: add(std::bit_cast<std::uint64_t>(plain.date == 0 ? 0.0 : plain.date)); break;
    case VT_BSTR:
        // Separates a null string from an empty one, neither of which adds any characters.
        add(plain.bstrVal != nullptr);
        if (plain.bstrVal) {
            for (const wchar_t character : TextOf(plain.bstrVal))
                add(character);
        }
        break;
    // Reached only when the decimal could not be converted to a double.
    case VT_DECIMAL: addBytes({reinterpret_cast<const BYTE*>(&plain.decVal), sizeof(DECIMAL)}); break;
    case VT_ARRAY | VT_UI1: addBytes(BytesOf(plain.parray)); break;
    default:
        // Arrays of other types add nothing beyond their type, which keeps their addresses out of
        // the hash.
        if (!(plain.vt & VT_ARRAY)) addBytes({reinterpret_cast<const BYTE*>(&plain.llVal), SizeInUnion(plain.vt)});
    }
    return hash;
}

HRESULT GetLong(const VARIANT& value, long& result) {
    const VARIANT plain = DereferenceVariant(value);
    // Bypasses the range check below, which would refuse the upper half of the unsigned range:
    // 4294967295 becomes -1.
    if (plain.vt == VT_UI4) {
        result = static_cast<long>(plain.ulVal);
        return S_OK;
    }

    double number = 0;
    if (const HRESULT converted = ConvertToNumber(plain, VT_I4, number); FAILED(converted)) return converted;
    // Truncating first lets 2147483647.9 pass as 2147483647. A NaN fails both comparisons and
    // gives DISP_E_OVERFLOW.
    number = std::trunc(number);
    const bool fits = number >= std::numeric_limits<long>::min() && number <= std::numeric_limits<long>::max();
    if (!fits) return DISP_E_OVERFLOW;
    result = static_cast<long>(number);
    return S_OK;
}

HRESULT GetDouble(const VARIANT& value, double& result) {
    return ConvertToNumber(DereferenceVariant(value), VT_R8, result);
}

HRESULT GetBool(const VARIANT& value, VARIANT_BOOL& result) {
    double number = 0;
    const HRESULT converted = ConvertToNumber(DereferenceVariant(value), VT_BOOL, number);
    // Any number but 0 is true, 0.5 included.
    if (SUCCEEDED(converted)) result = ToVariantBool(number != 0);
    return converted;
}

}  // namespace tarnel::VariantUtil
