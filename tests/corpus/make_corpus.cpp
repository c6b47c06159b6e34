// Stores a corpus of documents as this release of the library saves them, with a manifest of what it makes of each
// stored file: whether it loads, and whether the loaded object then copies. corpus_test.cpp loads every file of every
// release's corpus with the library of the day, saves it again and holds the bytes and the outcome to the manifest.
//
//     scripts/corpus            stores tests/corpus/<the project's version>, under Wine
//
// A release's folder is stored once and then kept as it is; the program refuses a folder that exists. The next
// release, with its own version in CMakeLists.txt, runs scripts/corpus to store its folder beside the earlier ones,
// which go on testing what was stored before it. A class added to the object map is stored by its row in the contract
// tests; a new form of document (a new member, a text that a change makes load) gets its lines in its section here.
// The files are the library's own saves, but for the decimal texts, which are written by hand. The program names each
// file that the library does not save again as it stands, before or after a copy: the test lists each with its reason.

#include <functional>
#include <iostream>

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

class Corpus {
public:
    explicit Corpus(std::filesystem::path folder) : folder_(std::move(folder)) {}

    void WriteManifest() const { corpus::WriteManifest(folder_, entries_); }

    /// A text as it stands, which is the stored document.
    void StoreText(const std::string& file, const std::string& className, StoredPath path, const std::string& text) {
        WriteFile(folder_ / file, text);
        const Outcome outcome = Replay(className, path, text);
        entries_.push_back({file, className, path, outcome.load, outcome.copy});
        if (FAILED(outcome.load)) return;
        if (outcome.saved != text) {
            std::cerr << file << ": saved again, " << FirstDifference(text, outcome.saved) << '\n';
        }
        if (outcome.copy && outcome.savedAfterCopy != outcome.saved) {
            std::cerr << file << ": saved after its copy, " << FirstDifference(outcome.saved, outcome.savedAfterCopy)
                      << '\n';
        }
    }

    /// An object as each path saves it; each path gets an object of its own, since a save may make members.
    void Store(const std::string& stem, const std::string& className, const Make& make,
               std::initializer_list<StoredPath> paths) {
        for (const StoredPath path : paths) {
            std::string text;
            const HRESULT saved = Guard([&] { text = Save(path, make().Get()); });
            if (FAILED(saved)) {
                std::cerr << stem << SuffixOf(path) << ": not stored, since it saves with " << CodeText(saved) << '\n';
                continue;
            }
            StoreText(stem + SuffixOf(path), className, path, text);
        }
    }

    /// A document that the DOM path saves with and without content references, and the streaming path.
    void StoreDocument(const std::string& stem, const Make& make) {
        Store(stem, "DataDocument", make, {StoredPath::dom, StoredPath::domWithReferences, StoredPath::streaming});
    }

private:
    std::filesystem::path folder_;
    std::vector<Entry> entries_;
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

// ---- Collections with a null entry after their items. ---------------------------------------------------------------

template <class Collection>
void AddNull(IUnknown* collection) {
    Check(Require<Collection>(collection)->Add(nullptr));
}

struct CollectionClass {
    const char* name;
    const CLSID* clsid;
    void (*addNull)(IUnknown*);
};

const CollectionClass kCollectionsWithNulls[] = {
    {"FilterItems", &CLSID_FilterItems, AddNull<IKPLFilterItems>},
    {"Filters", &CLSID_Filters, AddNull<IKPLFilters>},
    {"Sorts", &CLSID_Sorts, AddNull<IKPLSorts>},
    {"Tables", &CLSID_Tables, AddNull<IKPLTables>},
    {"TableLinks", &CLSID_TableLinks, AddNull<IKPLTableLinks>},
    {"FieldLinks", &CLSID_FieldLinks, AddNull<IKPLFieldLinks>},
    {"TableJoins", &CLSID_TableJoins, AddNull<IKPLTableJoins>},
    {"Alerts", &CLSID_Alerts, AddNull<IKPLAlerts>},
    {"Groups", &CLSID_Groups, AddNull<IKPLGroups>},
    {"Records", &CLSID_Records, AddNull<IKPLRecords>},
};

void StoreNullEntries(Corpus& corpus) {
    for (const CollectionClass& collection : kCollectionsWithNulls) {
        const Make make = [&] {
            auto object = Filled<IUnknown>(*collection.clsid);
            collection.addNull(object.Get());
            return object;
        };
        corpus.Store(std::string("null-entries/") + collection.name, collection.name, make,
                     {StoredPath::dom, StoredPath::domWithReferences, StoredPath::streaming});
    }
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
                                         Variant(true), VariantOf(VT_CY, L"12.5")}) {
                Check(path->Add(value));
            }
            return path;
        },
        {StoredPath::text});
    corpus.Store("texts/null-group-path", "NullGroupPath", [] { return Create<IUnknown>(CLSID_NullGroupPath); },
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

void StoreDocuments(Corpus& corpus) {
    corpus.StoreDocument("documents/sales-report", [] { return examples::BuildSalesReport(); });
    for (const auto& [name, build] : kReferenceCases) {
        corpus.StoreDocument(std::string("documents/") + name, [&] {
            TableT t;
            build(t);
            return t.report.Document();
        });
    }
}

// ---- Values in every holder that keeps one. ------------------------------------------------------------------------

/// Each holder of a value, holding `value`.
const std::pair<const char*, std::function<ComPtr<IUnknown>(const Variant&)>> kHolders[] = {
    {"PropertyBag",
     [](const Variant& value) {
         const auto bag = Create<IKPLPropertyBag>(CLSID_PropertyBag);
         Check(bag->put_Item(L"Amount"_b, value));
         return ComPtr<IUnknown>(bag);
     }},
    {"ConstantValue",
     [](const Variant& value) {
         const auto constant = Create<IKPLConstantValue>(CLSID_ConstantValue);
         Check(constant->put_Value(value));
         return ComPtr<IUnknown>(constant);
     }},
    {"ParameterFieldRangeValue",
     [](const Variant& value) {
         const auto range = Create<IKPLParameterFieldRangeValue>(CLSID_ParameterFieldRangeValue);
         Check(range->put_BeginValue(value));
         Check(range->put_EndValue(value));
         return ComPtr<IUnknown>(range);
     }},
    {"Record", [](const Variant& value) { return ComPtr<IUnknown>(NewRecord({value})); }},
};

// The amounts that a double does not hold exactly, and the ends of the range.
const wchar_t* const kAmounts[] = {L"900719925474.0993",
                                   L"90071992547409.93",
                                   L"922337203685477.5807",
                                   L"-922337203685477.5808",
                                   L"-922337203685477.5807",
                                   L"12.5",
                                   L"-0.0001",
                                   L"0"};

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

void StoreCurrencies(Corpus& corpus) {
    for (const wchar_t* amount : kAmounts) {
        const std::string text = Utf8(amount);
        for (const auto& [holder, make] : kHolders) {
            corpus.Store("currency/" + std::string(holder) + "-" + text, holder, [&] { return make(Currency(amount)); },
                         {StoredPath::dom, StoredPath::streaming});
        }
        corpus.Store("currency/PropertyBag-" + text, "PropertyBag",
                     [&] { return kHolders[0].second(Currency(amount)); }, {StoredPath::text});
    }
}

// ---- Decimal texts written by hand: each stands where a save writes 0.1. -------------------------------------------

const std::pair<const char*, const char*> kDecimalTexts[] = {
    {"29-places", "0.10000000000000000000000000000"},
    {"minus-one-29-places", "-1.00000000000000000000000000000"},
    {"39-zeros", "0.1000000000000000000000000000000000000000"},
    {"exact-at-28-places", "1.23456789012345678901234567890"},
    {"largest-at-28-places", "7.92281625142643375935439503350"},
    {"29-zeros", "0.00000000000000000000000000000"},
    {"parentheses", "(0.10000000000000000000000000000)"},
    {"trailing-minus", "0.10000000000000000000000000000-"},
    {"exponent", "1.00000000000000000000000000000E0"},
};

/// The text with its one value 0.1, an element's text or an attribute's, replaced.
std::string Replaced(const std::string& text, const std::string& decimal) {
    std::vector<size_t> places;
    for (size_t at = text.find("0.1"); at != text.npos; at = text.find("0.1", at + 1)) {
        const bool delimited = at > 0 && at + 3 < text.size() &&
                               std::string_view(">\"").find(text[at - 1]) != text.npos &&
                               text[at + 3] == (text[at - 1] == '>' ? '<' : '"');
        if (delimited) places.push_back(at);
    }
    if (places.size() != 1) throw std::logic_error("The form of a decimal holds no single value 0.1 to replace");
    return text.substr(0, places[0]) + decimal + text.substr(places[0] + 3);
}

void StoreDecimalTexts(Corpus& corpus) {
    const Variant tenth = DecimalOf(1, 1);
    const ComPtr<IUnknown> rowset = NewRowset({{L"D", ztFieldValueTypeDecimalField, 16}}, {{0, {{tenth}}}});
    const std::pair<const char*, ComPtr<IUnknown>> holders[] = {
        {"ConstantValue", kHolders[1].second(tenth)}, {"PropertyBag", kHolders[0].second(tenth)}, {"Rowset", rowset}};
    for (const auto& [holder, object] : holders) {
        for (const StoredPath path : {StoredPath::dom, StoredPath::streaming, StoredPath::xmlData}) {
            if (path == StoredPath::xmlData && object != rowset) continue;
            const std::string form = Save(path, object.Get());
            for (const auto& [name, decimal] : kDecimalTexts) {
                corpus.StoreText("decimal/" + std::string(holder) + "-" + name + SuffixOf(path), holder, path,
                                 Replaced(form, decimal));
            }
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
        StoreCurrencies(corpus);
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
