#include "objectmodels/tarnel/tables/ilytableimpl.h"

namespace tarnel {
namespace {

/// Copies onto, and can equal, the table part of a procedure or a command table. The reverse does not hold.
class CLyTable : public IKPLTableImpl<CLyTable, IKPLTable> {
public:
    static constexpr auto kTypeName = L"BrimvaleReports.Table";
};

}  // namespace

extern const com::ClassDefinition kTableClass = com::Define<CLyTable>();

}  // namespace tarnel
