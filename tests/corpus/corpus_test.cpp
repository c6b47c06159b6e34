// Every document that a release stored (tests/corpus/<release>/, made by make_corpus.cpp) loads with the library of
// today as it did then, saves again on its own path to the bytes stored, and copies if it copied then. What a change
// means to differ is a row of kMeantDifferences, with the rule that means it.

#include <algorithm>

#include "tests/corpus/corpus.h"

namespace tarnel::test::corpus {
namespace {

enum class Difference {
    /// What it saves again after loading, against the stored file.
    bytes,
    /// What it saves after its deep copy, against what it saved before.
    bytesAfterCopy,
    /// The result of its load or its copy, against the manifest. A success that becomes a failure is never meant.
    outcome,
};

struct MeantDifference {
    /// A file as "<release>/<file>", where "*" stands for any text: "*/decimal/*" is every release's decimal texts.
    const char* files;
    Difference difference;
    /// The rule that means it.
    const char* reason;
};

constexpr const char* kCopyMakesMembers =
    "a deep copy reads every collection and filter of its source's definition and of its groups' options, which makes "
    "those that were not made, and compares a reference with the fields it may stand for, reading their Attributes, "
    "and with the groups it may stand for, reading their options' filters down to their values, which makes them";

constexpr const char* kDecimalsHeldExactly =
    "a decimal text whose number a decimal holds exactly loads as that number, its trailing zeros beyond 28 places "
    "dropped";
constexpr const char* kRowsetsKeepDecimals =
    "a rowset's column keeps a decimal text whose number a decimal holds exactly, which it left empty, its trailing "
    "zeros beyond 28 places dropped";

// A change that means to alter what a stored file saves as, or what becomes of it, adds its row here; the rows of this
// release are what it already did when it stored its corpus. The first row that matches a file gives the reason shown.
const MeantDifference kMeantDifferences[] = {
    {"*/decimal/ConstantValue-*-places.*", Difference::outcome, kDecimalsHeldExactly},
    {"*/decimal/ConstantValue-*-zeros.*", Difference::outcome, kDecimalsHeldExactly},
    {"*/decimal/PropertyBag-*-places.*", Difference::outcome, kDecimalsHeldExactly},
    {"*/decimal/PropertyBag-*-zeros.*", Difference::outcome, kDecimalsHeldExactly},
    {"*/decimal/Rowset-*-places.dom.xml", Difference::bytes, kRowsetsKeepDecimals},
    {"*/decimal/Rowset-*-places.streaming.xml", Difference::bytes, kRowsetsKeepDecimals},
    {"*/decimal/Rowset-*-zeros.dom.xml", Difference::bytes, kRowsetsKeepDecimals},
    {"*/decimal/Rowset-*-zeros.streaming.xml", Difference::bytes, kRowsetsKeepDecimals},
    {"*/decimal/*", Difference::bytes, "a decimal text written by hand saves in the form that the library writes"},
    {"*/classes/RecordBatches.streaming.xml", Difference::bytes,
     "a batch saves as an empty element, which the streaming load of batches leaves out"},
    {"*/null-entries/Records.streaming.xml", Difference::bytes,
     "the streaming load of records leaves out a null entry"},
    {"*/null-entries/Groups.streaming.xml", Difference::bytes, "the streaming load of groups leaves out a null entry"},
    {"*/texts/bag.txt", Difference::bytes, "a bag's text form writes an object as an empty value, read as none"},
    {"*/rowsets/sample.xmldata.xml", Difference::bytes, "the plain rowset form reads a blob column back empty"},
    {"*/documents/loose-*", Difference::outcome,
     "a reference to a field that the document does not hold binds to the first field of its formula form, ignoring "
     "case"},
    {"*/classes/DataDocument.*", Difference::bytesAfterCopy, kCopyMakesMembers},
    {"*/classes/DataSet.references.xml", Difference::bytesAfterCopy, kCopyMakesMembers},
    {"*/classes/Rowsets.references.xml", Difference::bytesAfterCopy, kCopyMakesMembers},
    {"*/documents/*", Difference::bytesAfterCopy, kCopyMakesMembers},
};

bool Matches(std::string_view pattern, std::string_view text) {
    if (pattern.empty()) return text.empty();
    if (pattern.front() == '*') {
        for (size_t skipped = 0; skipped <= text.size(); ++skipped) {
            if (Matches(pattern.substr(1), text.substr(skipped))) return true;
        }
        return false;
    }
    return !text.empty() && pattern.front() == text.front() && Matches(pattern.substr(1), text.substr(1));
}

/// A stored file, and what the manifest of its release says of it.
struct Stored {
    std::filesystem::path folder;
    std::string release;
    Entry entry;

    std::string Name() const { return release + "/" + entry.file; }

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

std::string CopyText(const std::optional<HRESULT>& copy) {
    return copy ? CodeText(*copy) : "no copy";
}

class StoredDocument : public testing::TestWithParam<Stored> {
protected:
    /// The reason of the first row that means the difference for this file; null if none does.
    static const char* Meant(Difference difference) {
        const auto found = std::ranges::find_if(kMeantDifferences, [&](const MeantDifference& meant) {
            return meant.difference == difference && Matches(meant.files, GetParam().Name());
        });
        return found == std::end(kMeantDifferences) ? nullptr : found->reason;
    }
};

TEST_P(StoredDocument, LoadsSavesAndCopiesAsWhenItWasStored) {
    const Entry& entry = GetParam().entry;
    SCOPED_TRACE(GetParam().Name() + ", stored on the " + NameOf(entry.path) + " path");
    const std::string stored = ReadFile(GetParam().folder / entry.file);
    const Outcome now = Replay(entry.className, entry.path, stored);

    if (entry.load == S_OK) {
        ASSERT_OK(now.load) << "it loaded when it was stored";
    }
    if (entry.copy == S_OK) {
        EXPECT_EQ(CopyText(now.copy), "S_OK") << "it copied when it was stored";
    }
    if (!Meant(Difference::outcome)) {
        EXPECT_EQ(CodeText(now.load), CodeText(entry.load)) << "the manifest's result of the load";
        EXPECT_EQ(CopyText(now.copy), CopyText(entry.copy)) << "the manifest's result of the copy";
    }
    if (FAILED(now.load)) return;
    ASSERT_OK(now.save) << "it saves again after loading";

    if (const char* reason = Meant(Difference::bytes)) {
        SCOPED_TRACE(std::string("its bytes may differ: ") + reason);
        const std::string again = Replay(entry.className, entry.path, now.saved).saved;
        EXPECT_TRUE(again == now.saved) << "its new form saved again, " << FirstDifference(now.saved, again);
    } else {
        EXPECT_TRUE(now.saved == stored) << "saved again, " << FirstDifference(stored, now.saved);
    }
    if (now.copy && !Meant(Difference::bytesAfterCopy)) {
        EXPECT_TRUE(now.savedAfterCopy == now.saved)
            << "saved after its copy, " << FirstDifference(now.saved, now.savedAfterCopy);
    }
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
