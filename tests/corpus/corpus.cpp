/*
 * Replays stored texts against the object model and reads and writes the manifest that lists their
 * results. Replay loads a text into a new object, saves it, clones it, saves both again and
 * compares them, noting the result of each step in an Outcome. Texts are UTF-8 bytes in files and
 * outcomes, and are widened for loading. The manifest leaves out whatever equals its default, so
 * ReadManifest and WriteManifest must agree on those defaults.
 */
#include "tests/corpus/corpus.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

#include "host/persistence.h"
#include "tests/objectmodels/tarnel/object_map.h"

namespace tarnel::test::corpus {
namespace {

// These names stand in manifests: after a rename, PathNamed throws for a manifest that holds the
// old one.
constexpr std::pair<StoredPath, const char*> kPathNames[] = {
    {StoredPath::dom, "dom"},
    {StoredPath::domWithReferences, "dom+references"},
    {StoredPath::streaming, "streaming"},
    {StoredPath::text, "text"},
    {StoredPath::xmlData, "xmldata"},
};

StoredPath PathNamed(const std::string& name) {
    const auto found = std::ranges::find(kPathNames, name, &std::pair<StoredPath, const char*>::second);
    if (found == std::end(kPathNames)) throw std::runtime_error("The manifest names an unknown path: " + name);
    return found->first;
}

ComPtr<ISPersistXmlContext> ContextOf(StoredPath path) {
    // The two DOM paths differ in this flag alone, and otherwise share their load and save code.
    return host::NewContext(path == StoredPath::domWithReferences ? DWORD{ztPersistContentReferences} : 0);
}

/// A bag and a group path are the two classes with a text form.
Bstr TextOf(IUnknown* object) {
    if (const auto bag = QueryAs<IKPLPropertyBag>(object)) return Fetch(bag, &IKPLPropertyBag::ToString);
    return Fetch(Require<IKPLGroupPath>(object), &IKPLGroupPath::ToString);
}

void ReadText(IUnknown* object, const Bstr& text) {
    const auto bag = QueryAs<IKPLPropertyBag>(object);
    Check(bag ? bag->FromString(text.Get()) : Require<IKPLGroupPath>(object)->FromString(text.Get()));
}

void Load(StoredPath path, IUnknown* object, const std::wstring& text) {
    switch (path) {
    case StoredPath::dom:
    case StoredPath::domWithReferences:
        // The parsed document and the context are temporaries that live until the end of this full
        // expression, and so for the whole load.
        return host::LoadFromDom(object, host::ParseDocument(text).Get(), ContextOf(path).Get());
    case StoredPath::streaming: return host::ReadXml(object, text);
    case StoredPath::text: return ReadText(object, Bstr(text));
    case StoredPath::xmlData: Check(Require<IKPLRowset>(object)->put_XMLData(Bstr(text).Get())); return;
    }
}

}  // namespace

ComPtr<IUnknown> NewObjectOf(const std::string& className) {
    // Widens each char by itself, which suits class names in ASCII.
    const std::wstring name(className.begin(), className.end());
    const auto found = std::ranges::find(kObjectMap, name, &MappedClass::name);
    if (found == std::end(kObjectMap)) throw std::runtime_error("No class of the object map is called " + className);
    return Create<IUnknown>(*found->clsid);
}

std::string NameOf(StoredPath path) {
    // The search result is used without a test for the end, so every StoredPath needs a row in
    // kPathNames.
    return std::ranges::find(kPathNames, path, &std::pair<StoredPath, const char*>::first)->second;
}

std::string Save(StoredPath path, IUnknown* object) {
    switch (path) {
    case StoredPath::dom:
    case StoredPath::domWithReferences: return Utf8(host::XmlOf(host::SaveToDom(object, ContextOf(path).Get()).Get()));
    case StoredPath::streaming: return Utf8(host::WriteXml(object));
    case StoredPath::text: return Utf8(TextOf(object).View());
    case StoredPath::xmlData: return Utf8(Fetch(Require<IKPLRowset>(object), &IKPLRowset::get_XMLData).View());
    }
    return {};
}

namespace {

std::string EqualityText(const ComPtr<IKPLObject>& a, const ComPtr<IKPLObject>& b) {
    bool equal = false;
    const HRESULT result = Guard([&] { equal = Equal(a, b); });
    // A comparison that fails shows its code in place of "yes" or "no", so "no" means that Equal
    // itself returned false.
    return FAILED(result) ? CodeText(result) : equal ? "yes" : "no";
}

}  // namespace

// A failed load ends the replay at once, but a failed first save does not keep the object from
// being copied. The copy's result stays unset for an object without IKPLObject, which is the "-"
// of the manifest.
Outcome Replay(const std::string& className, StoredPath path, const std::string& text,
               const std::vector<StoredPath>& copyPaths) {
    const ComPtr<IUnknown> object = NewObjectOf(className);
    Outcome outcome;
    outcome.load = Guard([&] { Load(path, object.Get(), FromUtf8(text)); });
    if (FAILED(outcome.load)) return outcome;
    outcome.save = Guard([&] { outcome.saved = Save(path, object.Get()); });
    const auto common = QueryAs<IKPLObject>(object);
    if (!common) return outcome;
    ComPtr<IKPLObject> copy;
    outcome.copy = Guard([&] { copy = CloneOf(common); });
    // Saves the original once more to show whether copying changed it. This runs only after a good
    // first save, and its result then replaces that of the first.
    if (SUCCEEDED(outcome.save)) outcome.save = Guard([&] { outcome.savedAfterCopy = Save(path, object.Get()); });
    if (FAILED(*outcome.copy)) return outcome;
    for (const StoredPath copyPath : copyPaths) {
        // The row is added before the save, so a path that fails keeps its place with its code and
        // an empty text.
        Saved& saved = outcome.copySaves.emplace_back(Saved{copyPath, S_OK, {}});
        saved.result = Guard([&] { saved.text = Save(copyPath, copy.Get()); });
    }
    // Comparing makes members that saves then write, so it comes after every save.
    outcome.equal = EqualityText(common, copy) + "/" + EqualityText(copy, common);
    return outcome;
}

/// Where two texts part, with some of each around the place.
std::string FirstDifference(const std::string& stored, const std::string& saved) {
    // If one text is the beginning of the other, the place is the end of the shorter one.
    const auto [at, _] = std::ranges::mismatch(stored, saved);
    const size_t offset = at - stored.begin();
    const size_t line = std::count(stored.begin(), at, '\n') + 1;
    // For "ab\ncd" against "ab\ncx" the offset is 4; the last line break before it is at 2, so the
    // line starts at 3 and the column is 2. With no break before it, npos + 1 gives 0. Offset 0 is
    // kept apart, as offset - 1 would wrap and search the whole text.
    const size_t column = offset - (offset == 0 ? 0 : stored.rfind('\n', offset - 1) + 1) + 1;
    // Up to 40 bytes before the place are shown, out of 100 in all: offset 50 shows bytes 10 to
    // 109.
    const size_t from = offset < 40 ? 0 : offset - 40;
    const auto excerpt = [&](const std::string& text) {
        // The offset is never beyond the end of either text, so this holds only for an empty one.
        if (from >= text.size()) return std::string("(ends before)");
        std::string shown = from ? "…" : "";
        for (const char c : text.substr(from, 100)) {
            shown += c == '\n' ? "\\n" : c == '\r' ? "\\r" : c == '\t' ? "\\t" : std::string(1, c);
        }
        return shown + (from + 100 < text.size() ? "…" : "");
    };
    return "they part at byte " + std::to_string(offset) + " (line " + std::to_string(line) + ", column " +
           std::to_string(column) + ")\n  stored: " + excerpt(stored) + "\n  saved:  " + excerpt(saved);
}

std::string Utf8(std::wstring_view text) {
    // Enough for any text: a unit outside a surrogate pair needs at most 3 bytes, and a pair needs
    // 4 for its two units.
    constexpr size_t kMostBytesPerCodeUnit = 3;
    std::string bytes(kMostBytesPerCodeUnit * text.size(), '\0');
    // With this flag a lone surrogate makes the call return 0, which empties the string. An empty
    // text gives 0 as well, so the check below looks at both.
    bytes.resize(WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, text.data(), static_cast<int>(text.size()),
                                     bytes.data(), static_cast<int>(bytes.size()), nullptr, nullptr));
    if (bytes.empty() && !text.empty()) throw std::runtime_error("A text has no UTF-8 form.");
    return bytes;
}

std::wstring FromUtf8(std::string_view bytes) {
    // One unit for each byte is enough, as UTF-8 never decodes to more UTF-16 units than it has
    // bytes: ASCII gives one for one, and four bytes give a pair.
    std::wstring text(bytes.size(), L'\0');
    text.resize(MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, bytes.data(), static_cast<int>(bytes.size()),
                                    text.data(), static_cast<int>(text.size())));
    if (text.empty() && !bytes.empty()) throw std::runtime_error("A stored file is not UTF-8.");
    return text;
}

std::string ReadFile(const std::filesystem::path& file) {
    // Binary mode keeps CR LF as stored, so that texts can be compared byte for byte.
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("Cannot read " + file.string());
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFile(const std::filesystem::path& file, const std::string& bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    out << bytes;
    if (!out) throw std::runtime_error("Cannot write " + file.string());
}

std::filesystem::path ManifestOf(const std::filesystem::path& folder) {
    return folder / "manifest.txt";
}

std::string CodeText(HRESULT code) {
    if (code == S_OK) return "S_OK";
    std::ostringstream text;
    // The cast to unsigned gives failures their usual form: E_FAIL becomes "0x80004005", which
    // CodeOf reads back.
    text << "0x" << std::hex << std::uppercase << static_cast<unsigned long>(code);
    return text.str();
}

namespace {

HRESULT CodeOf(const std::string& text) {
    // Base 16 accepts the "0x" prefix. The unsigned parse is needed because failure codes are
    // above LONG_MAX.
    return text == "S_OK" ? S_OK : static_cast<HRESULT>(std::stoul(text, nullptr, 16));
}

/// A word "name=value" after the five columns; a copy's save on a path is "copy.<path>=<file or failure>".
void ReadWord(Entry& entry, const std::string& word) {
    const size_t equals = word.find('=');
    if (equals == word.npos) throw std::runtime_error("A word of the manifest has no value: " + word);
    // Splits at the first "=", so a value may hold more of them.
    const std::string name = word.substr(0, equals), value = word.substr(equals + 1);
    if (name == "saved") {
        entry.saved = value;
    } else if (name == "after-copy") {
        entry.savedAfterCopy = value;
    } else if (name == "equal") {
        entry.equal = value;
    } else if (name.starts_with("copy.")) {
        // The prefix alone tells a code from a file, so a file name here must not begin with "0x".
        // "copy.dom=0x80004005" becomes the path dom with E_FAIL and no file.
        const bool failed = value.starts_with("0x");
        entry.copySaves.push_back({PathNamed(name.substr(5)), failed ? CodeOf(value) : S_OK, failed ? "" : value});
    } else {
        throw std::runtime_error("The manifest names an unknown word: " + word);
    }
}

}  // namespace

// One line for each file: its name, class, path, the load's result and the copy's, or "-" for no copy; then, from
// 10.3 on, the files that hold its saves where they are other than the stored file, the copy's saves and equality. A
// line that begins with "#" is a comment.
std::vector<Entry> ReadManifest(const std::filesystem::path& folder) {
    std::istringstream lines(ReadFile(ManifestOf(folder)));
    std::vector<Entry> entries;
    for (std::string line; std::getline(lines, line);) {
        if (line.empty() || line.starts_with('#')) continue;
        std::istringstream words(line);
        std::string path, load, copy;
        Entry entry{};
        // Columns are split at white space, so neither a file name nor a class name may contain
        // any.
        words >> entry.file >> entry.className >> path >> load >> copy;
        if (copy.empty()) throw std::runtime_error("A line of the manifest is short: " + line);
        entry.path = PathNamed(path);
        entry.load = CodeOf(load);
        if (copy != "-") entry.copy = CodeOf(copy);
        for (std::string word; words >> word;) {
            ReadWord(entry, word);
        }
        if (entry.saved.empty()) entry.saved = entry.file;
        // Must follow the line above, whose default it takes over: for a.xml with only
        // "saved=b.xml", both saves are b.xml.
        if (entry.savedAfterCopy.empty()) entry.savedAfterCopy = entry.saved;
        entries.push_back(std::move(entry));
    }
    return entries;
}

void WriteManifest(const std::filesystem::path& folder, const std::vector<Entry>& entries) {
    // Begins with "#", so ReadManifest skips it.
    std::string text = "# file class path load copy [saved=] [after-copy=] [copy.<path>=]... [equal=]\n";
    for (const Entry& entry : entries) {
        text += entry.file + ' ' + entry.className + ' ' + NameOf(entry.path) + ' ' + CodeText(entry.load) + ' ' +
                (entry.copy ? CodeText(*entry.copy) : "-");
        if (entry.saved != entry.file) text += " saved=" + entry.saved;
        // Compared with the first save, not with the stored file, to mirror the default in
        // ReadManifest.
        if (entry.savedAfterCopy != entry.saved) text += " after-copy=" + entry.savedAfterCopy;
        for (const CopySave& save : entry.copySaves) {
            text += " copy." + NameOf(save.path) + '=' + (FAILED(save.result) ? CodeText(save.result) : save.file);
        }
        if (!entry.equal.empty()) text += " equal=" + entry.equal;
        text += '\n';
    }
    WriteFile(ManifestOf(folder), text);
}

}  // namespace tarnel::test::corpus
