/*
 * Defines a value object that holds one constant, with its storage and its only table row taken
 * from SingleValue over Persistent.
 */
#include "objectmodels/tarnel/fields/single_value.h"

namespace tarnel {
namespace {

class CKPLConstantValue : public SingleValue<Persistent<CKPLConstantValue, IKPLConstantValue>, IKPLConstantValue> {
public:
    static constexpr auto kTypeName = L"BrimvaleReports.ConstantValue";

    static MemberTable Members() { return {ValueRow()}; }
};

}  // namespace

extern const com::ClassDefinition kConstantValueClass = com::Define<CKPLConstantValue>();

}  // namespace tarnel
