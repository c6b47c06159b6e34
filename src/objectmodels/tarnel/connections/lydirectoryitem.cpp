/*
 * Defines the COM class for a directory item; the implementation template carries the behaviour,
 * and only the type name is set here.
 */
#include "objectmodels/tarnel/connections/ilydirectoryitemimpl.h"

namespace tarnel {
namespace {

class CLyDirectoryItem : public IKPLDirectoryItemImpl<CLyDirectoryItem, IKPLDirectoryItem> {
public:
    static constexpr auto kTypeName = L"BrimvaleReports.DirectoryItem";
};

}  // namespace

extern const com::ClassDefinition kDirectoryItemClass = com::Define<CLyDirectoryItem>();

}  // namespace tarnel
