/*
 * Defines a persistent join between two tables, made of two aliases, a collection of field links,
 * an operator and an enforcement setting. The data record holds the values and their defaults, and
 * the member table ties each one to its name and its accessors. The aliases and enumerations are
 * stored directly, while the field links are a child object with a life of its own.
 */
#include "objectmodels/lib/persistent.h"

namespace tarnel {
namespace {

struct CKPLTableJoinData : DataRecord {
    Bstr sourceTableAlias;
    Bstr targetTableAlias;
    ComPtr<IKPLFieldLinks> fieldLinks;
    // A new join has no usable operator yet. Code that reads one must be ready for this value,
    // since nothing here forces a caller to set another.
    ZtTableJoinOperatorEnum joinOperator = ztTableJoinOperatorUnknownJoin;
    ZtTableJoinEnforcedEnum enforceJoin = ztTableJoinEnforcedNotEnforced;
};

/// Joins two tables, named by their aliases, on field links. Its enumerations' values are bits, but never combined.
class CKPLTableJoin : public Persistent<CKPLTableJoin, IKPLTableJoin, CKPLTableJoinData> {
public:
    static constexpr auto kTypeName = L"BrimvaleReports.TableJoin";

    // Each enumeration comes with its own tag table, because the values of one mean nothing in the
    // other. A new enumerator needs an entry in the matching table too. The aliases are given
    // IgnoringCase, so the case in which a caller writes them is not meant to matter when joins
    // are compared.
    static MemberTable Members() {
        using Data = CKPLTableJoinData;
        using I = IKPLTableJoin;
        return {
            Text(L"SourceTableAlias", &Data::sourceTableAlias, &I::get_SourceTableAlias, &I::put_SourceTableAlias,
                 IgnoringCase),
            Text(L"TargetTableAlias", &Data::targetTableAlias, &I::get_TargetTableAlias, &I::put_TargetTableAlias,
                 IgnoringCase),
            Child(L"FieldLinks", &Data::fieldLinks, &I::get_FieldLinks, &I::put_FieldLinks),
            Tagged(L"JoinOperator", &Data::joinOperator, &I::get_JoinOperator, &I::put_JoinOperator,
                   kTableJoinOperatorTags),
            Tagged(L"EnforceJoin", &Data::enforceJoin, &I::get_EnforceJoin, &I::put_EnforceJoin,
                   kTableJoinEnforcedTags),
        };
    }

    STDMETHODIMP get_SourceTableAlias(BSTR* value) override { return Get(sourceTableAlias, value); }
    STDMETHODIMP put_SourceTableAlias(BSTR value) override { return Put(sourceTableAlias, value); }
    STDMETHODIMP get_TargetTableAlias(BSTR* value) override { return Get(targetTableAlias, value); }
    STDMETHODIMP put_TargetTableAlias(BSTR value) override { return Put(targetTableAlias, value); }
    // Unlike the enumerations, this field has no ready value at first: it is null until a child is
    // put or created, hence the class id.
    STDMETHODIMP get_FieldLinks(IKPLFieldLinks** value) override {
        return GetOrCreate(fieldLinks, CLSID_FieldLinks, value);
    }
    STDMETHODIMP put_FieldLinks(IKPLFieldLinks* value) override { return Put(fieldLinks, value); }
    STDMETHODIMP get_JoinOperator(ZtTableJoinOperatorEnum* value) override { return Get(joinOperator, value); }
    STDMETHODIMP put_JoinOperator(ZtTableJoinOperatorEnum value) override { return Put(joinOperator, value); }
    STDMETHODIMP get_EnforceJoin(ZtTableJoinEnforcedEnum* value) override { return Get(enforceJoin, value); }
    STDMETHODIMP put_EnforceJoin(ZtTableJoinEnforcedEnum value) override { return Put(enforceJoin, value); }
};

}  // namespace

extern const com::ClassDefinition kTableJoinClass = com::Define<CKPLTableJoin>();

}  // namespace tarnel
