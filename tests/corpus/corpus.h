// The corpus of stored documents: what each file is, and how the library loads it and saves it again. The program
// that makes the corpus and the test that replays it share these, so that both treat a file alike.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/testing.h"

namespace tarnel::test::corpus {

/// How a document was stored, and so how it is loaded and saved again.
enum class StoredPath {
    dom,                ///< the DOM path, with the host's context
    domWithReferences,  ///< the DOM path, with a context of ztPersistContentReferences
    streaming,          ///< the streaming path
    text,               ///< a property bag's or a group path's ToString, read by FromString
    xmlData,            ///< a rowset's XMLData
};

/// The manifest's word for the path: "dom", "dom+references", "streaming", "text" or "xmldata".
std::string NameOf(StoredPath path);

/// A save on one path: the bytes, or the failure.
struct Saved {
    StoredPath path;
    HRESULT result = S_OK;
    std::string text;
};

/// What a copy saved on one path when the corpus was made: the file that holds those bytes, or the save's failure.
struct CopySave {
    StoredPath path;
    HRESULT result = S_OK;
    std::string file;
};

/// What the library did with a stored file when the corpus was made: one line of the manifest.
struct Entry {
    /// Relative to the release's folder, with "/" between folders.
    std::string file;
    /// The class of the root object, as the object map names it.
    std::string className;
    StoredPath path;
    HRESULT load;
    /// The result of a deep Clone of the loaded object; none when it did not load or its class has no IKPLObject.
    std::optional<HRESULT> copy;
    /// The file that holds what the loaded object saved on its path, and what it saved after its copy. A manifest
    /// that names neither means the stored file itself, and for the second the first.
    std::string saved;
    std::string savedAfterCopy;
    /// What the copy saved on each path, and whether it equals its source and its source it ("yes/no"); a manifest of
    /// a release before 10.3 records neither.
    std::vector<CopySave> copySaves;
    std::string equal;
};

/// What the library makes of a stored text now.
struct Outcome {
    HRESULT load = S_OK;
    std::optional<HRESULT> copy;
    /// What the loaded object saves on the same path, before and after its deep copy; empty when it did not load.
    HRESULT save = S_OK;
    std::string saved;
    std::string savedAfterCopy;
    /// What the copy saves on each path asked for, and whether the source equals it and it the source, as the
    /// manifest writes it.
    std::vector<Saved> copySaves;
    std::string equal;
};

/// A new object of the class that the object map names so.
ComPtr<IUnknown> NewObjectOf(const std::string& className);

/// The object's text on the path, in UTF-8. Throws _com_error.
std::string Save(StoredPath path, IUnknown* object);

/// Loads the text into a new object of the class, saves it again, copies it and saves it once more; then saves the
/// copy on each of `copyPaths` and compares it with its source both ways.
Outcome Replay(const std::string& className, StoredPath path, const std::string& text,
               const std::vector<StoredPath>& copyPaths = {});

/// Where the two texts part, with some of each around the place, for a message.
std::string FirstDifference(const std::string& stored, const std::string& saved);

std::string Utf8(std::wstring_view text);
std::wstring FromUtf8(std::string_view bytes);
std::string ReadFile(const std::filesystem::path& file);
void WriteFile(const std::filesystem::path& file, const std::string& bytes);

/// The manifest of one release's folder.
std::filesystem::path ManifestOf(const std::filesystem::path& folder);
std::vector<Entry> ReadManifest(const std::filesystem::path& folder);
void WriteManifest(const std::filesystem::path& folder, const std::vector<Entry>& entries);

/// A result code as the manifest writes it: "S_OK", or eight hexadecimal digits such as "0x80020005".
std::string CodeText(HRESULT code);

}  // namespace tarnel::test::corpus
