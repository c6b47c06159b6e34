/*
 * Defines a persistent collection of directory items and its COM class definition. The shared base
 * does the work, given a type name, matching by value and an item name.
 */
#include "objectmodels/lib/collection.h"

namespace tarnel {
namespace {

class CLyDirectoryItems : public PersistentCollection<CLyDirectoryItems, IKPLDirectoryItems> {
public:
    static constexpr auto kTypeName = L"BrimvaleReports.DirectoryItems";
    static constexpr Matching kMatching{Match::byValue, S_FALSE};

    static MemberTable Members() { return {Items(L"Item")}; }
};

}  // namespace

extern const com::ClassDefinition kDirectoryItemsClass = com::Define<CLyDirectoryItems>();

}  // namespace tarnel
