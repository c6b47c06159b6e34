// Copying the parts of a data definition so that their references lead into a copied document.
//
// A plain deep clone would give each group, sort, summary and filter item a private clone of the field that it refers
// to. The re-binders here point the copy at the equivalent object of the new database or definition instead.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "platform/com/com_ptr.h"
#include "tarnel.h"
#include "uvel_util/lib/name_index.h"
#include "uvel_util/xplatlib/fetch.h"

namespace tarnel::FieldUtil {

/// An item of a source collection, and its position there.
template <class Item>
struct Placed {
    long position;
    ComPtr<Item> item;
};

/// Tells which field of a copied collection stands for a field of its source. Fields of one kind that share a formula
/// form differ in what the name leaves out (a summary's group options, a running total's summarized field), so a field
/// is bound to the copy at its own place among its namesakes: the place of the field itself, else that of the first
/// namesake equal to it both ways. A field whose formula form cannot be made has no namesakes: only it finds itself.
class NamesakeCopies {
public:
    /// `copies` is filled with copies of the fields of `sources`, position by position. Only fields of `kind` count.
    NamesakeCopies(ComPtr<IKPLFields> sources, ComPtr<IKPLFields> copies, ZtFieldKindEnum kind);

    /// The copy of the source that `field` is or equals; null when there is none, or it is not copied yet.
    ComPtr<IKPLField> Find(IKPLField& field);

private:
    using Sources = std::vector<Placed<IKPLField>>;

    void ReadSources();

    ComPtr<IKPLFields> sources_;
    ComPtr<IKPLFields> copies_;
    ZtFieldKindEnum kind_;
    /// The sources by their formula form in folded case, read on the first search.
    std::unordered_map<std::wstring, Sources> named_;
    Sources unnamed_;
    bool read_ = false;
};

/// Finds, for one deep copy, the objects of the copy that stand for those of the source. A search sees what the new
/// collections hold at that moment; they may grow meanwhile, but must not change otherwise.
class CFieldMapContext {
public:
    CFieldMapContext(IKPLDataDefinition& source, IKPLDataDefinition& target, IKPLDatabase& targetDatabase);

    /// The very field that the copy holds under the same formula form; TYPE_E_ELEMENTNOTFOUND if it has none. A summary
    /// or a running total is the copy of the source's own field that it is or equals, in its place among namesakes. A
    /// summary that is not among the result fields, or not yet copied, is rebuilt; a running total that is not among
    /// the running totals is looked for by name. Kinds that no collection holds are cloned. Null stays null.
    ComPtr<IKPLField> FindEquivalentField(IKPLField* field);

    /// The very group that the copy holds; TYPE_E_ELEMENTNOTFOUND if it has none. Null stays null.
    ComPtr<IKPLGroup> FindEquivalentGroup(IKPLGroup* group);

private:
    using FieldIndex = NameIndex<IKPLFields, IKPLField>;

    ComPtr<IKPLField> FindDatabaseField(IKPLField& field);
    ComPtr<IKPLGroup> FindCopyOfSourceGroup(IKPLGroup& group) const;

    NameIndex<IKPLTables, IKPLTable> tables_;
    std::unordered_map<IKPLTable*, FieldIndex> dataFields_;
    FieldIndex formulaFields_;
    FieldIndex parameterFields_;
    FieldIndex runningTotalFields_;
    ComPtr<IKPLGroups> groups_;
    // The source's own groups, so that each is bound to the copy in its place.
    std::vector<Placed<IKPLGroup>> sourceGroups_;
    NamesakeCopies summaries_;
    NamesakeCopies runningTotals_;
};

/// A summary is always rebuilt; any other result field becomes its equivalent.
ComPtr<IKPLField> RebindField(IKPLField& field, CFieldMapContext& context);
ComPtr<IKPLField> RebindParameterField(IKPLField& field, CFieldMapContext& context);
ComPtr<IKPLGroup> RebindGroup(IKPLGroup& group, CFieldMapContext& context);
ComPtr<IKPLSort> RebindSort(IKPLSort& sort, CFieldMapContext& context);
ComPtr<IKPLFilterItem> RebindFilterItem(IKPLFilterItem& item, CFieldMapContext& context);
ComPtr<IKPLFilter> RebindFilter(IKPLFilter& filter, CFieldMapContext& context);

/// Re-binds the items of `clones`, a deep copy of `fields`, in place: other copies may already refer to them.
void RebindRunningTotalFields(IKPLFields& fields, IKPLFields& clones, CFieldMapContext& context);

/// Gives `target`, a new filter, the texts of `source` and re-bound copies of its items.
void CopyFilterResolved(IKPLFilter& source, IKPLFilter& target, CFieldMapContext& context);

/// Appends a re-bound copy of every item of `source` to `destination`, which an empty source leaves untouched. Null
/// items stay null.
template <class Collection, class Item>
void CopyCollectionResolved(Collection& source, Collection& destination, CFieldMapContext& context,
                            ComPtr<Item> (&rebind)(Item&, CFieldMapContext&)) {
    const long count = Fetch(source, &Collection::get_Count);
    if (count < 1) return;
    Check(destination.EnsureCapacity(count));
    for (long index = 0; index < count; ++index) {
        ComPtr<Item> item = Fetch(source, &Collection::get_Item, index);
        if (item) item = rebind(*item, context);
        Check(destination.Add(item.Get()));
    }
}

}  // namespace tarnel::FieldUtil
