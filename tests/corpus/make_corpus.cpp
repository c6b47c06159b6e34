// Stores a corpus of documents as this release of the library saves them, with a manifest of all that it makes of each
// stored file: whether it loads, what it saves again, whether the loaded object copies, what it saves after its copy,
// what the copy saves on both paths and whether the copy and its source are equal both ways. corpus_test.cpp replays
// every file of every release's corpus with the library of the day and holds all of it to the manifest.
//
//     scripts/corpus            stores tests/corpus/<the project's version>, under Wine
//
// A release's folder is stored once and then kept as it is; the program refuses a folder that exists, so deleting the
// folder and running the command again is the whole of a regeneration. The next release, with its own version in
// CMakeLists.txt, runs scripts/corpus to store its folder beside the earlier ones, which go on testing what was stored
// before it. A class added to the object map is stored by its row in the contract tests; a new form of document gets
// its lines in its section here. Values are grouped in a few documents rather than a file each. The files are the
// library's own saves, but for the decimal texts, which are written by hand; bytes that the library makes of a file
// and that no file of the corpus holds yet are written beside it, as "<stem>.saved", ".after-copy" or ".copy-<path>".

#include <algorithm>
#include <functional>
#include <iostream>
#include <limits>
#include <map>

#include "examples/report_builder.h"
#include "examples/sales_report.h"
#include "tests/corpus/corpus.h"
#include "tests/objectmodels/tarnel/contract_row.h"
#include "tests/objectmodels/tarnel/object_map.h"
#include "tests/objectmodels/tarnel/records/batches.h"
#include "tests/objectmodels/tarnel/records/rowset_testing.h"
#include "tests/robustness/samples.h"

namespace tarnel::test::corpus {
namespace {

using Make = std::function<ComPtr<IUnknown>()>;
using Field = ComPtr<IKPLField>;

const char* SuffixOf(StoredPath path) {
    switch (path) {
    case StoredPath::dom: return ".dom.xml";
    case StoredPath::domWithReferences: return ".references.xml";
    case StoredPath::streaming: return ".streaming.xml";
    case StoredPath::text: return ".txt";
    case StoredPath::xmlData: return ".xmldata.xml";
    }
    return "";
}

/// "<stem>.<what><extension>" for a file "<stem><extension>", whose extension is ".xml" or ".txt".
std::string Beside(const std::string& file, const std::string& what) {
    const size_t dot = file.rfind('.');
    return file.substr(0, dot) + "." + what + file.substr(dot);
}

/// The paths on which a copy of a stored object is saved: the stored one, and the other XML path where the class has
/// it.
std::vector<StoredPath> CopyPathsOf(const std::string& className, StoredPath path) {
    if (path == StoredPath::text || path == StoredPath::xmlData) return {path};
    const ComPtr<IUnknown> object = NewObjectOf(className);
    std::vector<StoredPath> paths;
    if (path != StoredPath::streaming) {
        paths.push_back(path);
    } else if (QueryAs<ISPersistXml>(object)) {
        paths.push_back(StoredPath::dom);
    }
    if (QueryAs<IZtXmlSerialize>(object)) paths.push_back(StoredPath::streaming);
    return paths;
}

class Corpus {
public:
    explicit Corpus(std::filesystem::path folder) : folder_(std::move(folder)) {}

    void WriteManifest() const { corpus::WriteManifest(folder_, entries_); }

    /// A text as it stands, which is the stored document, with all that the library makes of it.
    void StoreText(const std::string& file, const std::string& className, StoredPath path, const std::string& text) {
        Write(file, text);
        Record(file, className, path);
    }

    /// An object as each path saves it; each path gets an object of its own, since a save may make members. Every
    /// form is written before any is replayed, so that a copy's bytes that equal one are found in it.
    void Store(const std::string& stem, const std::string& className, const Make& make,
               std::initializer_list<StoredPath> paths) {
        std::vector<std::pair<std::string, StoredPath>> stored;
        for (const StoredPath path : paths) {
            std::string text;
            const HRESULT saved = Guard([&] { text = Save(path, make().Get()); });
            if (FAILED(saved)) throw std::runtime_error(stem + SuffixOf(path) + " does not save: " + CodeText(saved));
            Write(stem + SuffixOf(path), text);
            stored.emplace_back(stem + SuffixOf(path), path);
        }
        for (const auto& [file, path] : stored) {
            Record(file, className, path);
        }
    }

    /// A document that the DOM path saves with and without content references, and the streaming path.
    void StoreDocument(const std::string& stem, const Make& make) {
        Store(stem, "DataDocument", make, {StoredPath::dom, StoredPath::domWithReferences, StoredPath::streaming});
    }

private:
    void Write(const std::string& file, const std::string& text) {
        WriteFile(folder_ / file, text);
        files_.emplace(text, file);
    }

    /// What the library makes of the stored file: what it saves again, what it saves after its copy, what the copy
    /// saves and whether the two are equal. Bytes that no file of the corpus holds yet go to a file beside it.
    void Record(const std::string& file, const std::string& className, StoredPath path) {
        const std::string text = ReadFile(folder_ / file);
        const Outcome outcome = Replay(className, path, text, CopyPathsOf(className, path));
        const auto keep = [&](const std::string& what, const std::string& bytes) {
            return bytes == text ? file : Keep(Beside(file, what), bytes);
        };
        Entry& entry =
            entries_.emplace_back(Entry{file, className, path, outcome.load, outcome.copy, file, file, {}, {}});
        if (FAILED(outcome.load)) return;
        if (FAILED(outcome.save)) throw std::runtime_error(file + " loads, but saves with " + CodeText(outcome.save));
        entry.saved = keep("saved", outcome.saved);
        entry.savedAfterCopy = outcome.copy ? keep("after-copy", outcome.savedAfterCopy) : entry.saved;
        for (const Saved& save : outcome.copySaves) {
            const std::string what =
                save.path == StoredPath::domWithReferences ? "copy-references" : "copy-" + NameOf(save.path);
            entry.copySaves.push_back({save.path, save.result, FAILED(save.result) ? "" : keep(what, save.text)});
        }
        entry.equal = outcome.equal;
    }

    /// The file of the corpus that holds `bytes`: the first that did, or else `file`, written now.
    std::string Keep(const std::string& file, const std::string& bytes) {
        const auto [kept, isNew] = files_.emplace(bytes, file);
        if (isNew) WriteFile(folder_ / file, bytes);
        return kept->second;
    }

    std::filesystem::path folder_;
    std::vector<Entry> entries_;
    std::map<std::string, std::string> files_;
};

// ---- One object of every class, filled by its row in the contract tests. -------------------------------------------

void StoreEveryClass(Corpus& corpus) {
    for (const MappedClass& mapped : kObjectMap) {
        const std::string name(mapped.name.begin(), mapped.name.end());
        const Make make = [&] { return Filled<IUnknown>(*mapped.clsid); };
        const ComPtr<IUnknown> object = make();
        if (QueryAs<ISPersistXml>(object)) {
            corpus.Store("classes/" + name, name, make, {StoredPath::dom, StoredPath::domWithReferences});
        }
        if (QueryAs<IZtXmlSerialize>(object)) corpus.Store("classes/" + name, name, make, {StoredPath::streaming});
    }
}

// ---- Every collection class, with a null entry after its items, held by one bag. ---------------------------------

Variant ObjectValue(const ComPtr<IUnknown>& object) {
    return Variant::FromDispatch(Require<IDispatch>(object.Get()));
}

template <class Collection>
void AddNull(IUnknown* collection) {
    const auto items = Require<Collection>(collection);
    Check(items->Insert(Fetch(items, &Collection::get_Count), nullptr));
}

struct CollectionClass {
    const wchar_t* name;
    const CLSID* clsid;
    void (*addNull)(IUnknown*);
};

const CollectionClass kCollections[] = {
    {L"Alerts", &CLSID_Alerts, AddNull<IKPLAlerts>},
    {L"ConnectionInfos", &CLSID_ConnectionInfos, AddNull<IKPLConnectionInfos>},
    {L"Connections", &CLSID_Connections, AddNull<IKPLConnections>},
    {L"CustomFunctions", &CLSID_CustomFunctions, AddNull<IKPLCustomFunctions>},
    {L"DirectoryItems", &CLSID_DirectoryItems, AddNull<IKPLDirectoryItems>},
    {L"FieldLinks", &CLSID_FieldLinks, AddNull<IKPLFieldLinks>},
    {L"Fields", &CLSID_Fields, AddNull<IKPLFields>},
    {L"FilterItems", &CLSID_FilterItems, AddNull<IKPLFilterItems>},
    {L"Filters", &CLSID_Filters, AddNull<IKPLFilters>},
    {L"FormulaFunctionCatalog", &CLSID_FormulaFunctionCatalog, AddNull<IKPLFormulaFunctionCatalog>},
    {L"Groups", &CLSID_Groups, AddNull<IKPLGroups>},
    {L"PropertyBags", &CLSID_PropertyBags, AddNull<IKPLPropertyBags>},
    {L"RecordBatches", &CLSID_RecordBatches, AddNull<IKPLRecordBatches>},
    {L"Records", &CLSID_Records, AddNull<IKPLRecords>},
    {L"Rowsets", &CLSID_Rowsets, AddNull<IKPLRowsets>},
    {L"Sorts", &CLSID_Sorts, AddNull<IKPLSorts>},
    {L"SQLFunctions", &CLSID_SQLFunctions, AddNull<IKPLSQLFunctions>},
    {L"TableJoins", &CLSID_TableJoins, AddNull<IKPLTableJoins>},
    {L"TableLinks", &CLSID_TableLinks, AddNull<IKPLTableLinks>},
    {L"Tables", &CLSID_Tables, AddNull<IKPLTables>},
    {L"TotallerNodes", &CLSID_TotallerNodes, AddNull<IKPLTotallerNodes>},
    {L"Values", &CLSID_Values, AddNull<IKPLValues>},
};

ComPtr<IUnknown> WithNullEntry(const CollectionClass& collection) {
    auto object = Filled<IUnknown>(*collection.clsid);
    collection.addNull(object.Get());
    return object;
}

/// A bag holds each collection by its class name, filled by its row in the contract tests and then given a null entry.
ComPtr<IUnknown> CollectionsWithNullEntries() {
    const auto bag = Create<IKPLPropertyBag>(CLSID_PropertyBag);
    for (const CollectionClass& collection : kCollections) {
        Check(bag->put_Item(Bstr(collection.name).Get(), ObjectValue(WithNullEntry(collection))));
    }
    return bag;
}

void StoreNullEntries(Corpus& corpus) {
    const std::initializer_list<StoredPath> paths = {StoredPath::dom, StoredPath::domWithReferences,
                                                     StoredPath::streaming};
    corpus.Store("null-entries/collections", "PropertyBag", CollectionsWithNullEntries, paths);
    // Its items equal only themselves, so its copy never equals it: it stands apart from the collections that do.
    const CollectionClass group{L"FormulaFunctionGroup", &CLSID_FormulaFunctionGroup,
                                AddNull<IKPLFormulaFunctionGroup>};
    corpus.Store(
        "null-entries/FormulaFunctionGroup", "FormulaFunctionGroup", [&] { return WithNullEntry(group); }, paths);
}

// ---- Text forms and a rowset's three forms. -------------------------------------------------------------------------

ComPtr<IUnknown> GroupPathOf(const wchar_t* text) {
    const auto path = Create<IKPLGroupPath>(CLSID_GroupPath);
    Check(path->FromString(Bstr(text).Get()));
    return path;
}

void StoreTextsAndRowsets(Corpus& corpus) {
    corpus.Store("texts/bag", "PropertyBag", [] { return Filled<IUnknown>(CLSID_PropertyBag); }, {StoredPath::text});
    corpus.Store("texts/group-path-names", "GroupPath", [] { return GroupPathOf(L"/Country[USA]/Region[CA]"); },
                 {StoredPath::text});
    corpus.Store("texts/group-path-numbers", "GroupPath", [] { return GroupPathOf(L"0-2-5"); }, {StoredPath::text});
    corpus.Store(
        "texts/group-path-values", "GroupPath",
        [] {
            const auto path = Create<IKPLGroupPath>(CLSID_GroupPath);
            for (const Variant& value : {Variant(L"a]b/c"), Variant(2.5), VariantOf(VT_DATE, L"2004-03-07 09:05:00"),
                                         Variant(true), VariantOf(VT_CY, L"12.5"), DecimalOf(150, 2)}) {
                Check(path->Add(value));
            }
            return path;
        },
        {StoredPath::text});
    corpus.Store("rowsets/sample", "Rowset", [] { return SampleRowset(); },
                 {StoredPath::xmlData, StoredPath::dom, StoredPath::streaming});
}

// ---- Documents whose references a copy must bind: loose, to namesakes, and half-made. -------------------------------

/// A table "t" with the columns Region and Amount, to which each case adds what it is about.
struct TableT {
    examples::ReportBuilder report{L"Report"};
    ComPtr<IKPLTable> table = report.AddTable(L"t");
    Field region = report.AddColumn(table, L"Region", ztFieldValueTypeStringField, 20);
    Field amount = report.AddColumn(table, L"Amount", ztFieldValueTypeCurrencyField, 8);

    void Add(HRESULT (STDMETHODCALLTYPE IKPLDataDefinition::*getFields)(IKPLFields**), const Field& field) const {
        Check(Fetch(report.Definition(), getFields)->Add(field.Get()));
    }
};

/// A column that the document does not hold: T.Region by name and in another case, but of another type.
Field Loose() {
    const auto column = Create<IKPLDBField>(CLSID_DBField);
    Check(column->put_TableAlias(L"t"_b));
    Check(column->put_Name(L"REGION"_b));
    Check(column->put_Type(ztFieldValueTypeNumberField));
    Check(column->put_Length(8));
    return column;
}

Field NewParameter(const wchar_t* name, ZtFieldValueTypeEnum type) {
    const auto parameter = Create<IKPLField>(CLSID_ParameterField);
    Check(parameter->put_Name(Bstr(name).Get()));
    Check(parameter->put_Type(type));
    return parameter;
}

Field NewRunningTotal(const wchar_t* name, const Field& summarized) {
    const auto total = Create<IKPLRunningTotalField>(CLSID_RunningTotalField);
    Check(total->put_Name(Bstr(name).Get()));
    if (summarized) Check(total->put_SummarizedField(summarized.Get()));
    return total;
}

using Case = std::pair<const char*, std::function<void(TableT&)>>;

const Case kReferenceCases[] = {
    {"loose-sort", [](TableT& t) { t.report.SortBy(Loose(), ztSortDirectionAscendingOrder); }},
    {"loose-group", [](TableT& t) { t.report.GroupBy(Loose()); }},
    {"loose-result-field", [](TableT& t) { t.report.Show(Loose()); }},
    {"loose-filter-item", [](TableT& t) { t.report.Select(Loose(), ztSelectionOperationEqual, {Variant(5L)}); }},
    {"loose-browse-field", [](TableT& t) { t.report.AddParameter(L"P", Loose()); }},
    {"loose-summarized-field", [](TableT& t) { t.report.AddSum(Loose(), t.report.GroupBy(t.region)); }},
    {"namesakes-columns",
     [](TableT& t) {
         t.report.AddColumn(t.table, L"C0", ztFieldValueTypeNumberField, 8);
         const Field second = t.report.AddColumn(t.table, L"C0", ztFieldValueTypeStringField, 20);
         t.report.Show(second);
         t.report.SortBy(second, ztSortDirectionDescendingOrder);
     }},
    {"namesakes-formula-fields",
     [](TableT& t) {
         t.report.AddFormula(L"F", ztFieldValueTypeNumberField, L"1");
         const Field second = t.report.AddFormula(L"F", ztFieldValueTypeNumberField, L"2");
         t.report.Show(second);
         t.report.SortBy(second, ztSortDirectionDescendingOrder);
     }},
    {"namesakes-parameter-fields",
     [](TableT& t) {
         const Field second = NewParameter(L"P", ztFieldValueTypeStringField);
         t.Add(&IKPLDataDefinition::get_ParameterFields, NewParameter(L"P", ztFieldValueTypeNumberField));
         t.Add(&IKPLDataDefinition::get_ParameterFields, second);
         t.report.Show(second);
     }},
    {"namesakes-running-totals",
     [](TableT& t) {
         const Field second = NewRunningTotal(L"R", t.region);
         t.Add(&IKPLDataDefinition::get_RunningTotalFields, NewRunningTotal(L"R", t.amount));
         t.Add(&IKPLDataDefinition::get_RunningTotalFields, second);
         t.report.SortBy(second, ztSortDirectionAscendingOrder);
     }},
    {"namesakes-summaries",
     [](TableT& t) {
         t.report.AddSum(t.amount, t.report.GroupBy(t.region));
         const auto specified = t.report.GroupBy(t.region);
         Check(specified->put_Options(Create<IKPLSpecifiedGroupOptions>(CLSID_SpecifiedGroupOptions).Get()));
         t.report.SortBy(t.report.AddSum(t.amount, specified), ztSortDirectionDescendingOrder);
     }},
    {"half-made-summary",
     [](TableT& t) {
         const Field summary = Create<IKPLField>(CLSID_SummaryField);
         t.report.Show(summary);
         t.report.SortBy(summary, ztSortDirectionAscendingOrder);
     }},
    {"half-made-running-total",
     [](TableT& t) {
         const Field total = NewRunningTotal(L"R", nullptr);
         t.Add(&IKPLDataDefinition::get_RunningTotalFields, total);
         t.report.Show(total);
     }},
    {"half-made-texts",
     [](TableT& t) {
         for (const CLSID* clsid : {&CLSID_FormulaField, &CLSID_ParameterField}) {
             const Field field = Create<IKPLField>(*clsid);
             t.Add(*clsid == CLSID_FormulaField ? &IKPLDataDefinition::get_FormulaFields
                                                : &IKPLDataDefinition::get_ParameterFields,
                   field);
             t.report.Show(field);
         }
     }},
};

// ---- Documents whose held fields a copy binds to their own copies, wherever they are. -----------------------------

ComPtr<IKPLTables> TablesOf(const TableT& t) {
    return Fetch(Fetch(t.report.Document(), &IKPLDataDocument::get_Database), &IKPLDatabase::get_Tables);
}

/// A table "u" that `setAlias` gives its alias, or none, with a column C whose TableAlias is the same; shown and
/// sorted.
void AddTableWithColumn(TableT& t, const std::function<void(IKPLTable&, IKPLDBField&)>& setAlias) {
    const auto table = Create<IKPLTable>(CLSID_Table);
    Check(table->put_Name(L"u"_b));
    Check(TablesOf(t)->Add(table.Get()));
    const auto column = Create<IKPLDBField>(CLSID_DBField);
    Check(column->put_Name(L"C"_b));
    Check(column->put_Type(ztFieldValueTypeNumberField));
    Check(column->put_Length(8));
    setAlias(*table, *column);
    Check(Fetch(table, &IKPLTable::get_DataFields)->Add(column.Get()));
    t.report.Show(column);
    t.report.SortBy(column, ztSortDirectionDescendingOrder);
}

/// Options of the class for the group.
void SetOptions(const ComPtr<IKPLGroup>& group, const CLSID& clsid) {
    Check(group->put_Options(Create<IKPLGroupOptions>(clsid).Get()));
}

/// A group on the field with plain options that the definition does not hold.
ComPtr<IKPLGroup> NewPlainGroup(const Field& field) {
    const auto group = Create<IKPLGroup>(CLSID_Group);
    Check(group->put_ConditionField(field.Get()));
    SetOptions(group, CLSID_GroupOptions);
    return group;
}

/// Two groups of the options on a column of the type, and a sum shown by a new plain group on it.
void GroupTwiceWithOptions(TableT& t, ZtFieldValueTypeEnum type, const CLSID& options) {
    const Field column = t.report.AddColumn(t.table, L"G", type, 8);
    for (int i = 0; i < 2; ++i) {
        SetOptions(t.report.GroupBy(column), options);
    }
    t.report.AddSum(t.amount, NewPlainGroup(column));
}

const Case kHeldFieldCases[] = {
    {"held-column-alias-never-set", [](TableT& t) { AddTableWithColumn(t, [](IKPLTable&, IKPLDBField&) {}); }},
    {"held-column-alias-empty",
     [](TableT& t) {
         AddTableWithColumn(t, [](IKPLTable& table, IKPLDBField& column) {
             Check(table.put_Alias(L""_b));
             Check(column.put_TableAlias(L""_b));
         });
     }},
    {"held-column-alias-renamed",
     [](TableT& t) {
         Check(t.table->put_Alias(L"renamed"_b));
         t.report.Show(t.region);
         t.report.SortBy(t.amount, ztSortDirectionDescendingOrder);
     }},
    {"held-column-alias-of-another-table",
     [](TableT& t) {
         const auto other = t.report.AddTable(L"t1");
         t.report.AddColumn(other, L"C", ztFieldValueTypeStringField, 20);
         const Field held = t.report.AddColumn(t.table, L"C", ztFieldValueTypeNumberField, 8);
         Check(Require<IKPLDBField>(held.Get())->put_TableAlias(L"t1"_b));
         t.report.Show(held);
         t.report.SortBy(held, ztSortDirectionDescendingOrder);
     }},
    {"held-group-plain-among-boolean-options",
     [](TableT& t) { GroupTwiceWithOptions(t, ztFieldValueTypeBooleanField, CLSID_BooleanGroupOptions); }},
    {"held-group-plain-among-date-options",
     [](TableT& t) { GroupTwiceWithOptions(t, ztFieldValueTypeDateTimeField, CLSID_DateGroupOptions); }},
    {"held-group-plain-among-specified-options",
     [](TableT& t) { GroupTwiceWithOptions(t, ztFieldValueTypeStringField, CLSID_SpecifiedGroupOptions); }},
    {"held-group-on-summary-without-date-condition",
     [](TableT& t) {
         // A group on Sum ({t.Amount}, {t.Day}, "daily"), and a sum by a new group on Sum ({t.Amount}, {t.Day}).
         const Field day = t.report.AddColumn(t.table, L"Day", ztFieldValueTypeDateTimeField, 8);
         const auto daily = t.report.GroupBy(day);
         SetOptions(daily, CLSID_DateGroupOptions);
         t.report.GroupBy(t.report.AddSum(t.amount, daily));
         const auto summary = Create<IKPLSummaryField>(CLSID_SummaryField);
         Check(summary->put_SummarizedField(t.amount.Get()));
         Check(summary->put_Group(NewPlainGroup(day).Get()));
         Check(summary->put_Operation(ztSummaryOperationSum));
         t.report.AddSum(t.amount, NewPlainGroup(summary));
     }},
    {"held-parameter-browsing-a-later-namesake",
     [](TableT& t) {
         const Field later = NewParameter(L"X", ztFieldValueTypeStringField);
         const Field browsing = NewParameter(L"Y", ztFieldValueTypeStringField);
         Check(Require<IKPLParameterField>(browsing.Get())->put_BrowseField(later.Get()));
         t.Add(&IKPLDataDefinition::get_ParameterFields, NewParameter(L"X", ztFieldValueTypeNumberField));
         t.Add(&IKPLDataDefinition::get_ParameterFields, browsing);
         t.Add(&IKPLDataDefinition::get_ParameterFields, later);
     }},
};

void StoreDocuments(Corpus& corpus) {
    corpus.StoreDocument("documents/sales-report", [] { return examples::BuildSalesReport(); });
    const auto store = [&](const Case& shape) {
        corpus.StoreDocument(std::string("documents/") + shape.first, [&] {
            TableT t;
            shape.second(t);
            return t.report.Document();
        });
    };
    std::ranges::for_each(kReferenceCases, store);
    std::ranges::for_each(kHeldFieldCases, store);
}

// ---- Values of every kind at full precision, in every holder of a value. -------------------------------------------

struct NamedValue {
    std::wstring name;
    Variant value;
};

/// The values of one kind, and the type of a rowset's column that keeps them.
struct ValueKind {
    const wchar_t* name;
    ZtFieldValueTypeEnum column;
    long length;
    std::vector<NamedValue> values;
};

template <VARTYPE type, class Member, class Value>
Variant Typed(Member VARIANT::*member, Value value) {
    Variant typed = Variant::Zeroed(type);
    typed.*member = value;
    return typed;
}

/// Read digit by digit, since a conversion through a double would not keep every amount.
Variant Currency(std::wstring_view text) {
    const bool negative = text.starts_with(L'-');
    std::wstring digits(text.substr(negative ? 1 : 0));
    const size_t point = digits.find(L'.');
    const size_t places = point == digits.npos ? 0 : digits.size() - point - 1;
    if (point != digits.npos) digits.erase(point, 1);
    const unsigned long long units = std::stoull(digits + std::wstring(4 - places, L'0'));
    Variant amount = Variant::Zeroed(VT_CY);
    amount.cyVal.int64 = static_cast<long long>(negative ? 0 - units : units);
    return amount;
}

std::vector<NamedValue> Currencies() {
    std::vector<NamedValue> amounts;
    // The amounts that a double does not hold exactly, and the ends of the range.
    for (const wchar_t* amount : {L"900719925474.0993", L"90071992547409.93", L"922337203685477.5807",
                                  L"-922337203685477.5808", L"-922337203685477.5807", L"12.5", L"-0.0001", L"0"}) {
        amounts.push_back({amount, Currency(amount)});
    }
    return amounts;
}

std::vector<ValueKind> ValuesOfEveryKind() {
    using Double = std::numeric_limits<double>;
    using Single = std::numeric_limits<float>;
    constexpr double kSecond = 1.0 / 86400;
    const auto single = [](float value) { return Typed<VT_R4>(&VARIANT::fltVal, value); };
    const auto date = [](DATE value) { return Typed<VT_DATE>(&VARIANT::date, value); };
    const std::wstring all96Bits = L"79228162514264337593543950335";
    return {
        {L"Double",
         ztFieldValueTypeNumberField,
         8,
         {{L"0.1 + 0.2", Variant(0.1 + 0.2)},
          {L"1 / 3", Variant(1.0 / 3)},
          {L"smallest", Variant(Double::denorm_min())},
          {L"smallest normal", Variant(Double::min())},
          {L"largest", Variant(Double::max())},
          {L"lowest", Variant(Double::lowest())},
          {L"minus zero", Variant(-0.0)},
          {L"1E+15", Variant(1E+15)},
          {L"1E-05", Variant(1E-05)},
          {L"infinity", Variant(Double::infinity())},
          {L"minus infinity", Variant(-Double::infinity())},
          {L"single 0.1", single(0.1F)},
          {L"single 1 / 3", single(1.0F / 3)},
          {L"single largest", single(Single::max())},
          {L"single smallest", single(Single::denorm_min())}}},
        {L"Date",
         ztFieldValueTypeDateTimeField,
         8,
         {{L"with milliseconds", date(38053 + (21 * 3600 + 5 * 60 + 9.75) * kSecond)},
          {L"first", date(-657434.0)},
          {L"last second", date(2958465 + 86399 * kSecond)},
          {L"last millisecond", date(2958465 + 86399.999 * kSecond)},
          {L"zero", date(0.0)},
          {L"before zero", date(-1.25 - 0.5 * kSecond)}}},
        {L"Currency", ztFieldValueTypeCurrencyField, 8, Currencies()},
        {L"Decimal",
         ztFieldValueTypeDecimalField,
         16,
         {{L"1.50", DecimalOf(150, 2)},
          {L"1.0", DecimalOf(10, 1)},
          {L"minus 0.0", DecimalOf(0, 1, true)},
          {L"minus 1.000", DecimalOf(1000, 3, true)},
          {L"100", DecimalOf(100, 0)},
          {L"0.1 at 28 places", DecimalOfDigits(L"1" + std::wstring(27, L'0'), 28)},
          {L"all 96 bits at 28 places", DecimalOfDigits(all96Bits, 28)},
          {L"largest", DecimalOfDigits(all96Bits, 0)}}},
        {L"Integer",
         ztFieldValueTypeInt32sField,
         4,
         {{L"I1 lowest", Typed<VT_I1>(&VARIANT::cVal, CHAR{-128})},
          {L"UI1 largest", Typed<VT_UI1>(&VARIANT::bVal, BYTE{255})},
          {L"I2 lowest", Typed<VT_I2>(&VARIANT::iVal, SHORT{-32768})},
          {L"UI2 largest", Typed<VT_UI2>(&VARIANT::uiVal, USHORT{65535})},
          {L"I4 lowest", Variant(std::numeric_limits<long>::min())},
          {L"I4 largest", Variant(std::numeric_limits<long>::max())},
          {L"UI4 largest", Typed<VT_UI4>(&VARIANT::ulVal, ULONG{4294967295})}}},
        {L"Boolean", ztFieldValueTypeBooleanField, 2, {{L"true", Variant(true)}, {L"false", Variant(false)}}},
        {L"String",
         ztFieldValueTypeStringField,
         40,
         {{L"escaped", Variant(L"a\r\nb\tc<&>\"' \u00e9\u20ac\U0001F600")}, {L"empty", Variant(L"")}}},
    };
}

/// Every value, named by its kind and its own name, with an empty and a null value, but those of the types left out.
std::vector<NamedValue> EveryValue(std::initializer_list<VARTYPE> leftOut = {}) {
    std::vector<NamedValue> every;
    for (const ValueKind& kind : ValuesOfEveryKind()) {
        for (const auto& [name, value] : kind.values) {
            every.push_back({std::wstring(kind.name) + L" " + name, value});
        }
    }
    every.push_back({L"Nothing", Variant()});
    every.push_back({L"Null", Typed<VT_NULL>(&VARIANT::lVal, 0L)});
    std::erase_if(every, [&](const NamedValue& value) { return std::ranges::count(leftOut, value.value.vt) > 0; });
    return every;
}

ComPtr<IUnknown> BagOf(const std::vector<NamedValue>& values) {
    const auto bag = Create<IKPLPropertyBag>(CLSID_PropertyBag);
    for (const auto& [name, value] : values) {
        Check(bag->put_Item(Bstr(name).Get(), value));
    }
    return bag;
}

/// A constant value of each value, and where `alsoOfParameters` a discrete and a range value too.
ComPtr<IUnknown> ValuesOf(const std::vector<NamedValue>& values, bool alsoOfParameters = true) {
    const auto collection = Create<IKPLValues>(CLSID_Values);
    for (const auto& [name, value] : values) {
        const auto constant = Create<IKPLConstantValue>(CLSID_ConstantValue);
        Check(constant->put_Value(value));
        Check(collection->Add(ObjectValue(constant)));
        if (!alsoOfParameters) continue;
        const auto discrete = Create<IKPLParameterFieldDiscreteValue>(CLSID_ParameterFieldDiscreteValue);
        Check(discrete->put_Value(value));
        Check(discrete->put_Description(Bstr(name).Get()));
        const auto range = Create<IKPLParameterFieldRangeValue>(CLSID_ParameterFieldRangeValue);
        Check(range->put_BeginValue(value));
        Check(range->put_EndValue(value));
        Check(collection->Add(ObjectValue(discrete)));
        Check(collection->Add(ObjectValue(range)));
    }
    return collection;
}

ComPtr<IUnknown> RecordOf(const std::vector<NamedValue>& values) {
    std::vector<Variant> items;
    items.reserve(values.size());
    for (const NamedValue& value : values) {
        items.push_back(value.value);
    }
    return NewRecord(items);
}

/// A column for each kind, and a row for each value of the kind that has the most; a shorter column is empty below.
ComPtr<IUnknown> RowsetOfEveryKind() {
    const std::vector<ValueKind> kinds = ValuesOfEveryKind();
    Columns columns;
    size_t rows = 0;
    for (const ValueKind& kind : kinds) {
        columns.push_back({kind.name, kind.column, kind.length});
        rows = std::max(rows, kind.values.size());
    }
    Batch batch{0, std::vector<std::vector<Variant>>(rows)};
    for (size_t row = 0; row < rows; ++row) {
        for (const ValueKind& kind : kinds) {
            batch.rows[row].push_back(row < kind.values.size() ? kind.values[row].value : Variant());
        }
    }
    return NewRowset(columns, {batch});
}

void StoreValues(Corpus& corpus) {
    // A bag refuses a null value, and its text form an empty one.
    corpus.Store("values/bag", "PropertyBag", [] { return BagOf(EveryValue({VT_NULL})); },
                 {StoredPath::dom, StoredPath::streaming});
    corpus.Store("values/bag", "PropertyBag",
                 [] {
                     return BagOf(EveryValue({VT_NULL, VT_EMPTY}));
                 },
                 {StoredPath::text});
    corpus.Store("values/values", "Values", [] { return ValuesOf(EveryValue()); },
                 {StoredPath::dom, StoredPath::streaming});
    corpus.Store("values/record", "Record", [] { return RecordOf(EveryValue()); },
                 {StoredPath::dom, StoredPath::streaming});
    corpus.Store("values/rowset", "Rowset", RowsetOfEveryKind,
                 {StoredPath::xmlData, StoredPath::dom, StoredPath::streaming});
}

// ---- Decimal texts written by hand, each where a save writes a value of its own. ------------------------------------

const std::pair<const wchar_t*, const char*> kDecimalTexts[] = {
    {L"29 places", "0.10000000000000000000000000000"},
    {L"minus one at 29 places", "-1.00000000000000000000000000000"},
    {L"39 zeros", "0.1000000000000000000000000000000000000000"},
    {L"exact at 28 places", "1.23456789012345678901234567890"},
    {L"largest at 28 places", "7.92281625142643375935439503350"},
    {L"29 zeros", "0.00000000000000000000000000000"},
    {L"parentheses", "(0.10000000000000000000000000000)"},
    {L"trailing minus", "0.10000000000000000000000000000-"},
    {L"exponent", "1.00000000000000000000000000000E0"},
};

/// The text with each of its values 0.1, 0.2, ... (an element's text or an attribute's) replaced by a decimal text.
std::string WithDecimalTexts(std::string text) {
    for (size_t i = std::size(kDecimalTexts); i-- > 0;) {
        const std::string marker = "0." + std::to_string(i + 1);
        std::vector<size_t> places;
        for (size_t at = text.find(marker); at != text.npos; at = text.find(marker, at + 1)) {
            const size_t end = at + marker.size();
            const bool delimited = at > 0 && end < text.size() &&
                                   std::string_view(">\"").find(text[at - 1]) != text.npos &&
                                   text[end] == (text[at - 1] == '>' ? '<' : '"');
            if (delimited) places.push_back(at);
        }
        if (places.size() != 1) throw std::logic_error("A form holds no single value " + marker + " to replace");
        text.replace(places[0], marker.size(), kDecimalTexts[i].second);
    }
    return text;
}

/// The decimals 0.1, 0.2, ..., one for each text, named by the text.
std::vector<NamedValue> DecimalMarkers() {
    std::vector<NamedValue> markers;
    markers.reserve(std::size(kDecimalTexts));
    for (size_t i = 0; i < std::size(kDecimalTexts); ++i) {
        markers.push_back({std::wstring(L"Decimal ") + kDecimalTexts[i].first, DecimalOf(long(i + 1), 1)});
    }
    return markers;
}

void StoreDecimalTexts(Corpus& corpus) {
    Batch batch{0, {}};
    for (const NamedValue& marker : DecimalMarkers()) {
        batch.rows.push_back({marker.value});
    }
    const std::pair<const char*, ComPtr<IUnknown>> holders[] = {
        {"PropertyBag", BagOf(DecimalMarkers())},
        {"Values", ValuesOf(DecimalMarkers(), false)},
        {"Rowset", NewRowset({{L"D", ztFieldValueTypeDecimalField, 16}}, {batch})},
    };
    for (const auto& [holder, object] : holders) {
        for (const StoredPath path : {StoredPath::dom, StoredPath::streaming, StoredPath::xmlData}) {
            if (path == StoredPath::xmlData && std::string_view(holder) != "Rowset") continue;
            corpus.StoreText("decimal-texts/" + std::string(holder) + SuffixOf(path), holder, path,
                             WithDecimalTexts(Save(path, object.Get())));
        }
    }
}

}  // namespace
}  // namespace tarnel::test::corpus

int wmain(int argc, wchar_t** argv) {
    using namespace tarnel::test::corpus;
    if (argc != 2) {
        std::cerr << "Usage: make_corpus <folder of the release>\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    if (std::filesystem::exists(folder)) {
        std::cerr << folder.string() << " exists: a release's corpus is stored once and never written again\n";
        return 1;
    }
    // The library beside the program, as the tests have it.
    if (!LoadLibraryW(L"tarnel.dll") || FAILED(CoInitializeEx(nullptr, COINIT_MULTITHREADED))) return 1;
    int result = 0;
    try {
        Corpus corpus(folder);
        StoreEveryClass(corpus);
        StoreNullEntries(corpus);
        StoreTextsAndRowsets(corpus);
        StoreDocuments(corpus);
        StoreValues(corpus);
        StoreDecimalTexts(corpus);
        corpus.WriteManifest();
    } catch (const _com_error& error) {
        std::cerr << "The corpus is incomplete: a call failed with " << CodeText(error.Error()) << '\n';
        result = 1;
    } catch (const std::exception& error) {
        std::cerr << "The corpus is incomplete: " << error.what() << '\n';
        result = 1;
    }
    CoUninitialize();
    return result;
}
