/*
 * Defines a persistent link between two tables, made of two aliases, a join type and two lists of
 * field names. The data record holds the values and their defaults, and the member table ties each
 * one to its name and its accessors. Plain values go through Get and Put, while the lists are
 * objects of their own and go through GetOrCreate.
 */
#include "objectmodels/lib/persistent.h"

namespace tarnel {
namespace {

struct CLyTableLinkData : DataRecord {
    Bstr sourceTableAlias;
    Bstr targetTableAlias;
    // A link that nobody has configured is already an equal join, whereas its aliases are null and
    // its lists absent.
    ZtTableJoinTypeEnum joinType = ztTableJoinTypeEqualJoin;
    ComPtr<IKPLStrings> sourceFieldNames;
    ComPtr<IKPLStrings> targetFieldNames;
};

/// Links two tables by names alone: their aliases, and the fields on each side. Nothing checks that these exist.
class CLyTableLink : public Persistent<CLyTableLink, IKPLTableLink, CLyTableLinkData> {
public:
    static constexpr auto kTypeName = L"BrimvaleReports.TableLink";

    // Both aliases are given IgnoringCase, the same comparison that the collection of links uses
    // in its Find. The two have to stay in step, or links that count as equal could be told apart
    // by a search.
    static MemberTable Members() {
        using Data = CLyTableLinkData;
        using I = IKPLTableLink;
        return {
            Text(L"SourceTableAlias", &Data::sourceTableAlias, &I::get_SourceTableAlias, &I::put_SourceTableAlias,
                 IgnoringCase),
            Text(L"TargetTableAlias", &Data::targetTableAlias, &I::get_TargetTableAlias, &I::put_TargetTableAlias,
                 IgnoringCase),
            Tagged(L"JoinType", &Data::joinType, &I::get_JoinType, &I::put_JoinType, kTableJoinTypeTags),
            Child(L"SourceFieldNames", &Data::sourceFieldNames, &I::get_SourceFieldNames, &I::put_SourceFieldNames),
            Child(L"TargetFieldNames", &Data::targetFieldNames, &I::get_TargetFieldNames, &I::put_TargetFieldNames),
        };
    }

    STDMETHODIMP get_SourceTableAlias(BSTR* value) override { return Get(sourceTableAlias, value); }
    STDMETHODIMP put_SourceTableAlias(BSTR value) override { return Put(sourceTableAlias, value); }
    STDMETHODIMP get_TargetTableAlias(BSTR* value) override { return Get(targetTableAlias, value); }
    STDMETHODIMP put_TargetTableAlias(BSTR value) override { return Put(targetTableAlias, value); }
    STDMETHODIMP get_JoinType(ZtTableJoinTypeEnum* value) override { return Get(joinType, value); }
    STDMETHODIMP put_JoinType(ZtTableJoinTypeEnum value) override { return Put(joinType, value); }
    // The two lists are separate objects, and changing one leaves the other as it is. A caller
    // that adds a pair of fields has to touch both.
    STDMETHODIMP get_SourceFieldNames(IKPLStrings** value) override {
        return GetOrCreate(sourceFieldNames, CLSID_Strings, value);
    }
    STDMETHODIMP put_SourceFieldNames(IKPLStrings* value) override { return Put(sourceFieldNames, value); }
    STDMETHODIMP get_TargetFieldNames(IKPLStrings** value) override {
        return GetOrCreate(targetFieldNames, CLSID_Strings, value);
    }
    STDMETHODIMP put_TargetFieldNames(IKPLStrings* value) override { return Put(targetFieldNames, value); }
};

}  // namespace

extern const com::ClassDefinition kTableLinkClass = com::Define<CLyTableLink>();

}  // namespace tarnel
