/*
 * Holds a report's field collections, groups, sorts and filters in one record and exposes them
 * over COM. The member table ties a name to a record field and its accessors, and most getters
 * create their part when it is first read. The summary fields differ: they are a cached view
 * derived from resultFields, with no setter. That view must go before resultFields is created,
 * replaced or loaded, or callers would go on reading a collection that is no longer the current
 * one.
 */
#include "objectmodels/lib/persistent.h"
#include "objectmodels/tarnel/document/kplfieldsinresultfields.h"

namespace tarnel {
namespace {

struct CLyDataDefinitionData : DataRecord {
    ComPtr<IKPLFields> resultFields;
    ComPtr<IKPLGroups> groups;
    ComPtr<IKPLSorts> sorts;
    ComPtr<IKPLFields> formulaFields;
    ComPtr<IKPLFields> parameterFields;
    ComPtr<IKPLFilter> recordFilter;
    ComPtr<IKPLFilter> groupFilter;
    ComPtr<IKPLFields> runningTotalFields;
    ComPtr<IKPLFields> summaryFields;  ///< A view of resultFields, so it goes whenever that is replaced.

    // Releases only this object's reference. A caller that already holds the old view keeps it,
    // and it still follows the collection it was made over.
    void DropSummaryView() { summaryFields = nullptr; }
};

/// What a report asks of its data. The members are independent here: only a document's deep copy ties them together.
class CLyDataDefinition : public Persistent<CLyDataDefinition, IKPLDataDefinition, CLyDataDefinitionData> {
public:
    static constexpr auto kTypeName = L"BrimvaleReports.DataDefinition";
    static constexpr bool kSharesObjects = true;

    using InterfaceMap = InterfacesWithMarshalerLast;

    // SummaryFields has no row because its content is already in ResultFields. The hook on the
    // ResultFields row does for loading what the two accessors do for reading and putting.
    static MemberTable Members() {
        using Data = CLyDataDefinitionData;
        using I = IKPLDataDefinition;
        return {
            Child(L"ResultFields", &Data::resultFields, &I::get_ResultFields, &I::put_ResultFields)
                .BeforeLoad(&Data::DropSummaryView),
            Child(L"Groups", &Data::groups, &I::get_Groups, &I::put_Groups),
            Child(L"Sorts", &Data::sorts, &I::get_Sorts, &I::put_Sorts),
            Child(L"FormulaFields", &Data::formulaFields, &I::get_FormulaFields, &I::put_FormulaFields),
            Child(L"ParameterFields", &Data::parameterFields, &I::get_ParameterFields, &I::put_ParameterFields),
            Child(L"RecordFilter", &Data::recordFilter, &I::get_RecordFilter, &I::put_RecordFilter),
            Child(L"GroupFilter", &Data::groupFilter, &I::get_GroupFilter, &I::put_GroupFilter),
            Child(L"RunningTotalFields", &Data::runningTotalFields, &I::get_RunningTotalFields,
                  &I::put_RunningTotalFields),
        };
    }

    // On a new object, get_SummaryFields caches an empty view over null. The first call here then
    // drops that view and creates the collection, so the next get_SummaryFields builds one that
    // follows it. Once resultFields is set, the view is left alone.
    STDMETHODIMP get_ResultFields(IKPLFields** value) override {
        // A view made before there was a collection has none to follow.
        if (!resultFields) DropSummaryView();
        return GetOrCreate(resultFields, CLSID_Fields, value);
    }
    STDMETHODIMP put_ResultFields(IKPLFields* value) override {
        // The comparison has to come before Put, which overwrites the old pointer. Putting back
        // the same collection keeps the view, since it still follows the right object.
        if (value != resultFields.Get()) DropSummaryView();
        return Put(resultFields, value);
    }
    STDMETHODIMP get_Groups(IKPLGroups** value) override { return GetOrCreate(groups, CLSID_Groups, value); }
    STDMETHODIMP put_Groups(IKPLGroups* value) override { return Put(groups, value); }
    STDMETHODIMP get_Sorts(IKPLSorts** value) override { return GetOrCreate(sorts, CLSID_Sorts, value); }
    STDMETHODIMP put_Sorts(IKPLSorts* value) override { return Put(sorts, value); }
    STDMETHODIMP get_FormulaFields(IKPLFields** value) override {
        return GetOrCreate(formulaFields, CLSID_Fields, value);
    }
    STDMETHODIMP put_FormulaFields(IKPLFields* value) override { return Put(formulaFields, value); }
    STDMETHODIMP get_ParameterFields(IKPLFields** value) override {
        return GetOrCreate(parameterFields, CLSID_Fields, value);
    }
    STDMETHODIMP put_ParameterFields(IKPLFields* value) override { return Put(parameterFields, value); }
    STDMETHODIMP get_RecordFilter(IKPLFilter** value) override {
        return GetOrCreate(recordFilter, CLSID_Filter, value);
    }
    STDMETHODIMP put_RecordFilter(IKPLFilter* value) override { return Put(recordFilter, value); }
    STDMETHODIMP get_GroupFilter(IKPLFilter** value) override { return GetOrCreate(groupFilter, CLSID_Filter, value); }
    STDMETHODIMP put_GroupFilter(IKPLFilter* value) override { return Put(groupFilter, value); }
    STDMETHODIMP get_RunningTotalFields(IKPLFields** value) override {
        return GetOrCreate(runningTotalFields, CLSID_Fields, value);
    }
    STDMETHODIMP put_RunningTotalFields(IKPLFields* value) override { return Put(runningTotalFields, value); }

    /// Reading the view makes no result fields: a save would write them, and a shallow copy share them.
    STDMETHODIMP get_SummaryFields(IKPLFields** value) override {
        return Guard([&] {
            // The view is cached even when resultFields is null, so repeated reads give the same
            // one until something drops it.
            if (!summaryFields) summaryFields = CreateSummaryView(resultFields);
            return Get(summaryFields, value);
        });
    }
};

}  // namespace

// A const at namespace scope is visible only in its own source file unless it is declared extern.
extern const com::ClassDefinition kDataDefinitionClass = com::Define<CLyDataDefinition>();

}  // namespace tarnel
