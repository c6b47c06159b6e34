/*
 * Maps the value types of fields to VARIANT types and back, and tells a type's category and usual
 * length. FieldValueTypeToVarType, the two category tests and GetDefaultFieldLength each read one
 * member of the row that TraitsOf gives. VarTypeToFieldValueType has a switch of its own, so a new
 * value type may need an entry in both.
 */
#include "uvel_util/lib/fieldutil.h"

namespace tarnel::FieldUtil {
namespace {

// Matched as a whole in VarTypeToFieldValueType: an array of another element type, or one with
// VT_BYREF set, comes out as unknown.
constexpr VARTYPE kByteArray = VT_ARRAY | VT_UI1;

enum class Category { Numeric, DateTime, Other };

struct Traits {
    VARTYPE varType;
    Category category;
    long defaultLength;
};

constexpr Traits TraitsOf(ZtFieldValueTypeEnum type) noexcept {
    using enum Category;
    switch (type) {
    case ztFieldValueTypeInt8sField: return {VT_I1, Numeric, 1};
    case ztFieldValueTypeInt8uField: return {VT_UI1, Numeric, 1};
    case ztFieldValueTypeInt16sField: return {VT_I2, Numeric, 2};
    case ztFieldValueTypeInt16uField: return {VT_UI2, Numeric, 2};
    case ztFieldValueTypeInt32sField: return {VT_I4, Numeric, 4};
    case ztFieldValueTypeInt32uField: return {VT_UI4, Numeric, 4};
    case ztFieldValueTypeNumberField:
    case ztFieldValueTypeCurrencyField: return {VT_R8, Numeric, 8};
    // VT_DECIMAL holds every 64-bit integer exactly, which VT_R8 does not beyond 2^53.
    case ztFieldValueTypeDecimalField:
    case ztFieldValueTypeInt64sField:
    case ztFieldValueTypeInt64uField: return {VT_DECIMAL, Numeric, 8};
    case ztFieldValueTypeBooleanField: return {VT_BOOL, Other, 2};
    case ztFieldValueTypeDateField:
    case ztFieldValueTypeTimeField: return {VT_DATE, DateTime, 4};
    case ztFieldValueTypeDateTimeField: return {VT_DATE, DateTime, 8};
    case ztFieldValueTypeStringField: return {VT_BSTR, Other, 512};
    case ztFieldValueTypeTransientMemoField:
    case ztFieldValueTypePersistentMemoField: return {VT_BSTR, Other, 0};
    case ztFieldValueTypeBlobField:
    case ztFieldValueTypeBitmapField:
    case ztFieldValueTypeIconField:
    case ztFieldValueTypePictureField: return {kByteArray, Other, 0};
    // Also catches values outside the enumeration; the category Other makes both category tests
    // false for them.
    default: return {VT_ERROR, Other, 0};
    }
}

}  // namespace

VARTYPE FieldValueTypeToVarType(ZtFieldValueTypeEnum type) noexcept {
    return TraitsOf(type).varType;
}

// Some types do not survive a round trip: currency goes out as VT_R8 and comes back as a number, a
// date or a time comes back as a date-time, and a 64-bit integer as a decimal.
ZtFieldValueTypeEnum VarTypeToFieldValueType(VARTYPE type) noexcept {
    switch (type) {
    case VT_I1: return ztFieldValueTypeInt8sField;
    case VT_UI1: return ztFieldValueTypeInt8uField;
    case VT_I2: return ztFieldValueTypeInt16sField;
    case VT_UI2: return ztFieldValueTypeInt16uField;
    case VT_I4: return ztFieldValueTypeInt32sField;
    case VT_UI4: return ztFieldValueTypeInt32uField;
    case VT_R4:
    case VT_R8: return ztFieldValueTypeNumberField;
    case VT_CY: return ztFieldValueTypeCurrencyField;
    case VT_DECIMAL: return ztFieldValueTypeDecimalField;
    case VT_BOOL: return ztFieldValueTypeBooleanField;
    case VT_DATE: return ztFieldValueTypeDateTimeField;
    case VT_BSTR: return ztFieldValueTypeStringField;
    case kByteArray: return ztFieldValueTypeBlobField;
    default: return ztFieldValueTypeUnknownField;
    }
}

bool IsNumericValueType(ZtFieldValueTypeEnum type) noexcept {
    return TraitsOf(type).category == Category::Numeric;
}

bool IsDateTimeValueType(ZtFieldValueTypeEnum type) noexcept {
    return TraitsOf(type).category == Category::DateTime;
}

long GetDefaultFieldLength(ZtFieldValueTypeEnum type) noexcept {
    return TraitsOf(type).defaultLength;
}

}  // namespace tarnel::FieldUtil
