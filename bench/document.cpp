#include <string>

#include "bench/bare_dom.h"
#include "bench/harness.h"
#include "bench/objects.h"
#include "examples/report_builder.h"
#include "host/counting_writer.h"
#include "host/persistence.h"

namespace tarnel::bench {
namespace {

using Document = ComPtr<IKPLDataDocument>;

constexpr int kFieldsPerTable = 100;
constexpr int kTables = 100;
/// A document and what is made of it outgrow a core's own cache between 1,000 and 10,000 fields, so figures that walk
/// memory more than they compute measure their growth from 10,000 fields to 100,000.
constexpr int kTablesPastTheCache = 1'000;
/// Copying or comparing fields does little but walk the objects, and what a field costs goes on rising up to 30,000
/// fields, where a document and its copy outgrow the cache that the cores share as well; their growth is measured
/// from 100,000 fields to 1,000,000.
constexpr int kTablesPastTheSharedCache = 10'000;
/// Documents of formula fields or groups outgrow a core's own cache between 1,000 and 10,000 of them.
constexpr int kItemsPastTheCache = 100'000;
/// As many as make a text of about 10 MB on either path.
constexpr int kTablesOfTenMegabytes = 200;

/// Every database field is used once: as a result field, in a sort or in a filter item, by turns.
Document Generate(int tables = kTables) {
    examples::ReportBuilder report(L"Generated");
    for (int tableNumber = 0; tableNumber < tables; ++tableNumber) {
        const auto table = report.AddTable((L"Table" + std::to_wstring(tableNumber)).c_str());
        for (long number = 0; number < kFieldsPerTable; ++number) {
            const std::wstring name = L"Column" + std::to_wstring(number);
            const auto field = report.AddColumn(table, name.c_str(), ztFieldValueTypeInt32sField, 4);
            switch (number % 3) {
            case 0: report.Show(field); break;
            case 1: report.SortBy(field, ztSortDirectionAscendingOrder); break;
            default: report.Select(field, ztSelectionOperationEqual, {Variant(number)});
            }
        }
    }
    return report.Document();
}

Document NewDocument() {
    return Create<IKPLDataDocument>(CLSID_DataDocument);
}

/// `prepare(document)` gives the work to time, on a document of that many tables and on one a tenth of its size.
Measurement CompareSizes(const auto& prepare, int tables = kTables) {
    const auto large = prepare(Generate(tables));
    const auto small = prepare(Generate(tables / 10));
    return CompareSamples([&] { return TimeMaking(large); }, [&] { return TimeMaking(small); });
}

ComPtr<IXMLDOMDocument> SaveCompactly(const Document& document) {
    return host::SaveToDom(document.Get(), host::NewContext(ztPersistContentReferences).Get());
}

/// A tree as it comes from a file.
ComPtr<IXMLDOMDocument> Reparsed(const ComPtr<IXMLDOMDocument>& tree) {
    return host::ParseDocument(host::XmlOf(tree.Get()));
}

Document LoadFromDom(const ComPtr<IXMLDOMDocument>& tree, ISPersistXmlContext* context) {
    Document loaded = NewDocument();
    host::LoadFromDom(loaded.Get(), tree.Get(), context);
    return loaded;
}

Document LoadStreamed(const std::wstring& xml) {
    return ReadFromText<IKPLDataDocument>(CLSID_DataDocument, xml);
}

/// `load(text)` on the text that `write(document)` gives of a document of about 10 MB, and of one a tenth of its size.
Measurement CompareTextSizes(const auto& write, const auto& load) {
    return CompareLoads(load, write(Generate(kTablesOfTenMegabytes)), write(Generate(kTablesOfTenMegabytes / 10)));
}

ComPtr<IXMLDOMElement> RootOf(const ComPtr<IXMLDOMDocument>& tree) {
    return Fetch(tree, &IXMLDOMDocument::get_documentElement);
}

const Figure kDomSave("document: DOM save, 10,000 / 1,000 fields", 13, [] {
    return CompareSizes([](const Document& document) { return [document] { return SaveCompactly(document); }; });
});

const Figure kDomLoad("document: DOM load, 10,000 / 1,000 fields", 13, [] {
    return CompareSizes([](const Document& document) {
        return [tree = Reparsed(SaveCompactly(document))] { return LoadFromDom(tree, host::NewContext().Get()); };
    });
});

Measurement CompareStreamingSaves(int tables) {
    return CompareSizes([](const Document& document) { return [document] { return host::WriteXml(document.Get()); }; },
                        tables);
}

const Figure kStreamingSave("document: streaming save, 100,000 / 10,000 fields", 13,
                            [] { return CompareStreamingSaves(kTablesPastTheCache); });

const Figure kStreamingSaveInCache("document: streaming save, 10,000 / 1,000 fields, for information",
                                   [] { return CompareStreamingSaves(kTables); });

const Figure kStreamingLoad("document: streaming load, 10,000 / 1,000 fields", 13, [] {
    return CompareSizes(
        [](const Document& document) { return [xml = host::WriteXml(document.Get())] { return LoadStreamed(xml); }; });
});

const Figure kDomLoadText("document: DOM load from text, 10 MB / 1 MB", 13, [] {
    return CompareTextSizes(
        [](const Document& document) { return host::XmlOf(SaveCompactly(document).Get()); },
        [](const std::wstring& xml) { return LoadFromText<IKPLDataDocument>(CLSID_DataDocument, xml); });
});

const Figure kStreamingLoadText("document: streaming load from text, 10 MB / 1 MB", 13, [] {
    return CompareTextSizes([](const Document& document) { return host::WriteXml(document.Get()); }, LoadStreamed);
});

// Without a context, so that no element is written or read by reference and the library handles the whole tree.

const Figure kDomSaveOverhead("document: DOM save / bare MSXML building the tree", 1.5, [] {
    const auto save = [document = Generate()] { return host::SaveToDom(document.Get(), nullptr); };
    const auto build = [tree = Capture(*RootOf(save()))] { return BuildBare(tree); };
    return CompareSamples([&] { return TimeMaking(save); }, [&] { return TimeMaking(build); });
});

const Figure kDomLoadOverhead("document: DOM load / bare MSXML walking the tree", 2, [] {
    const auto tree = Reparsed(host::SaveToDom(Generate().Get(), nullptr));
    return CompareSamples([&] { return TimeMaking([&] { return LoadFromDom(tree, nullptr); }); },
                          [&] { return Time([&] { WalkBare(*RootOf(tree)); }); });
});

const Figure kStreamingOverhead("document: streaming save, only counted / DOM save", 0.2, [] {
    const Document document = Generate();
    const auto count = [&] {
        const auto writer = com::Make<host::CountingWriter>();
        Check(Require<IZtXmlSerialize>(document.Get())->WriteContents(writer.Get(), nullptr));
        return writer->Elements();
    };
    return CompareSamples([&] { return TimeMaking(count); },
                          [&] { return TimeMaking([&] { return host::SaveToDom(document.Get(), nullptr); }); });
});

/// The document as a stream loads it: each reference is an object of its own, which equals the one that it refers to.
Document StreamLoaded(const Document& document) {
    return LoadStreamed(host::WriteXml(document.Get()));
}

/// `generate(count)` of `count` and of a tenth of it, to be deep cloned as built or after a stream load.
Measurement CompareClones(const auto& generate, int count, bool streamLoaded) {
    const auto prepare = [&](int size) {
        const Document built = generate(size);
        return streamLoaded ? StreamLoaded(built) : built;
    };
    const auto cloneOf = [](const Document& document) {
        return [document] { return Fetch(document, &IKPLDocument::Clone, VARIANT_TRUE); };
    };
    const auto large = cloneOf(prepare(count));
    const auto small = cloneOf(prepare(count / 10));
    return CompareSamples([&] { return TimeMaking(large); }, [&] { return TimeMaking(small); });
}

/// So many formula fields of one name, each with a text of its own, shown and sorted on: each is a namesake of all.
Document GenerateNamesakes(int formulas) {
    examples::ReportBuilder report(L"Namesakes");
    for (int number = 0; number < formulas; ++number) {
        const auto formula =
            report.AddFormula(L"Formula", ztFieldValueTypeInt32sField, std::to_wstring(number).c_str());
        report.Show(formula);
        report.SortBy(formula, ztSortDirectionAscendingOrder);
    }
    return report.Document();
}

/// So many formula fields of one name and text, shown and sorted on, each told apart only by the value of an attribute.
Document GenerateAttributedNamesakes(int formulas) {
    examples::ReportBuilder report(L"Namesakes");
    for (int number = 0; number < formulas; ++number) {
        const auto formula = report.AddFormula(L"Formula", ztFieldValueTypeInt32sField, L"1");
        Check(Fetch(formula, &IKPLField::get_Attributes)->put_Item(Bstr(L"Number").Get(), Variant(long{number})));
        report.Show(formula);
        report.SortBy(formula, ztSortDirectionAscendingOrder);
    }
    return report.Document();
}

/// A group on every column, each with a sum of that column over it.
Document GenerateGroups(int groups) {
    examples::ReportBuilder report(L"Groups");
    for (int tableNumber = 0; tableNumber < groups / kFieldsPerTable; ++tableNumber) {
        const auto table = report.AddTable((L"Table" + std::to_wstring(tableNumber)).c_str());
        for (long number = 0; number < kFieldsPerTable; ++number) {
            const std::wstring name = L"Column" + std::to_wstring(number);
            const auto field = report.AddColumn(table, name.c_str(), ztFieldValueTypeInt32sField, 4);
            report.AddSum(field, report.GroupBy(field));
        }
    }
    return report.Document();
}

/// So many groups on one column, each with a sum over it, told apart only by their specified options: every other one
/// by the name that they give the values that they do not specify, the rest by the value of their filter.
Document GenerateGroupsOfOneColumn(int groups) {
    examples::ReportBuilder report(L"Groups");
    const auto field = report.AddColumn(report.AddTable(L"Table"), L"Column", ztFieldValueTypeInt32sField, 4);
    for (long number = 0; number < groups; ++number) {
        const auto group = report.GroupBy(field);
        const auto options = Create<IKPLSpecifiedGroupOptions>(CLSID_SpecifiedGroupOptions);
        if (number % 2 == 0) {
            Check(options->put_UnspecifiedValuesName(Bstr(std::to_wstring(number)).Get()));
        } else {
            const auto filter = Create<IKPLFilter>(CLSID_Filter);
            const auto condition = report.Condition(field, ztSelectionOperationEqual, {Variant(number)});
            Check(Fetch(filter, &IKPLFilter::get_FilterItems)->Add(condition.Get()));
            Check(Fetch(options, &IKPLSpecifiedGroupOptions::get_SpecifiedValueFilters)->Add(filter.Get()));
        }
        Check(group->put_Options(options.Get()));
        report.AddSum(field, group);
    }
    return report.Document();
}

const Figure kCloneLoaded("document: deep Clone after a stream load, 100,000 / 10,000 fields", 13, [] {
    return CompareClones([](int tables) { return Generate(tables); }, kTablesPastTheCache, true);
});

const Figure kCloneLoadedOverBuilt("document: deep Clone after a stream load / as built, 10,000 fields", 3, [] {
    const Document built = Generate();
    const Document loaded = StreamLoaded(built);
    return CompareSamples([&] { return TimeMaking([&] { return Fetch(loaded, &IKPLDocument::Clone, VARIANT_TRUE); }); },
                          [&] { return TimeMaking([&] { return Fetch(built, &IKPLDocument::Clone, VARIANT_TRUE); }); });
});

const Figure kCloneNamesakes("document: deep Clone, 100,000 / 10,000 formula fields of one name after a stream load",
                             13, [] { return CompareClones(GenerateNamesakes, kItemsPastTheCache, true); });

const Figure kCloneAttributedNamesakes(
    "document: deep Clone, 100,000 / 10,000 formula fields told apart by an attribute after a stream load", 13,
    [] { return CompareClones(GenerateAttributedNamesakes, kItemsPastTheCache, true); });

const Figure kCloneGroupsOfOneColumn(
    "document: deep Clone, 10,000 / 1,000 groups of one column told apart by their options after a stream load", 13,
    [] { return CompareClones(GenerateGroupsOfOneColumn, 10'000, true); });

// What a group costs rises from 10,000 of them to 30,000, as a document and its copy outgrow the cache that the cores
// share.
const Figure kCloneGroups("document: deep Clone, 300,000 / 30,000 groups with a summary each, as built", 13,
                          [] { return CompareClones(GenerateGroups, 300'000, false); });

// Each group of a stream-loaded document is compared with the one that it stands for, which costs far more than
// reading it. At 100,000 / 10,000 groups the small copy, taken between copies of the large, took 0.18 s in one run and
// 5.6 s in another: the heap that Wine keeps after the large copies, not the library's growth.
const Figure kCloneGroupsLoaded("document: deep Clone, 10,000 / 1,000 groups with a summary each, after a stream load",
                                13, [] { return CompareClones(GenerateGroups, 10'000, true); });

// The sizes that these figures had before, where the small document stays in the cache.

const Figure kCloneNamesakesInCache(
    "document: deep Clone, 1,000 / 100 formula fields of one name after a stream load, for information",
    [] { return CompareClones(GenerateNamesakes, 1'000, true); });

const Figure kCloneAttributedNamesakesInCache(
    "document: deep Clone, 10,000 / 1,000 formula fields told apart by an attribute after a stream load, for "
    "information",
    [] { return CompareClones(GenerateAttributedNamesakes, 10'000, true); });

const Figure kCloneGroupsInCache(
    "document: deep Clone, 10,000 / 1,000 groups with a summary each, as built, for information",
    [] { return CompareClones(GenerateGroups, 10'000, false); });

Measurement CompareCopies(int tables) {
    return CompareSizes(
        [](const Document& document) {
            return [document] { return Fetch(document, &IKPLDocument::Clone, VARIANT_TRUE); };
        },
        tables);
}

Measurement CompareComparisons(int tables) {
    return CompareSizes(
        [](const Document& document) {
            return [document, copy = Fetch(document, &IKPLDocument::Clone, VARIANT_TRUE)] {
                if (!Fetch(document, &IKPLDocument::Equals, copy.Get())) LyError::ThrowError(E_UNEXPECTED);
                return true;
            };
        },
        tables);
}

// The sizes that these figures had before, where the small document stays in the shared cache and the large does not.

const Figure kCloneInCache("document: deep Clone, 100,000 / 10,000 fields, for information",
                           [] { return CompareCopies(kTablesPastTheCache); });

const Figure kEqualsInCache("document: Equals, 100,000 / 10,000 fields, for information",
                            [] { return CompareComparisons(kTablesPastTheCache); });

// Last of the document's figures: the heap that their large documents leave behind slows the large document of a
// figure that follows more than its small one.

const Figure kClone("document: deep Clone, 1,000,000 / 100,000 fields", 13,
                    [] { return CompareCopies(kTablesPastTheSharedCache); });

const Figure kEquals("document: Equals, 1,000,000 / 100,000 fields", 13,
                     [] { return CompareComparisons(kTablesPastTheSharedCache); });

}  // namespace
}  // namespace tarnel::bench
