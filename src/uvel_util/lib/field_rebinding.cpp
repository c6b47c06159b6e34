#include "uvel_util/lib/field_rebinding.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <span>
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

std::wstring Folded(const Bstr& name) {
    std::wstring folded(name.View());
    std::ranges::transform(folded, folded.begin(), LyBstr::FoldCase);
    return folded;
}

/// The formula form of `field` in folded case; none when it cannot be made, as for a summary that has no field to name.
/// That failure is no failure of the copy, so its error object is dropped.
std::optional<std::wstring> FoldedFormulaFormOf(IKPLField& field) {
    Bstr name;
    const HRESULT result = field.get_FormulaForm(name.Put());
    if (FAILED(result)) SetErrorInfo(0, nullptr);
    if (FAILED(result) || name.IsNull()) return std::nullopt;
    return Folded(name);
}

/// The first of `fields` whose formula form is that of `field`, ignoring case; null for none.
ComPtr<IKPLField> FirstOfFormulaForm(IKPLFields& fields, IKPLField& field) {
    const long index = Fetch(fields, &IKPLFields::Find, Fetch(field, &IKPLField::get_FormulaForm).Get(),
                             ztFieldDisplayNameFormula, hxLocaleNeutral);
    return index < 0 ? nullptr : Fetch(fields, &IKPLFields::get_Item, index);
}

/// The fields that `get` gives of `source`, and their copies in `target`.
std::vector<NamesakeCopies::Shelf> ShelvesOf(IKPLDataDefinition& source, IKPLDataDefinition& target,
                                             HRESULT (STDMETHODCALLTYPE IKPLDataDefinition::*get)(IKPLFields**)) {
    return {{Fetch(source, get), Fetch(target, get)}};
}

/// The columns of each table of `source`, and those of the same table of `copiedTables`, its copy. A table makes its
/// tables and columns when they are first read, so the source is read only where its copy has some: reading what the
/// source has not made would change how it saves.
std::vector<NamesakeCopies::Shelf> ColumnShelvesOf(const ComPtr<IKPLDatabase>& source, IKPLTables& copiedTables) {
    std::vector<NamesakeCopies::Shelf> shelves;
    const auto copies = ItemsOf(&copiedTables);
    if (!source || copies.empty()) return shelves;
    const auto sourceTables = ItemsOf(Fetch(source, &IKPLDatabase::get_Tables));
    for (size_t index = 0; index < std::min(sourceTables.size(), copies.size()); ++index) {
        if (!sourceTables[index] || !copies[index]) continue;
        auto copiedColumns = Fetch(copies[index], &IKPLTable::get_DataFields);
        if (Fetch(copiedColumns, &IKPLFields::get_Count) == 0) continue;
        shelves.push_back({Fetch(sourceTables[index], &IKPLTable::get_DataFields), std::move(copiedColumns)});
    }
    return shelves;
}

std::vector<Placed<IKPLGroup>> PlacedGroupsOf(IKPLDataDefinition& definition) {
    std::vector<Placed<IKPLGroup>> groups;
    long position = 0;
    for (ComPtr<IKPLGroup>& group : ItemsOf(Fetch(definition, &IKPLDataDefinition::get_Groups))) {
        if (group) groups.push_back({position, std::move(group)});
        ++position;
    }
    return groups;
}

/// The object's identity, for as long as it lives; null for a broken one.
IUnknown* IdentityOf(IKPLField& field) {
    return QueryAs<IUnknown>(&field).Get();
}

template <class Item>
bool AreMutuallyEqual(Item& a, Item& b) {
    return Fetch(a, &Item::Equals, &b) && Fetch(b, &Item::Equals, &a);
}

/// The position of `object` itself among `sources`; -1 for none.
template <class Item>
long PositionOfItself(const std::vector<Placed<Item>>& sources, Item& object) {
    const auto found = std::ranges::find_if(
        sources, [&](const Placed<Item>& source) { return IsSameObject(&object, source.item.Get()); });
    return found == sources.end() ? -1 : found->position;
}

/// The position of `object` itself among `sources`, else that of the first one equal to it both ways; -1 for none.
/// Equality alone could pick a neighbour: plain group options find any options equal.
template <class Item>
long PositionAmong(const std::vector<Placed<Item>>& sources, Item& object) {
    if (const long position = PositionOfItself(sources, object); position >= 0) return position;
    const auto found = std::ranges::find_if(
        sources, [&](const Placed<Item>& source) { return AreMutuallyEqual(object, *source.item); });
    return found == sources.end() ? -1 : found->position;
}

/// The item that `copies` holds at `position`, or null when it holds none there yet.
template <class Collection>
auto CopyAt(const ComPtr<Collection>& copies, long position) {
    decltype(Fetch(copies, &Collection::get_Item, 0)) copy;
    if (position >= 0 && position < Fetch(copies, &Collection::get_Count)) {
        copy = Fetch(copies, &Collection::get_Item, position);
    }
    return copy;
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

NamesakeCopies::NamesakeCopies(std::vector<Shelf> shelves, ZtFieldKindEnum kind)
    : shelves_(std::move(shelves)), kind_(kind) {}

ComPtr<IKPLField> NamesakeCopies::Find(IKPLField& field) {
    if (!read_) ReadSources();
    const long position = PositionOfItself(field);
    return CopyAt(position >= 0 ? position : PositionOfEqualNamesake(field));
}

void NamesakeCopies::ReadSources() {
    long position = 0;
    for (const Shelf& shelf : shelves_) {
        firstPositions_.push_back(position);
        for (ComPtr<IKPLField>& field : ItemsOf(shelf.sources)) {
            if (field && Fetch(field, &IKPLField::get_Kind) == kind_) sources_.push_back({position, std::move(field)});
            ++position;
        }
    }
    identities_.reserve(sources_.size());
    for (const Placed<IKPLField>& source : sources_) {
        identities_.push_back({IdentityOf(*source.item), source.position});
    }
    // A collection may hold an object twice: the first place is its own.
    std::ranges::stable_sort(identities_, std::less<>(), &Identity::object);
    read_ = true;
}

long NamesakeCopies::PositionOfItself(IKPLField& field) const {
    IUnknown* const object = IdentityOf(field);
    const auto found = std::ranges::lower_bound(identities_, object, std::less<>(), &Identity::object);
    return object && found != identities_.end() && found->object == object ? found->position : -1;
}

long NamesakeCopies::PositionOfEqualNamesake(IKPLField& field) {
    if (!namesRead_) ReadNames();
    const std::optional<std::wstring> name = FoldedFormulaFormOf(field);
    if (!name) return -1;
    const auto [first, last] =
        std::ranges::equal_range(sortedNames_, std::wstring_view(*name), {}, [&](Name sorted) { return View(sorted); });
    const auto namesakes = std::span(named_).subspan(first - sortedNames_.begin(), last - first);
    const auto found = std::ranges::find_if(
        namesakes, [&](const Placed<IKPLField>& source) { return AreMutuallyEqual(field, *source.item); });
    return found == namesakes.end() ? -1 : found->position;
}

void NamesakeCopies::ReadNames() {
    struct Named {
        Name name;
        const Placed<IKPLField>* source;
    };
    std::vector<Named> sources;
    for (const Placed<IKPLField>& source : sources_) {
        if (const std::optional<std::wstring> name = FoldedFormulaFormOf(*source.item)) {
            sources.push_back({{names_.size(), name->size()}, &source});
            names_.append(*name);
        }
    }
    std::ranges::stable_sort(sources, {}, [&](const Named& source) { return View(source.name); });
    for (const Named& source : sources) {
        sortedNames_.push_back(source.name);
        named_.push_back(*source.source);
    }
    namesRead_ = true;
}

std::wstring_view NamesakeCopies::View(Name name) const noexcept {
    return std::wstring_view(names_).substr(name.offset, name.length);
}

ComPtr<IKPLField> NamesakeCopies::CopyAt(long position) const {
    if (position < 0) return nullptr;
    const auto shelf = std::ranges::upper_bound(firstPositions_, position) - firstPositions_.begin() - 1;
    return FieldUtil::CopyAt(shelves_[shelf].copies, position - firstPositions_[shelf]);
}

CFieldMapContext::CFieldMapContext(IKPLDataDefinition& source, IKPLDataDefinition& target, IKPLDatabase* sourceDatabase,
                                   IKPLDatabase& targetDatabase)
    : sourceDatabase_(sourceDatabase),
      tables_(Fetch(targetDatabase, &IKPLDatabase::get_Tables)),
      formulaFields_(ShelvesOf(source, target, &IKPLDataDefinition::get_FormulaFields), ztFieldKindFormulaField),
      parameterFields_(ShelvesOf(source, target, &IKPLDataDefinition::get_ParameterFields), ztFieldKindParameterField),
      groups_(Fetch(target, &IKPLDataDefinition::get_Groups)),
      sourceGroups_(PlacedGroupsOf(source)),
      summaries_(ShelvesOf(source, target, &IKPLDataDefinition::get_ResultFields), ztFieldKindSummaryField),
      runningTotals_(ShelvesOf(source, target, &IKPLDataDefinition::get_RunningTotalFields),
                     ztFieldKindRunningTotalField) {}

ComPtr<IKPLField> CFieldMapContext::FindEquivalentField(IKPLField* field) {
    if (!field) return nullptr;
    switch (Fetch(field, &IKPLField::get_Kind)) {
    case ztFieldKindDBField: return FindDatabaseField(*field);
    case ztFieldKindFormulaField: return FindHeldOrNamed(formulaFields_, *field);
    case ztFieldKindParameterField: return FindHeldOrNamed(parameterFields_, *field);
    case ztFieldKindRunningTotalField: return FindHeldOrNamed(runningTotals_, *field);
    case ztFieldKindSummaryField:
        if (auto resultField = summaries_.Find(*field)) return resultField;
        return RebindSummaryField(*field, *this);
    default: return DeepClone(*field);
    }
}

ComPtr<IKPLField> CFieldMapContext::FindHeldOrNamed(NamesakeCopies& copies, IKPLField& field) {
    if (auto copy = copies.Find(field)) return copy;
    return Found(FirstOfFormulaForm(*copies.Copies(), field));
}

ComPtr<IKPLField> CFieldMapContext::FindDatabaseField(IKPLField& field) {
    const auto column = Require<IKPLDBField>(&field);  // A field of this kind that is no column is refused.
    if (!columns_) columns_.emplace(ColumnShelvesOf(sourceDatabase_, *tables_), ztFieldKindDBField);
    if (auto copy = columns_->Find(field)) return copy;

    // A column that the source does not hold: the first of its name in the first table of its alias.
    const long table = Fetch(tables_, &IKPLTables::FindByAlias, Fetch(column, &IKPLDBField::get_TableAlias).Get());
    if (table < 0) LyError::ThrowError(TYPE_E_ELEMENTNOTFOUND);
    const auto columns = Fetch(Fetch(tables_, &IKPLTables::get_Item, table), &IKPLTable::get_DataFields);
    return Found(FirstOfFormulaForm(*columns, field));
}

ComPtr<IKPLGroup> CFieldMapContext::FindEquivalentGroup(IKPLGroup* group) {
    if (!group) return nullptr;
    if (auto copy = FindCopyOfSourceGroup(*group)) return copy;

    const long index = Fetch(groups_, &IKPLGroups::FindIndexOf, group);
    if (index < 0) LyError::ThrowError(TYPE_E_ELEMENTNOTFOUND);
    return Fetch(groups_, &IKPLGroups::get_Item, index);
}

ComPtr<IKPLGroup> CFieldMapContext::FindCopyOfSourceGroup(IKPLGroup& group) const {
    return CopyAt(groups_, PositionAmong(sourceGroups_, group));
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
