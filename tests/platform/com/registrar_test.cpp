#include "platform/com/registrar.h"

#include <gtest/gtest.h>

#include <map>

#include "platform/com/boundary.h"
#include "platform/com/module_path.h"
#include "resources/resource_ids.h"

namespace tarnel::com {
namespace {

/// "key\subkey" for every key, with its default value, and "key\subkey:name" for every named value.
using Entries = std::map<std::wstring, std::wstring>;

void Collect(const std::wstring& root, const std::wstring& path, Entries& entries) {
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CLASSES_ROOT, (root + path).c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) return;
    entries[path];
    wchar_t name[MAX_PATH];
    wchar_t text[1024];
    for (DWORD index = 0;; ++index) {
        DWORD nameSize = MAX_PATH;
        DWORD textSize = sizeof text;
        if (RegEnumValueW(key, index, name, &nameSize, nullptr, nullptr, reinterpret_cast<BYTE*>(text), &textSize))
            break;
        entries[*name ? path + L":" + name : path] = text;
    }
    for (DWORD index = 0; RegEnumKeyW(key, index, name, MAX_PATH) == ERROR_SUCCESS; ++index) {
        Collect(root, path + L"\\" + name, entries);
    }
    RegCloseKey(key);
}

Entries EntriesOf(const std::wstring& root) {
    Entries entries;
    Collect(root, L"", entries);
    return entries;
}

class Registrar : public testing::Test {
protected:
    static constexpr wchar_t kScratch[] = L"TarnelScratch";

    void TearDown() override { RegDeleteTreeW(HKEY_CLASSES_ROOT, kScratch); }

    /// Runs a script whose keys stand below the scratch key.
    static HRESULT Apply(const std::wstring& keys, bool registering, std::vector<Replacement> replacements = {}) {
        const std::wstring script = L"HKCR { NoRemove TarnelScratch { " + keys + L" } }";
        return Guard([&] { RunRegistrarText(script, registering, replacements); });
    }
};

TEST_F(Registrar, ReplacementsAreNeverReadAsScript) {
    const std::wstring path = LR"(C:\O'Brien's 100%Path% } ForceRemove x)";
    ASSERT_EQ(Apply(L"%Key% = s '<%Path%>' { val 'a name' = s %Path% }", true, {{L"Key", L"val"}, {L"Path", path}}),
              S_OK);

    EXPECT_EQ(EntriesOf(kScratch), (Entries{{L"", L""}, {L"\\val", L"<" + path + L">"}, {L"\\val:a name", path}}));
}

TEST_F(Registrar, OnlyForceRemoveTakesTheKeysOfOthersAlong) {
    const std::wstring script = L"NoRemove Kept { Own } Shared { Own } Alone = s 'x' { Own } ForceRemove Whole { Own }";
    ASSERT_EQ(Apply(L"Shared { Other } Whole { Other }", true), S_OK);

    ASSERT_EQ(Apply(script, true), S_OK);
    EXPECT_EQ(EntriesOf(L"TarnelScratch\\Whole"), (Entries{{L"", L""}, {L"\\Own", L""}}));

    ASSERT_EQ(Apply(L"Whole { Other }", true), S_OK);
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(Apply(script, false), S_OK);
        EXPECT_EQ(EntriesOf(kScratch),
                  (Entries{{L"", L""}, {L"\\Kept", L""}, {L"\\Shared", L""}, {L"\\Shared\\Other", L""}}));
    }
}

TEST_F(Registrar, MalformedScriptChangesNothing) {
    for (const wchar_t* keys : {L"A { B", L"A }", L"A = d '1'", L"A = s 'open", L"A { val B }", L"A = s '%Unknown%'",
                                L"A = s '50%'", L"ForceRemove %Empty%"}) {
        EXPECT_EQ(Apply(keys, true, {{L"Empty", L""}}), E_INVALIDARG) << keys;
        EXPECT_EQ(EntriesOf(kScratch), Entries{}) << keys;
    }
}

TEST_F(Registrar, ReportsAMissingScriptAndAFailedWrite) {
    EXPECT_EQ(Guard([] { RunRegistrarScript(301, true, {}); }), HRESULT_FROM_WIN32(ERROR_RESOURCE_NAME_NOT_FOUND));
    EXPECT_TRUE(FAILED(Apply(std::wstring(1000, L'k'), true)));
}

/// Registers a class from one of the module's scripts and expects these entries; then unregisters it and expects none.
void ExpectClassEntries(UINT script, std::vector<Replacement> replacements, const Entries& expected) {
    constexpr GUID kClass = {0x5D0C1B7E, 0x42A9, 0x4F0B, {0x9C, 0x31, 0x0A, 0xE6, 0x7D, 0x52, 0x88, 0xB4}};
    const std::wstring key = L"CLSID\\{5D0C1B7E-42A9-4F0B-9C31-0AE67D5288B4}";
    replacements.push_back({L"ClassUUID", GuidText(kClass)});

    RunRegistrarScript(script, true, replacements);
    EXPECT_EQ(EntriesOf(key), expected);
    RunRegistrarScript(script, false, replacements);
    EXPECT_EQ(EntriesOf(key), Entries{});
}

TEST_F(Registrar, ClassScript) {
    ExpectClassEntries(IDR_CLASS_SCRIPT,
                       {{L"HelpString", L"Alert Class"}, {L"TypeLibUUID", L"{library}"}, {L"TypeLibVersion", L"10.2"}},
                       {{L"", L"Alert Class"},
                        {L"\\Programmable", L""},
                        {L"\\InprocServer32", ModulePath()},
                        {L"\\InprocServer32:ThreadingModel", L"Both"},
                        {L"\\TypeLib", L"{library}"},
                        {L"\\Version", L"10.2"}});
}

TEST_F(Registrar, WrapperScript) {
    const std::wstring wrapper = L"Harnwick.Fenwright.DataSetConversion.AdoNetDataSetWrapper";
    ExpectClassEntries(IDR_WRAPPER_SCRIPT, {{L"AssemblyFullName", L"A, Version=1"}, {L"RuntimeVersion", L"v1"}},
                       {{L"", wrapper},
                        {L"\\InprocServer32", L"mscoree.dll"},
                        {L"\\InprocServer32:ThreadingModel", L"Both"},
                        {L"\\InprocServer32:Class", wrapper},
                        {L"\\InprocServer32:Assembly", L"A, Version=1"},
                        {L"\\InprocServer32:RuntimeVersion", L"v1"},
                        {L"\\InprocServer32\\v1", L""},
                        {L"\\InprocServer32\\v1:Class", wrapper},
                        {L"\\InprocServer32\\v1:Assembly", L"A, Version=1"},
                        {L"\\InprocServer32\\v1:RuntimeVersion", L"v1"},
                        {L"\\ImplementedCategories", L""},
                        {L"\\ImplementedCategories\\{62C8FE65-4EBB-45E7-B440-6E39B2CDBF29}", L""}});
}

}  // namespace
}  // namespace tarnel::com
