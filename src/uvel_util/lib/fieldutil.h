// What the library knows about the value types of fields. Every input has an answer, also one outside the enumeration.
#pragma once

#include "tarnel.h"

namespace tarnel::FieldUtil {

/// The type of VARIANT that carries such values, or VT_ERROR when there is none.
VARTYPE FieldValueTypeToVarType(ZtFieldValueTypeEnum type) noexcept;

/// Not the inverse of FieldValueTypeToVarType: several value types travel in one type of VARIANT.
ZtFieldValueTypeEnum VarTypeToFieldValueType(VARTYPE type) noexcept;

/// Currency is numeric; boolean is not.
bool IsNumericValueType(ZtFieldValueTypeEnum type) noexcept;

bool IsDateTimeValueType(ZtFieldValueTypeEnum type) noexcept;

/// In bytes; 0 for a type whose values have no usual length.
long GetDefaultFieldLength(ZtFieldValueTypeEnum type) noexcept;

}  // namespace tarnel::FieldUtil
