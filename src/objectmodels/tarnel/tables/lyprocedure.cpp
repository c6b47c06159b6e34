/*
 * Defines a creatable class that takes its behaviour from a shared implementation template and
 * adds only a type name and an interface map.
 */
#include "objectmodels/tarnel/tables/ilyprocedureimpl.h"

namespace tarnel {
namespace {

class CLyProcedure : public IKPLProcedureImpl<CLyProcedure, IKPLProcedure> {
public:
    static constexpr auto kTypeName = L"BrimvaleReports.Procedure";
    using InterfaceMap = InterfacesOpeningWith<IKPLProcedure, IKPLTable>;
};

}  // namespace

extern const com::ClassDefinition kProcedureClass = com::Define<CLyProcedure>();

}  // namespace tarnel
