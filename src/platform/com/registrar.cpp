/*
 * Turns a registrar script into a tree of keys and applies that tree below HKEY_CLASSES_ROOT.
 * Parsing finishes before the first registry call, so a malformed script throws with nothing
 * written. Registering goes from parent to child, since a child is created through its parent's
 * handle; unregistering goes from child to parent, so that a key is tested for emptiness after its
 * subkeys have gone. Changes made before a registry failure stay.
 */
#include "platform/com/registrar.h"

#include <comdef.h>

#include <algorithm>
#include <memory>
#include <type_traits>

#include "platform/com/module_path.h"

namespace tarnel::com {
namespace {

enum class Removal { Never, WhenEmpty, Whole };

struct ScriptValue {
    std::wstring name;  ///< Empty for the key's default value.
    std::wstring text;
};

struct ScriptKey {
    Removal removal = Removal::WhenEmpty;
    std::wstring name;
    std::vector<ScriptValue> values;
    std::vector<ScriptKey> subkeys;
};

// Recursive descent over a view that shrinks as tokens are taken. The script and the replacements
// must outlive the parser, while the keys it returns own their text.
class ScriptParser {
public:
    ScriptParser(std::wstring_view script, std::span<const Replacement> replacements)
        : rest_(script), replacements_(replacements) {}

    /// The keys directly below the classes root.
    std::vector<ScriptKey> Parse() {
        std::vector<ScriptKey> keys;
        Expect(Take(L"HKCR") && Take(L"{"));
        // At the end of the script Take gives false and ParseKey then throws, so a missing brace
        // cannot loop forever.
        while (!Take(L"}"))
            keys.push_back(ParseKey());
        Expect(Peek().empty());
        return keys;
    }

private:
    static constexpr std::wstring_view kBlanks = L" \t\r\n";

    static void Expect(bool wellFormed) {
        if (!wellFormed) throw _com_error(E_INVALIDARG);
    }

    ScriptKey ParseKey() {
        ScriptKey key;
        // Peek keeps the quotes in a token, so a key that is really called NoRemove or val can be
        // written in quotes and does not match the keyword.
        if (Take(L"NoRemove")) {
            key.removal = Removal::Never;
        } else if (Take(L"ForceRemove")) {
            key.removal = Removal::Whole;
        }
        key.name = ParseText();
        // To the registry an empty name means the parent key, which removal would then take away.
        Expect(!key.name.empty());
        if (Peek() == L"=") key.values.push_back({L"", ParseAssignment()});
        if (!Take(L"{")) return key;

        while (!Take(L"}")) {
            if (Take(L"val")) {
                // Braces evaluate left to right, which reads the name before its assignment.
                key.values.push_back({ParseText(), ParseAssignment()});
            } else {
                key.subkeys.push_back(ParseKey());
            }
        }
        return key;
    }

    std::wstring ParseAssignment() {
        Expect(Take(L"=") && Take(L"s"));
        return ParseText();
    }

    std::wstring ParseText() {
        const std::wstring_view token = Peek();
        Expect(!token.empty());
        rest_.remove_prefix(token.size());
        return Expand(token.front() == L'\'' ? token.substr(1, token.size() - 2) : token);
    }

    std::wstring Expand(std::wstring_view text) const {
        std::wstring expanded;
        // In "a%X%b" open is 1 and close is 3, so the name has 3 - 1 - 1 = 1 character; "a" and
        // the value are appended and "b" remains. Inserted values are not searched again, and a
        // lone % is malformed.
        for (size_t open = text.find(L'%'); open != text.npos; open = text.find(L'%')) {
            const size_t close = text.find(L'%', open + 1);
            Expect(close != text.npos);
            const std::wstring_view name = text.substr(open + 1, close - open - 1);
            const auto replacement = std::ranges::find(replacements_, name, &Replacement::name);
            Expect(replacement != replacements_.end());
            expanded.append(text.substr(0, open)).append(replacement->value);
            text.remove_prefix(close + 1);
        }
        return expanded.append(text);
    }

    /// The next word or quoted text, quotes included; empty at the end of the script.
    std::wstring_view Peek() {
        // Only blanks end an unquoted word, so "HKCR{" is a single word. With nothing but blanks
        // left the search gives npos, which min turns into the remaining length.
        rest_.remove_prefix(std::min(rest_.find_first_not_of(kBlanks), rest_.size()));
        if (!rest_.starts_with(L'\'')) return rest_.substr(0, rest_.find_first_of(kBlanks));
        const size_t close = rest_.find(L'\'', 1);
        Expect(close != rest_.npos);
        return rest_.substr(0, close + 1);
    }

    bool Take(std::wstring_view word) {
        if (Peek() != word) return false;
        rest_.remove_prefix(word.size());
        return true;
    }

    std::wstring_view rest_;
    std::span<const Replacement> replacements_;
};

using OpenKey = std::unique_ptr<std::remove_pointer_t<HKEY>, decltype(&RegCloseKey)>;

void CheckStatus(LSTATUS status) {
    if (status != ERROR_SUCCESS) throw _com_error(HRESULT_FROM_WIN32(status));
}

/// As CheckStatus, except that a missing key only gives false.
bool WasFound(LSTATUS status) {
    if (status == ERROR_FILE_NOT_FOUND) return false;
    CheckStatus(status);
    return true;
}

// A missing key is accepted, which lets a ForceRemove key be registered for the first time.
void RemoveWhole(HKEY parent, const ScriptKey& key) {
    WasFound(RegDeleteTreeW(parent, key.name.c_str()));
}

void Register(HKEY parent, const ScriptKey& key) {
    if (key.removal == Removal::Whole) RemoveWhole(parent, key);

    HKEY handle = nullptr;
    // This opens a key that already exists, so values that the script does not name survive unless
    // the key is ForceRemove.
    CheckStatus(
        RegCreateKeyExW(parent, key.name.c_str(), 0, nullptr, 0, KEY_READ | KEY_WRITE, nullptr, &handle, nullptr));
    const OpenKey owner(handle, RegCloseKey);

    for (const auto& [name, text] : key.values) {
        // The size is in bytes and includes the terminator: "abc" gives (3 + 1) * 2 = 8.
        const auto size = static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t));
        CheckStatus(RegSetValueExW(handle, name.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()), size));
    }
    for (const ScriptKey& subkey : key.subkeys)
        Register(handle, subkey);
}

bool HasSubkeys(HKEY key) {
    DWORD count = 0;
    CheckStatus(RegQueryInfoKeyW(key, nullptr, nullptr, nullptr, &count, nullptr, nullptr, nullptr, nullptr, nullptr,
                                 nullptr, nullptr));
    return count != 0;
}

void Unregister(HKEY parent, const ScriptKey& key) {
    if (key.removal == Removal::Whole) return RemoveWhole(parent, key);

    HKEY handle = nullptr;
    if (!WasFound(RegOpenKeyExW(parent, key.name.c_str(), 0, KEY_READ | KEY_WRITE, &handle))) return;
    const OpenKey owner(handle, RegCloseKey);

    for (const ScriptKey& subkey : key.subkeys)
        Unregister(handle, subkey);
    // Values do not keep a key alive and go with it; a NoRemove key keeps its own.
    if (key.removal == Removal::WhenEmpty && !HasSubkeys(handle)) RemoveWhole(parent, key);
}

/// The scripts are plain ASCII.
std::wstring LoadScript(UINT resourceId) {
    const HINSTANCE module = ModuleInstance();
    const HRSRC resource = FindResourceW(module, MAKEINTRESOURCEW(resourceId), L"REGISTRY");
    const HGLOBAL loaded = resource ? LoadResource(module, resource) : nullptr;
    if (!loaded) throw _com_error(HRESULT_FROM_WIN32(ERROR_RESOURCE_NAME_NOT_FOUND));

    const auto* text = static_cast<const char*>(LockResource(loaded));
    // The length comes from the resource's size, not from a terminator, and each byte widens to
    // one character.
    return {text, text + SizeofResource(module, resource)};
}

}  // namespace

void RunRegistrarScript(UINT resourceId, bool registering, std::vector<Replacement> replacements) {
    // Appended last, so a caller's own MODULE would be found first and win.
    replacements.push_back({L"MODULE", ModulePath()});
    RunRegistrarText(LoadScript(resourceId), registering, replacements);
}

void RunRegistrarText(std::wstring_view script, bool registering, std::span<const Replacement> replacements) {
    const auto apply = registering ? Register : Unregister;
    for (const ScriptKey& key : ScriptParser(script, replacements).Parse())
        apply(HKEY_CLASSES_ROOT, key);
}

std::wstring GuidText(REFGUID guid) {
    // Room for 38 characters and the terminator, which StringFromGUID2 counts as well.
    wchar_t text[std::size(L"{00000000-0000-0000-0000-000000000000}")];
    StringFromGUID2(guid, text, static_cast<int>(std::size(text)));
    return text;
}

}  // namespace tarnel::com
