#include "uvel_util/lib/field_rebinding.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/com/bstr.h"
#include "uvel_util/xplatlib/cloneable_util.h"
#include "uvel_util/xplatlib/depth_guard.h"
#include "uvel_util/xplatlib/lybstr_x.h"

namespace tarnel::FieldUtil {
namespace {

template <class Interface>
ComPtr<Interface> DeepClone(Interface& object) {
    return CloneableUtil::CopyOf<Interface>(&object);
}

template <class Interface>
ComPtr<Interface> Found(ComPtr<Interface> object) {
    if (!object) LyError::ThrowError(TYPE_E_ELEMENTNOTFOUND);
    return object;
}

/// The name by which `field` is looked for; E_POINTER when it has none.
Bstr FormulaFormOf(IKPLField& field) {
    Bstr name = Fetch(field, &IKPLField::get_FormulaForm);
    if (name.IsNull()) LyError::ThrowError(E_POINTER);
    return name;
}

Bstr FormulaNameOf(IKPLField& field) {
    return Fetch(field, &IKPLField::get_DisplayName, ztFieldDisplayNameFormula, hxLocaleNeutral);
}

std::wstring Folded(std::wstring_view text) {
    std::wstring folded(text);
    std::ranges::transform(folded, folded.begin(), LyBstr::FoldCase);
    return folded;
}

/// Enters the items of `collection` that are not null in `found`, and their positions in `positions`.
template <class Collection, class Item>
void EnterItems(const ComPtr<Collection>& collection, FirstEqual<Item>& found, std::vector<long>& positions) {
    const auto items = ItemsOf(collection);
    found.Reserve(items.size());
    for (std::size_t position = 0; position < items.size(); ++position) {
        if (!items[position]) continue;
        found.Enter(items[position]);
        positions.push_back(static_cast<long>(position));
    }
}

/// Points one field reference of `copy` at the equivalent of the field that `source` refers to. A null reference is
/// null in the copy already and is left alone: setting it is not always without effect, as a summary derives its type.
template <class Owner>
void RebindReference(Owner& source, Owner& copy, HRESULT (Owner::*getter)(IKPLField**),
                     HRESULT (Owner::*setter)(IKPLField*), CFieldMapContext& context) {
    if (const ComPtr<IKPLField> field = Fetch(source, getter)) {
        Check((copy.*setter)(context.FindEquivalentField(field.Get()).Get()));
    }
}

ComPtr<IKPLField> RebindSummaryField(IKPLField& field, CFieldMapContext& context) {
    using I = IKPLSummaryField;
    const DepthGuard depth;
    ComPtr<IKPLField> clone = DeepClone(field);
    const auto source = Require<I>(&field);
    const auto copy = Require<I>(clone.Get());
    RebindReference(*source, *copy, &I::get_SummarizedField, &I::put_SummarizedField, context);
    Check(copy->put_SecondGroup(context.FindEquivalentGroup(Fetch(source, &I::get_SecondGroup).Get()).Get()));
    Check(copy->put_Group(context.FindEquivalentGroup(Fetch(source, &I::get_Group).Get()).Get()));
    return clone;
}

void RebindRunningTotalField(IKPLRunningTotalField& source, IKPLRunningTotalField& copy, CFieldMapContext& context) {
    using I = IKPLRunningTotalField;
    RebindReference(source, copy, &I::get_SummarizedField, &I::put_SummarizedField, context);
    RebindReference(source, copy, &I::get_SecondarySummarizedField, &I::put_SecondarySummarizedField, context);

    // A running total over a field that finds it equal, as a peer's field may, now depends on itself. A trial clone
    // finds that out, and the cycle is cut so that the abandoned copy can be released.
    ComPtr<IKPLField> trial;
    const HRESULT result = copy.Clone(VARIANT_TRUE, trial.Put());
    if (SUCCEEDED(result)) return;
    copy.put_SummarizedField(nullptr);
    copy.put_SecondarySummarizedField(nullptr);
    Check(result);
}

/// Replaces the items of one collection of `copy` with re-bound copies of the items that `source` has there.
template <class Owner, class Collection, class Item>
void RebindItems(Owner& source, Owner& copy, HRESULT (Owner::*getter)(Collection**),
                 ComPtr<Item> (&rebind)(Item&, CFieldMapContext&), CFieldMapContext& context) {
    const auto sourceItems = Fetch(source, getter);
    const auto copiedItems = Fetch(copy, getter);
    Check(copiedItems->RemoveAll());
    CopyCollectionResolved(*sourceItems, *copiedItems, context, rebind);
}

}  // namespace

FieldCopies::FieldCopies(ComPtr<IKPLFields> sources, ComPtr<IKPLFields> copies)
    : sources_(std::move(sources)), copies_(std::move(copies)) {}

std::optional<ComPtr<IKPLField>> FieldCopies::Find(IKPLField& field) {
    if (!read_) ReadSources();
    const long entry = found_.Find(field);
    if (entry < 0) return std::nullopt;
    return copies_.At(positions_[entry]);
}

ComPtr<IKPLField> FieldCopies::FindByName(IKPLField& field) {
    if (!names_) names_.emplace(copies_.Copies(), FormulaNameOf);
    return names_->Find(FormulaFormOf(field).View());
}

void FieldCopies::ReadSources() {
    EnterItems(sources_, found_, positions_);
    read_ = true;
}

ColumnCopies::ColumnCopies(ComPtr<IKPLDatabase> source, ComPtr<IKPLTables> copiedTables)
    : source_(std::move(source)), copiedTables_(std::move(copiedTables)) {}

ComPtr<IKPLField> ColumnCopies::Find(IKPLField& field, IKPLDBField& column) {
    if (!read_) ReadTables();
    Alias* alias = AliasOf(Fetch(column, &IKPLDBField::get_TableAlias));
    if (auto held = FindHeld(field, alias)) return *held;
    if (!alias) return nullptr;

    if (!alias->names) {
        alias->names.emplace(Fetch(tableCopies_[alias->tables.front()], &IKPLTable::get_DataFields), FormulaNameOf);
    }
    return alias->names->Find(FormulaFormOf(field).View());
}

/// The column itself before any that it equals, each first among the tables of its alias, which hold it but for a
/// table renamed or without an alias.
std::optional<ComPtr<IKPLField>> ColumnCopies::FindHeld(IKPLField& field, Alias* alias) {
    if (alias) {
        Read(alias->columns, alias->tables);
        if (auto copy = alias->columns.CopyOf(alias->columns.found.FindByPointer(field))) return copy;
    }
    if (auto copy = FindByIdentity(field)) return copy;
    if (alias) {
        if (auto copy = alias->columns.CopyOf(alias->columns.found.FindEqual(field))) return copy;
    }
    Read(all_, pairedTables_);
    return all_.CopyOf(all_.found.FindEqual(field));
}

std::optional<ComPtr<IKPLField>> ColumnCopies::FindByIdentity(IKPLField& field) {
    if (!identitiesRead_) ReadIdentities();
    const IUnknown* identity = QueryAs<IUnknown>(&field).Get();
    const long entry = identity ? identities_.First(std::bit_cast<std::uintptr_t>(identity)) : -1;
    if (entry < 0) return std::nullopt;
    return identityCopies_[entry];
}

void ColumnCopies::ReadIdentities() {
    identitiesRead_ = true;
    for (const std::size_t table : pairedTables_) {
        const auto copies = ItemsOf(Fetch(tableCopies_[table], &IKPLTable::get_DataFields));
        if (copies.empty()) continue;
        const auto sources = ItemsOf(Fetch(sourceTables_[table], &IKPLTable::get_DataFields));
        for (std::size_t position = 0; position < sources.size(); ++position) {
            const auto identity = QueryAs<IUnknown>(sources[position]);
            if (!identity) continue;
            // An object held twice is found in its first place.
            const auto entry = static_cast<long>(identityCopies_.size());
            identities_.Enter(std::bit_cast<std::uintptr_t>(identity.Get()), entry, true);
            identityCopies_.push_back(position < copies.size() ? copies[position] : nullptr);
        }
    }
}

std::optional<ComPtr<IKPLField>> ColumnCopies::Columns::CopyOf(long entry) const {
    if (entry < 0) return std::nullopt;
    return copies[entry];
}

/// A table makes its tables and columns when they are first read, so the source's are read only where its copy has
/// some: reading what the source has not made would change how it saves.
void ColumnCopies::ReadTables() {
    read_ = true;
    tableCopies_ = ItemsOf(copiedTables_);
    if (!source_ || tableCopies_.empty()) return;
    sourceTables_ = ItemsOf(Fetch(source_, &IKPLDatabase::get_Tables));
    tableCopies_.resize(std::min(tableCopies_.size(), sourceTables_.size()));
    for (std::size_t table = 0; table < tableCopies_.size(); ++table) {
        if (!tableCopies_[table] || !sourceTables_[table]) continue;
        pairedTables_.push_back(table);
        // As the tables' own search by alias, a table without one is never reached by its alias.
        const Bstr alias = Fetch(tableCopies_[table], &IKPLTable::get_Alias);
        if (alias.IsNull()) continue;
        std::wstring folded = Folded(alias.View());
        const auto [entered, isNew] = aliasIndex_.try_emplace(folded, aliases_.size());
        if (isNew) aliases_.emplace_back().folded = std::move(folded);
        aliases_[entered->second].tables.push_back(table);
    }
}

ColumnCopies::Alias* ColumnCopies::AliasOf(const Bstr& alias) {
    if (alias.IsNull()) return nullptr;
    const auto isLast = [&] { return std::ranges::equal(last_->folded, alias.View(), {}, {}, LyBstr::FoldCase); };
    if (last_ && isLast()) return last_;
    const auto found = aliasIndex_.find(Folded(alias.View()));
    if (found == aliasIndex_.end()) return nullptr;
    last_ = &aliases_[found->second];
    return last_;
}

void ColumnCopies::Read(Columns& columns, const std::vector<std::size_t>& tables) {
    if (columns.read) return;
    columns.read = true;
    for (const std::size_t table : tables) {
        const auto copies = ItemsOf(Fetch(tableCopies_[table], &IKPLTable::get_DataFields));
        if (copies.empty()) continue;
        const auto sources = ItemsOf(Fetch(sourceTables_[table], &IKPLTable::get_DataFields));
        columns.found.Reserve(columns.found.Size() + sources.size());
        for (std::size_t position = 0; position < sources.size(); ++position) {
            if (!sources[position]) continue;
            columns.found.Enter(sources[position]);
            columns.copies.push_back(position < copies.size() ? copies[position] : nullptr);
        }
    }
}

GroupCopies::GroupCopies(const ComPtr<IKPLGroups>& sources, ComPtr<IKPLGroups> copies) : copies_(std::move(copies)) {
    EnterItems(sources, found_, positions_);
}

ComPtr<IKPLGroup> GroupCopies::Find(IKPLGroup& group) {
    if (const long entry = found_.Find(group); entry >= 0) {
        if (auto copy = copies_.At(positions_[entry])) return copy;
    }
    // A group that the source does not hold, or whose copy is not made yet: the first copy that it finds equal.
    for (const std::size_t count = copies_.Count(); copiesEntered_ < count; ++copiesEntered_) {
        if (auto copy = copies_.At(static_cast<long>(copiesEntered_))) copiesFound_.Enter(std::move(copy));
    }
    const long entry = copiesFound_.Find(group);
    return entry < 0 ? nullptr : copiesFound_.At(entry);
}

CFieldMapContext::CFieldMapContext(IKPLDataDefinition& source, IKPLDataDefinition& target, IKPLDatabase* sourceDatabase,
                                   IKPLDatabase& targetDatabase)
    : columns_(sourceDatabase, Fetch(targetDatabase, &IKPLDatabase::get_Tables)),
      formulaFields_(Fetch(source, &IKPLDataDefinition::get_FormulaFields),
                     Fetch(target, &IKPLDataDefinition::get_FormulaFields)),
      parameterFields_(Fetch(source, &IKPLDataDefinition::get_ParameterFields),
                       Fetch(target, &IKPLDataDefinition::get_ParameterFields)),
      groups_(Fetch(source, &IKPLDataDefinition::get_Groups), Fetch(target, &IKPLDataDefinition::get_Groups)),
      summaries_(Fetch(source, &IKPLDataDefinition::get_ResultFields),
                 Fetch(target, &IKPLDataDefinition::get_ResultFields)),
      runningTotals_(Fetch(source, &IKPLDataDefinition::get_RunningTotalFields),
                     Fetch(target, &IKPLDataDefinition::get_RunningTotalFields)) {}

ComPtr<IKPLField> CFieldMapContext::FindEquivalentField(IKPLField* field) {
    if (!field) return nullptr;
    switch (Fetch(field, &IKPLField::get_Kind)) {
    case ztFieldKindDBField:
        // A field of this kind that is no column is refused.
        return Found(columns_.Find(*field, *Require<IKPLDBField>(field)));
    case ztFieldKindFormulaField: return FindHeldOrNamed(formulaFields_, *field);
    case ztFieldKindParameterField: return FindHeldOrNamed(parameterFields_, *field);
    case ztFieldKindRunningTotalField: return FindHeldOrNamed(runningTotals_, *field);
    case ztFieldKindSummaryField:
        if (auto resultField = summaries_.Find(*field); resultField && *resultField) return *resultField;
        return RebindSummaryField(*field, *this);
    default: return DeepClone(*field);
    }
}

/// A held field whose copy is not made yet is not found: a namesake copied before it is another field.
ComPtr<IKPLField> CFieldMapContext::FindHeldOrNamed(FieldCopies& copies, IKPLField& field) {
    if (auto held = copies.Find(field)) return Found(*held);
    return Found(copies.FindByName(field));
}

ComPtr<IKPLGroup> CFieldMapContext::FindEquivalentGroup(IKPLGroup* group) {
    if (!group) return nullptr;
    return Found(groups_.Find(*group));
}

ComPtr<IKPLField> RebindField(IKPLField& field, CFieldMapContext& context) {
    if (Fetch(field, &IKPLField::get_Kind) == ztFieldKindSummaryField) return RebindSummaryField(field, context);
    return context.FindEquivalentField(&field);
}

ComPtr<IKPLField> RebindParameterField(IKPLField& field, CFieldMapContext& context) {
    using I = IKPLParameterField;
    ComPtr<IKPLField> copy = DeepClone(field);
    RebindReference(*Require<I>(&field), *Require<I>(copy.Get()), &I::get_BrowseField, &I::put_BrowseField, context);
    return copy;
}

void RebindRunningTotalFields(IKPLFields& fields, IKPLFields& clones, CFieldMapContext& context) {
    using I = IKPLRunningTotalField;
    long index = 0;
    for (const ComPtr<IKPLField>& field : ItemsOf(&fields)) {
        const auto source = Require<I>(field.Get());
        const auto copy = Require<I>(Fetch(clones, &IKPLFields::get_Item, index++).Get());
        if (source && copy) RebindRunningTotalField(*source, *copy, context);
    }
}

ComPtr<IKPLGroup> RebindGroup(IKPLGroup& group, CFieldMapContext& context) {
    using Specified = IKPLSpecifiedGroupOptions;
    ComPtr<IKPLGroup> copy = DeepClone(group);
    RebindReference(group, *copy, &IKPLGroup::get_ConditionField, &IKPLGroup::put_ConditionField, context);
    const auto options = QueryAs<Specified>(Fetch(group, &IKPLGroup::get_Options));
    const auto copiedOptions = QueryAs<Specified>(Fetch(copy, &IKPLGroup::get_Options));
    if (options && copiedOptions) {
        RebindItems(*options, *copiedOptions, &Specified::get_SpecifiedValueFilters, RebindFilter, context);
    }
    return copy;
}

ComPtr<IKPLSort> RebindSort(IKPLSort& sort, CFieldMapContext& context) {
    // The field is a sort's only object, so a shallow clone shares nothing once that is replaced.
    ComPtr<IKPLSort> copy = Fetch(sort, &IKPLSort::Clone, VARIANT_FALSE);
    RebindReference(sort, *copy, &IKPLSort::get_SortField, &IKPLSort::put_SortField, context);
    return copy;
}

ComPtr<IKPLFilterItem> RebindFilterItem(IKPLFilterItem& item, CFieldMapContext& context) {
    using I = IKPLFieldRangeFilterItem;
    ComPtr<IKPLFilterItem> copy = DeepClone(item);
    if (const auto range = QueryAs<I>(copy)) {
        RebindReference(*Require<I>(&item), *range, &I::get_RangeField, &I::put_RangeField, context);
    }
    return copy;
}

ComPtr<IKPLFilter> RebindFilter(IKPLFilter& filter, CFieldMapContext& context) {
    ComPtr<IKPLFilter> copy = DeepClone(filter);
    RebindItems(filter, *copy, &IKPLFilter::get_FilterItems, RebindFilterItem, context);
    return copy;
}

void CopyFilterResolved(IKPLFilter& source, IKPLFilter& target, CFieldMapContext& context) {
    Check(target.put_Name(Fetch(source, &IKPLFilter::get_Name).Get()));
    Check(target.put_FreeEditingText(Fetch(source, &IKPLFilter::get_FreeEditingText).Get()));
    RebindItems(source, target, &IKPLFilter::get_FilterItems, RebindFilterItem, context);
}

}  // namespace tarnel::FieldUtil
