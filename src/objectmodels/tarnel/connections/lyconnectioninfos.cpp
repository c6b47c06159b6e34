/*
 * Defines a persistent collection of connection infos and its COM class definition. The shared
 * base supplies the behaviour; the class sets the type name, matching by value and the item name.
 */
#include "objectmodels/lib/collection.h"

namespace tarnel {
namespace {

class CLyConnectionInfos : public PersistentCollection<CLyConnectionInfos, IKPLConnectionInfos> {
public:
    static constexpr auto kTypeName = L"BrimvaleReports.ConnectionInfos";
    static constexpr Matching kMatching{Match::byValue, S_FALSE};

    static MemberTable Members() { return {Items(L"ConnectionInfo")}; }
};

}  // namespace

extern const com::ClassDefinition kConnectionInfosClass = com::Define<CLyConnectionInfos>();

}  // namespace tarnel
