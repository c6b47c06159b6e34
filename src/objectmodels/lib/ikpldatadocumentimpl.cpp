#include "objectmodels/lib/ikpldatadocumentimpl.h"

#include "uvel_util/lib/field_rebinding.h"

namespace tarnel {
namespace {

/// Fills the new `target`. A reference finds only what an earlier step has copied, so the order of the steps matters.
void CopyDataDefinitionResolved(IKPLDataDefinition& source, IKPLDataDefinition& target, IKPLDatabase* sourceDatabase,
                                IKPLDatabase& targetDatabase) {
    using namespace FieldUtil;
    using I = IKPLDataDefinition;
    CFieldMapContext context(source, target, sourceDatabase, targetDatabase);
    const auto clone = [&](auto get) { Check(Fetch(source, get)->CopyTo(Fetch(target, get).Get(), VARIANT_TRUE)); };
    const auto rebuild = [&](auto get, auto& rebind) {
        CopyCollectionResolved(*Fetch(source, get), *Fetch(target, get), context, rebind);
    };

    clone(&I::get_FormulaFields);
    // Running totals both use and are used by what follows: they are cloned now and re-bound afterwards.
    clone(&I::get_RunningTotalFields);
    rebuild(&I::get_ParameterFields, RebindParameterField);
    rebuild(&I::get_Groups, RebindGroup);
    rebuild(&I::get_ResultFields, RebindField);
    rebuild(&I::get_Sorts, RebindSort);
    RebindRunningTotalFields(*Fetch(source, &I::get_RunningTotalFields), *Fetch(target, &I::get_RunningTotalFields),
                             context);
    for (const auto getFilter : {&I::get_RecordFilter, &I::get_GroupFilter}) {
        CopyFilterResolved(*Fetch(source, getFilter), *Fetch(target, getFilter), context);
    }
}

}  // namespace

void IKPLDataDocumentImplProperties::CopyDataDefinition(IKPLDataDocument& target, bool deep) const {
    ComPtr<IKPLDataDefinition> copy = dataDefinition;
    if (deep && dataDefinition) {
        copy = CreateObject<IKPLDataDefinition>(CLSID_DataDefinition);
        CopyDataDefinitionResolved(*dataDefinition, *copy, database.Get(),
                                   *Fetch(target, &IKPLDataDocument::get_Database));
    }
    Check(target.put_DataDefinition(copy.Get()));
}

}  // namespace tarnel
