#include <filesystem>
#include <map>
#include <thread>

#include "platform/com/registrar.h"
#include "tests/objectmodels/tarnel/object_map.h"
#include "tests/support/leak_check.h"
#include "tests/support/testing.h"

namespace tarnel::test {
namespace {

using Entries = std::map<std::wstring, std::wstring>;

std::filesystem::path LibraryPath() {
    wchar_t path[MAX_PATH];
    GetModuleFileNameW(GetModuleHandleW(L"tarnel.dll"), path, MAX_PATH);
    return path;
}

/// Every key below a key of the classes root as "path", and every value as "path:name".
void ListEntries(const std::wstring& root, const std::wstring& path, Entries& entries) {
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CLASSES_ROOT, (root + path).c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) return;
    entries[path];
    wchar_t name[MAX_PATH];
    for (DWORD index = 0;; ++index) {
        wchar_t text[MAX_PATH]{};
        DWORD nameLength = MAX_PATH;
        DWORD size = sizeof text;
        if (RegEnumValueW(key, index, name, &nameLength, nullptr, nullptr, reinterpret_cast<BYTE*>(text), &size)) break;
        entries[nameLength ? path + L":" + name : path] = text;
    }
    for (DWORD index = 0; RegEnumKeyW(key, index, name, MAX_PATH) == ERROR_SUCCESS; ++index) {
        ListEntries(root, path + L"\\" + name, entries);
    }
    RegCloseKey(key);
}

Entries EntriesUnder(const std::wstring& root) {
    Entries entries;
    ListEntries(root, L"", entries);
    return entries;
}

DWORD RunRegsvr32(const std::wstring& options) {
    std::wstring command = L"regsvr32 /s " + options + L" \"" + LibraryPath().wstring() + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process)) {
        return GetLastError();
    }
    DWORD exitCode = 0;
    WaitForSingleObject(process.hProcess, INFINITE);
    GetExitCodeProcess(process.hProcess, &exitCode);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return exitCode;
}

TEST(Module, RegistersAndUnregistersExactlyItsEntries) {
    const std::wstring typeLibrary = com::GuidText(LIBID_BrimvaleReportsTarnelLib);
    const std::wstring wrapper = L"CLSID\\" + com::GuidText(CLSID_AdoNetDataSetWrapper);
    const Entries registered = EntriesUnder(L"CLSID");

    ASSERT_EQ(RunRegsvr32(L"/u"), 0U);
    for (const auto& [clsid, name] : kObjectMap) {
        EXPECT_EQ(EntriesUnder(L"CLSID\\" + com::GuidText(*clsid)), Entries());
    }
    EXPECT_EQ(EntriesUnder(L"TypeLib\\" + typeLibrary), Entries());
    EXPECT_EQ(EntriesUnder(wrapper), Entries());

    ASSERT_EQ(RunRegsvr32(L""), 0U);
    for (const auto& [clsid, name] : kObjectMap) {
        const Entries expected{
            {L"", name + L" Class"},
            {L"\\InprocServer32", LibraryPath()},
            {L"\\InprocServer32:ThreadingModel", L"Both"},
            {L"\\Programmable", L""},
            {L"\\TypeLib", typeLibrary},
            {L"\\Version", L"10.2"},
        };
        EXPECT_EQ(EntriesUnder(L"CLSID\\" + com::GuidText(*clsid)), expected);
    }
    EXPECT_TRUE(EntriesUnder(L"TypeLib\\" + typeLibrary).contains(L"\\1.0\\409\\win64"));
    // The rest of the wrapper's entries are the registrar test's.
    EXPECT_EQ(EntriesUnder(wrapper)[L"\\InprocServer32"], L"mscoree.dll");
    EXPECT_TRUE(EntriesUnder(L"CLSID") == registered);
}

LONG WINAPI RefuseTheDataSetsKey(HKEY parent, LPCWSTR name, DWORD reserved, LPWSTR type, DWORD options, REGSAM access,
                                 SECURITY_ATTRIBUTES* security, HKEY* key, DWORD* disposition) {
    if (name == com::GuidText(CLSID_AdoNetDataSet)) return ERROR_ACCESS_DENIED;
    return RegCreateKeyExW(parent, name, reserved, type, options, access, security, key, disposition);
}

// The data set is the last class, and registers the wrapper after itself; the wrapper's success may not hide its
// own failure.
TEST(Module, ReportsTheFirstEntryThatCannotBeWritten) {
    const HMODULE library = GetModuleHandleW(L"tarnel.dll");
    const auto registerServer = Export<HRESULT(STDAPICALLTYPE*)()>(library, "DllRegisterServer");
    {
        const Patch refusal(FindImport(library, "RegCreateKeyExW"), &RefuseTheDataSetsKey);
        EXPECT_HR(registerServer(), HRESULT_FROM_WIN32(ERROR_ACCESS_DENIED));
    }
    EXPECT_OK(registerServer());
}

TEST(Module, HasThreeProgIdsForEveryClassInItsRegistryFile) {
    for (const auto& [clsid, name] : kObjectMap) {
        for (const wchar_t* version : {L"", L".1", L".2"}) {
            CLSID found{};
            EXPECT_OK(CLSIDFromProgID((L"BrimvaleReports." + name + version).c_str(), &found));
            EXPECT_TRUE(found == *clsid) << name << version;
        }
    }
}

TEST(Module, HandsOutOneFactoryPerCreatableClassAndCountsItsLocks) {
    const auto getClassObject = Export<LPFNGETCLASSOBJECT>(GetModuleHandleW(L"tarnel.dll"), "DllGetClassObject");
    ComPtr<IClassFactory> factory;
    EXPECT_HR(getClassObject(CLSID_Strings, IID_IClassFactory, nullptr), E_POINTER);
    EXPECT_HR(getClassObject(CLSID_Field, IID_IClassFactory, factory.PutVoid()), CLASS_E_CLASSNOTAVAILABLE);
    EXPECT_HR(getClassObject(CLSID_Strings, IID_IDispatch, factory.PutVoid()), E_NOINTERFACE);
    EXPECT_EQ(FactoryOf(CLSID_Strings), FactoryOf(CLSID_Strings));

    factory = FactoryOf(CLSID_Strings);
    ComPtr<IUnknown> object;
    EXPECT_HR(factory->CreateInstance(nullptr, IID_IUnknown, nullptr), E_POINTER);
    EXPECT_HR(factory->CreateInstance(nullptr, IID_IKPLPropertyBag, object.PutVoid()), E_NOINTERFACE);
    EXPECT_TRUE(IsLibraryLocked());
    factory->LockServer(TRUE);
    factory = nullptr;
    EXPECT_TRUE(IsLibraryLocked());
    FactoryOf(CLSID_Strings)->LockServer(FALSE);
    EXPECT_FALSE(IsLibraryLocked());
}

TEST(Module, PassesObjectsBetweenApartmentsAsDirectPointers) {
    ComPtr<IKPLStrings> created;
    ComPtr<IStream> marshaled;
    std::thread([&] {
        ASSERT_OK(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
        EXPECT_OK(CoCreateInstance(CLSID_Strings, nullptr, CLSCTX_INPROC_SERVER, IID_IKPLStrings, created.PutVoid()));
        EXPECT_OK(CoMarshalInterThreadInterfaceInStream(IID_IKPLStrings, created.Get(), marshaled.Put()));
        CoUninitialize();
    }).join();

    ComPtr<IKPLStrings> received;
    ASSERT_OK(CoUnmarshalInterface(marshaled.Get(), IID_IKPLStrings, received.PutVoid()));
    EXPECT_EQ(received, created);
    EXPECT_OK(received->Add(L"still alive"_b));
}

// A copy of the file, because the test program keeps the library itself loaded.
TEST(Module, LoadsAndUnloadsRepeatedlyWithoutLeavingAnything) {
    LoadCopiesOfTheLibrary(L"tarnel_copy.dll", 50, [](HMODULE library) {
        ComPtr<IClassFactory> factory;
        ComPtr<IKPLPropertyBag> bag;
        const auto getClassObject = Export<LPFNGETCLASSOBJECT>(library, "DllGetClassObject");
        ASSERT_OK(getClassObject(CLSID_PropertyBag, IID_IClassFactory, factory.PutVoid()));
        ASSERT_OK(factory->CreateInstance(nullptr, IID_IKPLPropertyBag, bag.PutVoid()));
        // An exception, the thread's own variables and the type library: all that could stay behind.
        EXPECT_HR(bag->put_Item(L"a"_b, Variant::Zeroed(VT_NULL)), E_INVALIDARG);
        EXPECT_TRUE(Equal(bag, CloneOf(bag)));
        EXPECT_TRUE(Fetch(bag, &IDispatch::GetTypeInfo, 0, LOCALE_USER_DEFAULT));
    });
}

}  // namespace
}  // namespace tarnel::test
