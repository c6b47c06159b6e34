// Copying the parts of a data definition so that their references lead into a copied document.
//
// A plain deep clone would give each group, sort, summary and filter item a private clone of the field that it refers
// to. The re-binders here point the copy at the equivalent object of the new database or definition instead.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/com/com_ptr.h"
#include "tarnel.h"
#include "uvel_util/xplatlib/fetch.h"

namespace tarnel::FieldUtil {

/// An item of a source collection, and its position there.
template <class Item>
struct Placed {
    long position;
    ComPtr<Item> item;
};

/// Tells which field of a copy stands for a field of its source. Fields of one kind that share a formula form differ in
/// what the name leaves out (a formula's text, a column's type, a summary's group options, a running total's summarized
/// field), so a field is bound to the copy at its own place among its namesakes: the place of the field itself, else
/// that of the first namesake equal to it both ways. A field whose formula form cannot be made has no namesakes: only
/// it finds itself.
class NamesakeCopies {
public:
    /// A collection of the source, and the collection of the copy that is filled with its copies, position by position.
    struct Shelf {
        ComPtr<IKPLFields> sources;
        ComPtr<IKPLFields> copies;
    };

    /// Only fields of `kind` count. The shelves are read on the first search.
    NamesakeCopies(std::vector<Shelf> shelves, ZtFieldKindEnum kind);

    /// The copy of the source that `field` is or equals; null when there is none, or it is not copied yet.
    ComPtr<IKPLField> Find(IKPLField& field);

    /// The collection of copies, for a single shelf.
    const ComPtr<IKPLFields>& Copies() const noexcept { return shelves_.front().copies; }

private:
    struct Identity {
        IUnknown* object;
        long position;
    };
    struct Name {
        std::size_t offset;  // In names_.
        std::size_t length;
    };

    void ReadSources();
    long PositionOfItself(IKPLField& field) const;
    long PositionOfEqualNamesake(IKPLField& field);
    void ReadNames();
    std::wstring_view View(Name name) const noexcept;
    /// The copy at `position` of the shelves taken one after the other.
    ComPtr<IKPLField> CopyAt(long position) const;

    std::vector<Shelf> shelves_;
    ZtFieldKindEnum kind_;
    bool read_ = false;
    std::vector<long> firstPositions_;  // Of each shelf.
    std::vector<Placed<IKPLField>> sources_;
    // The sources by their identity, and then by position: a copy finds most fields as themselves. Objects made one
    // after the other mostly lie in that order, and so are looked for.
    std::vector<Identity> identities_;
    // The sources that have a formula form, by that form in folded case and then by position, read on the first search
    // for a field that is not itself a source.
    bool namesRead_ = false;
    std::wstring names_;
    std::vector<Name> sortedNames_;
    std::vector<Placed<IKPLField>> named_;  // Beside sortedNames_.
};

/// Finds, for one deep copy, the objects of the copy that stand for those of the source. A search sees what the new
/// collections hold at that moment; they may grow meanwhile, but must not change otherwise.
class CFieldMapContext {
public:
    /// `targetDatabase` is the copy of `sourceDatabase`, which may be null.
    CFieldMapContext(IKPLDataDefinition& source, IKPLDataDefinition& target, IKPLDatabase* sourceDatabase,
                     IKPLDatabase& targetDatabase);

    /// The very field of the copy that stands for the field of the source that `field` is or equals, in its place
    /// among namesakes. A field that the source does not hold is a loose reference: it stands for the first field of
    /// the copy with its formula form, ignoring case (for a column, in the first table of its alias), as it stands
    /// then; TYPE_E_ELEMENTNOTFOUND if there is none. A summary that is not among the result fields, or not yet
    /// copied, is rebuilt instead. Kinds that no collection holds are cloned. Null stays null.
    ComPtr<IKPLField> FindEquivalentField(IKPLField* field);

    /// The very group that the copy holds; TYPE_E_ELEMENTNOTFOUND if it has none. Null stays null.
    ComPtr<IKPLGroup> FindEquivalentGroup(IKPLGroup* group);

private:
    static ComPtr<IKPLField> FindHeldOrNamed(NamesakeCopies& copies, IKPLField& field);
    ComPtr<IKPLField> FindDatabaseField(IKPLField& field);
    ComPtr<IKPLGroup> FindCopyOfSourceGroup(IKPLGroup& group) const;

    ComPtr<IKPLDatabase> sourceDatabase_;
    ComPtr<IKPLTables> tables_;  // Of the copy.
    // The columns of every table, read on the first search for one: a table makes its collection of fields when it is
    // first asked for it.
    std::optional<NamesakeCopies> columns_;
    NamesakeCopies formulaFields_;
    NamesakeCopies parameterFields_;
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
