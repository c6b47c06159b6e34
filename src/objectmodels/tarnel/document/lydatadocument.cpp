#include "objectmodels/lib/ikpldatadocumentimpl.h"

namespace tarnel {
namespace {

/// The root of a report's data side.
class CLyDataDocument : public IKPLDataDocumentImpl<CLyDataDocument> {
public:
    static constexpr auto kTypeName = L"BrimvaleReports.DataDocument";

    using InterfaceMap = InterfacesOpeningWith<IKPLDataDocument, IKPLDocument>;
};

}  // namespace

extern const com::ClassDefinition kDataDocumentClass = com::Define<CLyDataDocument>();

}  // namespace tarnel
