// Every document that a release stored (tests/corpus/<release>/, made by make_corpus.cpp) loads with the library of
// today as it did then, saves again on its own path to the bytes that the manifest names, and copies if it copied
// then; from 10.3 on, its save after its copy, its copy's saves on both paths and the copy's equality with it both
// ways are held to the manifest too. What a change means to differ is a row of kMeantDifferences, naming each file
// that it alters, with the rule that means it.

#include <algorithm>
#include <functional>

#include "tests/corpus/corpus.h"

namespace tarnel::test::corpus {
namespace {

enum class Difference {
    /// What it saves again after loading, against the stored file.
    bytes,
    /// What it saves after its deep copy, against what it saved before or the manifest's file.
    bytesAfterCopy,
    /// What its deep copy saves on each path, against the manifest's files.
    copyBytes,
    /// The result of its load, its copy or its copy's saves, and the copy's equality with it both ways, against the
    /// manifest. A meant difference lets a stored failure succeed; a success that becomes a failure is never meant.
    outcome,
};

struct MeantDifference {
    Difference difference;
    /// The rule that means it.
    const char* reason;
    /// Each file that it differs in, as "<release>/<file>".
    std::vector<std::string> files;
};

using Names = std::vector<std::string>;

/// Every "<folder>/<stem><suffix>" of the stems and suffixes.
Names FilesOf(const std::string& folder, const Names& stems, const Names& suffixes) {
    Names files;
    for (const std::string& stem : stems) {
        for (const std::string& suffix : suffixes) {
            files.push_back(std::string(folder).append("/").append(stem).append(suffix));
        }
    }
    return files;
}

Names Joined(std::initializer_list<Names> lists) {
    Names files;
    for (const Names& list : lists) {
        files.insert(files.end(), list.begin(), list.end());
    }
    return files;
}

const Names kDocumentPaths = {".dom.xml", ".references.xml", ".streaming.xml"};
const Names kValuePaths = {".dom.xml", ".streaming.xml"};

// 10.2's decimal texts, written by hand: those that hold their number exactly failed to load, or left a rowset's value
// empty, and now load as it; OLE Automation's conversion reads the others, as it did.
const Names kExactDecimalTexts = {
    "29-places", "29-zeros", "39-zeros", "exact-at-28-places", "largest-at-28-places", "minus-one-29-places"};
const Names kEveryDecimalText = Joined({kExactDecimalTexts, {"exponent", "parentheses", "trailing-minus"}});

Names DecimalFiles(const std::string& holder, const Names& texts, const Names& suffixes) {
    Names stems;
    for (const std::string& text : texts) {
        stems.push_back(std::string(holder).append("-").append(text));
    }
    return FilesOf("10.2/decimal", stems, suffixes);
}

constexpr const char* kCopyMakesMembers =
    "a deep copy reads every collection and filter of its source's definition and of its groups' options, which makes "
    "those that were not made, and compares a reference with the fields it may stand for, reading their Attributes, "
    "and with the groups it may stand for, reading their options' filters down to their values, which makes them";

constexpr const char* kDecimalsHeldExactly =
    "a decimal text whose number a decimal holds exactly loads as that number, its trailing zeros beyond 28 places "
    "dropped";

// A change that means to alter what a stored file saves as, or what becomes of it, adds its row here, naming each file
// that it alters. The rows of 10.2 are what the library did differently when 10.3 stored its corpus; 10.3's manifest
// records all that the library then did, and needs none. The first row that names a file gives the reason shown.
const std::vector<MeantDifference> kMeantDifferences = {
    {Difference::outcome, kDecimalsHeldExactly,
     Joined({DecimalFiles("ConstantValue", kExactDecimalTexts, kValuePaths),
             DecimalFiles("PropertyBag", kExactDecimalTexts, kValuePaths)})},
    {Difference::bytes,
     "a rowset's column keeps a decimal text whose number a decimal holds exactly, which it left empty, its trailing "
     "zeros beyond 28 places dropped",
     DecimalFiles("Rowset", kExactDecimalTexts, kValuePaths)},
    {Difference::bytes, "a decimal text written by hand saves in the form that the library writes",
     Joined({DecimalFiles("ConstantValue", kEveryDecimalText, kValuePaths),
             DecimalFiles("PropertyBag", kEveryDecimalText, kValuePaths),
             DecimalFiles("Rowset", kEveryDecimalText, Joined({kValuePaths, {".xmldata.xml"}}))})},
    {Difference::bytes,
     "a batch saves as an empty element, which the streaming load of batches leaves out",
     {"10.2/classes/RecordBatches.streaming.xml"}},
    {Difference::bytes,
     "the streaming load of records leaves out a null entry",
     {"10.2/null-entries/Records.streaming.xml"}},
    {Difference::bytes,
     "the streaming load of groups leaves out a null entry",
     {"10.2/null-entries/Groups.streaming.xml"}},
    {Difference::bytes, "a bag's text form writes an object as an empty value, read as none", {"10.2/texts/bag.txt"}},
    {Difference::bytes, "the plain rowset form reads a blob column back empty", {"10.2/rowsets/sample.xmldata.xml"}},
    {Difference::outcome,
     "a reference to a field that the document does not hold binds to the first field of its formula form, ignoring "
     "case",
     FilesOf("10.2/documents",
             {"loose-browse-field", "loose-filter-item", "loose-group", "loose-result-field", "loose-sort",
              "loose-summarized-field"},
             kDocumentPaths)},
    {Difference::bytesAfterCopy, kCopyMakesMembers,
     Joined({FilesOf("10.2/classes", {"DataDocument"}, kDocumentPaths),
             {"10.2/classes/DataSet.references.xml", "10.2/classes/Rowsets.references.xml"},
             FilesOf("10.2/documents",
                     {"sales-report", "loose-browse-field", "loose-filter-item", "loose-group", "loose-result-field",
                      "loose-sort", "loose-summarized-field", "namesakes-columns", "namesakes-formula-fields",
                      "namesakes-parameter-fields", "namesakes-running-totals", "namesakes-summaries",
                      "half-made-running-total", "half-made-summary", "half-made-texts"},
                     kDocumentPaths)})},
};

/// A stored file, and what the manifest of its release says of it.
struct Stored {
    std::filesystem::path folder;
    std::string release;
    Entry entry;

    std::string Name() const { return release + "/" + entry.file; }
    std::string Read(const std::string& file) const { return ReadFile(folder / file); }

    friend void PrintTo(const Stored& stored, std::ostream* out) { *out << stored.Name(); }
};

std::vector<Stored> EveryStoredFile() {
    std::vector<Stored> files;
    for (const auto& folder : std::filesystem::directory_iterator(TARNEL_CORPUS_DIR)) {
        if (!std::filesystem::exists(ManifestOf(folder.path()))) continue;
        for (Entry& entry : ReadManifest(folder.path())) {
            files.push_back({folder.path(), folder.path().filename().string(), std::move(entry)});
        }
    }
    std::ranges::sort(files, {}, &Stored::Name);
    return files;
}

std::string OutcomeText(const std::optional<HRESULT>& result) {
    return result ? CodeText(*result) : "none";
}

class StoredDocument : public testing::TestWithParam<Stored> {
protected:
    /// The reason of the first row that means the difference for this file; null if none does.
    static const char* Meant(Difference difference) {
        const auto found = std::ranges::find_if(kMeantDifferences, [&](const MeantDifference& meant) {
            return meant.difference == difference && std::ranges::count(meant.files, GetParam().Name()) > 0;
        });
        return found == std::end(kMeantDifferences) ? nullptr : found->reason;
    }

    /// A result as the manifest has it. A meant difference lets a stored failure succeed, and nothing else.
    static void ExpectOutcome(const std::string& what, const std::string& stored, const std::string& now,
                              const std::string& success) {
        if (now == success && Meant(Difference::outcome)) return;
        EXPECT_EQ(now, stored) << "the manifest's " << what;
    }

    /// Bytes as the manifest's file holds them. Where a difference is meant, the new form must at least save again
    /// as it is, when `replayed` can tell.
    static void ExpectBytes(Difference difference, const std::string& what, const std::string& expected,
                            const std::string& file, const std::string& now,
                            const std::function<std::string()>& replayed = {}) {
        if (const char* reason = Meant(difference)) {
            if (!replayed) return;
            SCOPED_TRACE(std::string("its bytes may differ: ") + reason);
            const std::string again = replayed();
            EXPECT_TRUE(again == now) << what << ", its new form saved again, " << FirstDifference(now, again);
            return;
        }
        EXPECT_TRUE(now == expected) << what << " (" << file << "), " << FirstDifference(expected, now);
    }
};

TEST_P(StoredDocument, LoadsSavesAndCopiesAsWhenItWasStored) {
    const Stored& stored = GetParam();
    const Entry& entry = stored.entry;
    SCOPED_TRACE(stored.Name() + ", stored on the " + NameOf(entry.path) + " path");
    std::vector<StoredPath> copyPaths;
    copyPaths.reserve(entry.copySaves.size());
    for (const CopySave& save : entry.copySaves) {
        copyPaths.push_back(save.path);
    }
    const Outcome now = Replay(entry.className, entry.path, stored.Read(entry.file), copyPaths);

    if (entry.load == S_OK) {
        ASSERT_OK(now.load) << "it loaded when it was stored";
    }
    if (entry.copy == S_OK) {
        EXPECT_EQ(OutcomeText(now.copy), "S_OK") << "it copied when it was stored";
    }
    ExpectOutcome("result of the load", CodeText(entry.load), CodeText(now.load), "S_OK");
    ExpectOutcome("result of the copy", OutcomeText(entry.copy), OutcomeText(now.copy), "S_OK");
    if (FAILED(now.load)) return;
    ASSERT_OK(now.save) << "it saves again after loading";

    ExpectBytes(Difference::bytes, "saved again", stored.Read(entry.saved), entry.saved, now.saved,
                [&] { return Replay(entry.className, entry.path, now.saved).saved; });
    if (!now.copy) return;
    // A file that saves after its copy as it did before is held to what it saves now, so that a meant difference in
    // the one is not counted twice.
    const bool unchanged = entry.savedAfterCopy == entry.saved;
    ExpectBytes(Difference::bytesAfterCopy, "saved after its copy",
                unchanged ? now.saved : stored.Read(entry.savedAfterCopy),
                unchanged ? "as before its copy" : entry.savedAfterCopy, now.savedAfterCopy);
    if (FAILED(*now.copy) || entry.copySaves.empty()) return;

    ASSERT_EQ(now.copySaves.size(), entry.copySaves.size());
    for (size_t i = 0; i < entry.copySaves.size(); ++i) {
        const CopySave& then = entry.copySaves[i];
        const std::string what = "its copy saved on the " + NameOf(then.path) + " path";
        ExpectOutcome("result of the save of " + what.substr(4), CodeText(then.result),
                      CodeText(now.copySaves[i].result), "S_OK");
        if (FAILED(then.result) || FAILED(now.copySaves[i].result)) continue;
        ExpectBytes(Difference::copyBytes, what, stored.Read(then.file), then.file, now.copySaves[i].text);
    }
    ExpectOutcome("equality of the source with its copy, and of the copy with its source", entry.equal, now.equal,
                  "yes/yes");
}

std::string TestNameOf(const testing::TestParamInfo<Stored>& info) {
    std::string name = info.param.Name();
    std::ranges::replace_if(
        name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(Corpus, StoredDocument, testing::ValuesIn(EveryStoredFile()), TestNameOf);

}  // namespace
}  // namespace tarnel::test::corpus
