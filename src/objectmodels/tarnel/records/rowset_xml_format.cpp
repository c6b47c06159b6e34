/*
 * Translates between variants and the type names, lengths and attribute texts of rowset XML.
 * Declarations go through two constant tables, one for each direction, while values go through
 * ValueToText, which looks at the variant's own type, and TextToValue, which goes by the type it
 * is given. Both share the base64 pair for byte arrays. Nothing is kept between calls; text that
 * has to be made lives in the caller's buffer.
 */
#include "objectmodels/tarnel/records/rowset_xml_format.h"

#include <algorithm>
#include <climits>
#include <new>
#include <optional>

#include "uvel_util/xplatlib/base64.h"
#include "uvel_util/xplatlib/fetch.h"
#include "uvel_util/xplatlib/variantutil_x.h"
#include "xml_util/value_text.h"
#include "xml_util/xml_names.h"

namespace tarnel::RowsetXml {
namespace {

constexpr VARTYPE kByteArray = VT_ARRAY | VT_UI1;

struct DataType {
    const wchar_t* name;
    VARTYPE type;
    std::optional<long> length;
};

// Integers of one and two bytes share the name "int" with VT_I4, so a column written as VT_I2 is
// read back as VT_I4. An entry without a length leaves the caller's length in place.
constexpr DataType kWrittenTypes[] = {
    {L"int", VT_I1, 4},         {L"int", VT_UI1, 4},      {L"int", VT_I2, 4},       {L"int", VT_UI2, 4},
    {L"int", VT_I4, 4},         {L"ui4", VT_UI4, 4},      {L"float", VT_R4, 4},     {L"number", VT_R8, 8},
    {L"dateTime", VT_DATE, {}}, {L"string", VT_BSTR, {}}, {L"boolean", VT_BOOL, 2}, {L"bin.hex", VT_BLOB, {}},
};

// "i8" and "ui8" are read as doubles, which hold every integer exactly only up to 2^53.
constexpr DataType kReadTypes[] = {
    {L"int", VT_I4, 4},        {L"i1", VT_I4, 4},        {L"ui1", VT_I4, 4},        {L"i2", VT_I4, 4},
    {L"ui2", VT_I4, 4},        {L"i4", VT_I4, 4},        {L"ui4", VT_UI4, 4},       {L"float", VT_R4, 4},
    {L"r4", VT_R4, 4},         {L"number", VT_R8, 8},    {L"r8", VT_R8, 8},         {L"i8", VT_R8, 8},
    {L"ui8", VT_R8, 8},        {L"boolean", VT_BOOL, 2}, {L"dateTime", VT_DATE, 8}, {L"string", VT_BSTR, {}},
    {L"bin.hex", VT_BLOB, {}},
};

Bstr BinaryToBase64(const SAFEARRAY* array) {
    if (!array || !array->pvData) return {};
    // The product of all dimensions, at one byte an element: bounds of 2 and 3 give 6 bytes. A
    // dimension without elements gives 0, and so a null text.
    size_t size = 1;
    for (const SAFEARRAYBOUND& bound : std::span(array->rgsabound, array->cDims)) {
        size *= bound.cElements;
    }
    return Bstr::NullIfEmpty(Base64Encode({static_cast<const BYTE*>(array->pvData), size}));
}

Variant Base64ToBinary(std::wstring_view text) {
    const auto bytes = Base64Decode(text);
    // Text that is not base64 and text that decodes to no bytes both give VT_EMPTY.
    if (!bytes || bytes->empty()) return {};

    Variant value = Variant::Zeroed(kByteArray);
    value.parray = SafeArrayCreateVector(VT_UI1, 0, static_cast<ULONG>(bytes->size()));
    if (!value.parray) throw std::bad_alloc();
    std::ranges::copy(*bytes, static_cast<BYTE*>(value.parray->pvData));
    return value;
}

}  // namespace

ComPtr<IKPLFields> FieldsOf(const ComPtr<IKPLRowsetMetaData>& metaData) {
    auto fields = metaData ? Fetch(metaData, &IKPLRowsetMetaData::get_DataFields) : nullptr;
    if (!fields) LyError::ThrowError(E_UNEXPECTED);
    return fields;
}

Bstr ColumnName(size_t position) {
    return Bstr(L"C" + std::to_wstring(position));
}

const wchar_t* VarTypeToDataType(VARTYPE type, long& length) noexcept {
    const auto* found = std::ranges::find(kWrittenTypes, type, &DataType::type);
    if (found == std::end(kWrittenTypes)) return nullptr;
    // A string of length -1 is declared with LONG_MAX and one of 50 keeps 50, while VT_I2 becomes
    // 4 whatever came in.
    length = type == VT_BSTR && length < 0 ? LONG_MAX : found->length.value_or(length);
    return found->name;
}

VARTYPE DataTypeToVarType(std::wstring_view name, long& length) noexcept {
    const auto* found = std::ranges::find(kReadTypes, name, &DataType::name);
    if (found == std::end(kReadTypes)) return VT_ERROR;
    length = found->length.value_or(length);
    return found->type;
}

BSTR ValueToText(const VARIANT& value, Bstr& buffer) {
    using _xml_util::kFalse;
    using _xml_util::kTrue;
    switch (value.vt) {
    // Lent, not copied: the result is good only as long as the value is, and the buffer keeps its
    // old content.
    case VT_BSTR: return value.bstrVal;
    case VT_BOOL: return (value.boolVal ? kTrue : kFalse).Get();
    case kByteArray: buffer = BinaryToBase64(value.parray); break;
    // As the other XML writes them: a real as the double that it is, in as many digits as it takes to read back the
    // same, and a decimal with its scale and sign.
    case VT_R4:
    case VT_R8:
    case VT_DECIMAL: buffer = _xml_util::ValueToText(value); break;
    default: Check(VariantUtil::FormatFieldValue(value, buffer)); break;
    }
    return buffer.Get();
}

Variant TextToValue(VARTYPE type, Bstr text) {
    if (text.IsNull()) return {};
    if (type == VT_BSTR) return Variant(std::move(text));
    if (type == kByteArray) return Base64ToBinary(text.View());

    Variant value;
    // The outcome is not checked, so a text that does not convert costs one value and not the
    // whole load.
    VariantUtil::StringToFieldValue(type, text.Get(), value);
    return value;
}

}  // namespace tarnel::RowsetXml
