// Copying the parts of a data definition so that their references lead into a copied document.
//
// A plain deep clone would give each group, sort, summary and filter item a private clone of the field that it refers
// to. The re-binders here point the copy at the equivalent object of the new database or definition instead.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/com/com_ptr.h"
#include "tarnel.h"
#include "uvel_util/lib/first_equal.h"
#include "uvel_util/lib/name_index.h"
#include "uvel_util/xplatlib/fetch.h"

namespace tarnel::FieldUtil {

/// The items of a collection of the copy, each read once. The collection may grow between searches.
template <class Collection, class Item>
class CopiesRead {
public:
    explicit CopiesRead(ComPtr<Collection> copies) : copies_(std::move(copies)) {}

    /// The copy at `position`; null when the collection holds none there yet.
    ComPtr<Item> At(long position) {
        if (position < 0) return nullptr;
        if (static_cast<std::size_t>(position) >= read_.size()) ReadNew();
        return static_cast<std::size_t>(position) < read_.size() ? read_[position] : nullptr;
    }

    /// How many copies the collection holds now.
    std::size_t Count() {
        ReadNew();
        return read_.size();
    }

    const ComPtr<Collection>& Copies() const noexcept { return copies_; }

private:
    void ReadNew() {
        const long count = Fetch(copies_, &Collection::get_Count);
        for (long index = static_cast<long>(read_.size()); index < count; ++index) {
            read_.push_back(Fetch(copies_, &Collection::get_Item, index));
        }
    }

    ComPtr<Collection> copies_;
    std::vector<ComPtr<Item>> read_;
};

/// Tells which field of a collection of the copy stands for a field of the same collection of the source. Fields of
/// one kind that share a formula form differ in what the name leaves out (a formula's text, a column's type, a
/// summary's group options, a running total's summarized field), so a field is bound to the copy in its own place
/// among its namesakes: the place of the field itself, else that of the first one equal to it both ways. A summary
/// whose formula form cannot be made is found only as itself. The source's fields are read on the first search.
class FieldCopies {
public:
    FieldCopies(ComPtr<IKPLFields> sources, ComPtr<IKPLFields> copies);

    /// The copy of the source that `field` is or equals: none when the source holds no such field, null when its copy
    /// is not made yet.
    std::optional<ComPtr<IKPLField>> Find(IKPLField& field);
    /// The first field of the copy that has the formula form of `field`, ignoring case, as it stands; null for none.
    ComPtr<IKPLField> FindByName(IKPLField& field);

private:
    void ReadSources();

    ComPtr<IKPLFields> sources_;
    CopiesRead<IKPLFields, IKPLField> copies_;
    bool read_ = false;
    FirstEqual<IKPLField> found_{Equality::bothWays, Unkeyed::onlyItself};
    std::vector<long> positions_;  // Of each entry of found_.
    std::optional<NameIndex<IKPLFields, IKPLField>> names_;
};

/// Tells which column of the copy stands for a column of the source. A column that a table holds is bound in its own
/// place: that of the column itself, else of the first one equal to it both ways, looked for first among the tables of
/// its alias and then among all. The model knows a column's table by its alias alone, but a table may have none, or
/// have been renamed after its columns were added. A column that no table holds, and that none equals both ways, is
/// bound to the first of its formula form in the first table of its alias.
///
/// A table's columns are read when a search first reaches it: those of the tables of an alias when a reference first
/// names that alias, those of all tables when a reference is not found there by its pointer. Those of the alias are
/// looked up by their pointers alone; identities, which every other reference after a stream load asks for, are
/// looked up for all tables in one table that holds nothing else.
class ColumnCopies {
public:
    /// `copiedTables` are those of the copy of `source`, which may be null.
    ColumnCopies(ComPtr<IKPLDatabase> source, ComPtr<IKPLTables> copiedTables);

    /// The copy of the column; null for none.
    ComPtr<IKPLField> Find(IKPLField& field, IKPLDBField& column);

private:
    /// The columns of some tables, in order, and their copies.
    struct Columns {
        bool read = false;
        FirstEqual<IKPLField> found{Equality::bothWays, Unkeyed::onlyItself};
        std::vector<ComPtr<IKPLField>> copies;  // Of each entry of found.

        /// The copy of an entry of found; none for -1.
        std::optional<ComPtr<IKPLField>> CopyOf(long entry) const;
    };

    /// The tables of one alias.
    struct Alias {
        std::wstring folded;
        std::vector<std::size_t> tables;
        Columns columns;
        std::optional<NameIndex<IKPLFields, IKPLField>> names;  // Of the columns of the first table's copy.
    };

    void ReadTables();
    Alias* AliasOf(const Bstr& alias);
    /// Enters the columns of `tables` in `columns`, once.
    void Read(Columns& columns, const std::vector<std::size_t>& tables);
    void ReadIdentities();
    std::optional<ComPtr<IKPLField>> FindHeld(IKPLField& field, Alias* alias);
    std::optional<ComPtr<IKPLField>> FindByIdentity(IKPLField& field);

    ComPtr<IKPLDatabase> source_;
    ComPtr<IKPLTables> copiedTables_;
    bool read_ = false;
    std::vector<ComPtr<IKPLTable>> sourceTables_;
    std::vector<ComPtr<IKPLTable>> tableCopies_;
    std::vector<std::size_t> pairedTables_;  // Those that have a source and a copy.
    std::vector<Alias> aliases_;
    std::unordered_map<std::wstring, std::size_t> aliasIndex_;
    Alias* last_ = nullptr;  // References to one table mostly come one after another.
    bool identitiesRead_ = false;
    KeyTable identities_;  // Of the columns of all tables, to their entries in identityCopies_.
    std::vector<ComPtr<IKPLField>> identityCopies_;
    Columns all_;
};

/// Tells which group of the copy stands for a group of the source: the group itself, else the first equal to it both
/// ways, in its place; else the first group of the copy that it finds equal.
class GroupCopies {
public:
    GroupCopies(const ComPtr<IKPLGroups>& sources, ComPtr<IKPLGroups> copies);

    /// Null when there is none.
    ComPtr<IKPLGroup> Find(IKPLGroup& group);

private:
    FirstEqual<IKPLGroup> found_{Equality::bothWays, Unkeyed::amongUnkeyed};
    std::vector<long> positions_;  // Of each entry of found_.
    CopiesRead<IKPLGroups, IKPLGroup> copies_;
    // The copies as they are read, for a group that is not the source's own.
    FirstEqual<IKPLGroup> copiesFound_{Equality::oneWay, Unkeyed::amongUnkeyed};
    std::size_t copiesEntered_ = 0;
};

/// Finds, for one deep copy, the objects of the copy that stand for those of the source. A search sees what the new
/// collections hold at that moment; they may grow meanwhile, but must not change otherwise.
class CFieldMapContext {
public:
    /// `targetDatabase` is the copy of `sourceDatabase`, which may be null.
    CFieldMapContext(IKPLDataDefinition& source, IKPLDataDefinition& target, IKPLDatabase* sourceDatabase,
                     IKPLDatabase& targetDatabase);

    /// The very field of the copy that stands for the field of the source that `field` is or equals, in its place
    /// among namesakes; TYPE_E_ELEMENTNOTFOUND while that place has no copy yet. A field that the source does not hold
    /// is a loose reference: it stands for the first field of the copy with its formula form, ignoring case (for a
    /// column, in the first table of its alias), as it stands then; TYPE_E_ELEMENTNOTFOUND if there is none. A summary
    /// that is not among the result fields, or not yet copied, is rebuilt instead. Kinds that no collection holds are
    /// cloned. Null stays null.
    ComPtr<IKPLField> FindEquivalentField(IKPLField* field);

    /// The very group that the copy holds; TYPE_E_ELEMENTNOTFOUND if it has none. Null stays null.
    ComPtr<IKPLGroup> FindEquivalentGroup(IKPLGroup* group);

private:
    static ComPtr<IKPLField> FindHeldOrNamed(FieldCopies& copies, IKPLField& field);

    ColumnCopies columns_;
    FieldCopies formulaFields_;
    FieldCopies parameterFields_;
    GroupCopies groups_;
    FieldCopies summaries_;
    FieldCopies runningTotals_;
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
