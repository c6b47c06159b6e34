// The vocabulary of a rowset's XML, which is that of a recordset saved by ADO:
//
//     <xml xmlns:s="..." xmlns:dt="..." xmlns:rs="..." xmlns:z="#RowsetSchema">
//       <s:Schema ID="RowsetSchema">
//         <s:ElementType name="row">
//           <s:AttributeType name="C0" rs:name="Orders.Amount" rs:nullable="true">
//             <s:datatype dt:type="number" dt:maxLength="8"/>
//           </s:AttributeType>
//         </s:ElementType>
//         <MetaData .../>
//       </s:Schema>
//       <rs:data>
//         <z:row C0="12.5" __FirstRecNum_="0"/>
//       </rs:data>
//     </xml>
//
// Readers match these prefixes literally, whatever the namespace declarations say.
#pragma once

#include "platform/com/bstr.h"
#include "platform/com/variant.h"
#include "tarnel.h"

namespace tarnel::RowsetXml {

/// Only the full form has the "MetaData" element, without which fields of every kind come back as database fields
/// and blob, decimal and 64-bit columns come back empty.
enum class Form { kPlain, kFull };

inline const Bstr kRootElement(L"xml");
inline const Bstr kSchemaElement(L"s:Schema");
inline const Bstr kRowTypeElement(L"s:ElementType");
inline const Bstr kColumnElement(L"s:AttributeType");
inline const Bstr kDataTypeElement(L"s:datatype");
inline const Bstr kMetaDataElement(L"MetaData");
inline const Bstr kDataElement(L"rs:data");
inline const Bstr kRowElement(L"z:row");

inline const Bstr kNameAttribute(L"name");
inline const Bstr kFieldNameAttribute(L"rs:name");
inline const Bstr kTypeAttribute(L"dt:type");
inline const Bstr kMaxLengthAttribute(L"dt:maxLength");
/// Marks the first row of a batch, with the batch's first record key.
inline const Bstr kBatchKeyAttribute(L"__FirstRecNum_");
inline constexpr long kNoBatchKey = -1;

/// The fields that the columns stand for. E_UNEXPECTED without metadata, which the XML paths never create on demand.
ComPtr<IKPLFields> FieldsOf(const ComPtr<IKPLRowsetMetaData>& metaData);

/// "C0", "C1" and so on.
Bstr ColumnName(size_t position);

/// The name under which a column is declared, or null when the format has none. Where the name implies a length,
/// that replaces `length`.
const wchar_t* VarTypeToDataType(VARTYPE type, long& length) noexcept;

/// The other way round; VT_ERROR for a name that is not known.
VARTYPE DataTypeToVarType(std::wstring_view name, long& length) noexcept;

/// The text of a value, which goes by the value's own type and not by its column's. It may be null for an empty text.
/// A string is lent as it is, and other texts are made in `buffer`, which a writer keeps from row to row.
BSTR ValueToText(const VARIANT& value, Bstr& buffer);

/// The value in a column of the given type; VT_EMPTY for a null text and for one that does not convert.
Variant TextToValue(VARTYPE type, Bstr text);

}  // namespace tarnel::RowsetXml
