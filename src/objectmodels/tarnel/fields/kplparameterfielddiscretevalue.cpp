/*
 * Combines the shared description of parameter values with the single value that SingleValue
 * stores.
 */
#include "objectmodels/tarnel/fields/ikplparameterfieldvalueimpl.h"
#include "objectmodels/tarnel/fields/single_value.h"

namespace tarnel {
namespace {

class CKPLParameterFieldDiscreteValue
    : public SingleValue<IKPLParameterFieldValueImpl<CKPLParameterFieldDiscreteValue, IKPLParameterFieldDiscreteValue>,
                         IKPLParameterFieldDiscreteValue> {
public:
    static constexpr auto kTypeName = L"BrimvaleReports.ParameterFieldDiscreteValue";

    // The base class name is needed: a bare Members would call this function again without end.
    // Description comes first, then the value.
    static MemberTable Members() { return IKPLParameterFieldValueImpl::Members().Then({ValueRow()}); }
};

}  // namespace

extern const com::ClassDefinition kParameterFieldDiscreteValueClass = com::Define<CKPLParameterFieldDiscreteValue>();

}  // namespace tarnel
