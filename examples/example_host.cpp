// A C++ host: builds a report, prints what it selects, copies it, and takes it through XML and back on both paths.

#include <cstdio>

#include "examples/report_builder.h"
#include "examples/sales_report.h"
#include "host/persistence.h"
#include "platform/com/boundary.h"

namespace tarnel::examples {
namespace {

using Document = ComPtr<IKPLDataDocument>;

void Print(const char* label, const Bstr& text) {
    std::printf("%-18s %ls\n", label, text.IsNull() ? L"" : text.Get());
}

void Confirm(bool condition, const wchar_t* claim) {
    if (!condition) LyError::CheckHr(E_FAIL, claim);
    std::printf("Checked that %ls\n", claim);
}

bool AreEqual(const Document& a, const Document& b) {
    return Fetch(a, &IKPLDocument::Equals, b.Get());
}

Document NewDocument() {
    Document document;
    Check(
        CoCreateInstance(CLSID_DataDocument, nullptr, CLSCTX_INPROC_SERVER, IID_IKPLDataDocument, document.PutVoid()));
    return document;
}

void Describe(const Document& report) {
    const auto definition = Fetch(report, &IKPLDataDocument::get_DataDefinition);
    Print("Report:", Fetch(report, &IKPLDocument::get_Name));
    for (const auto& field : ItemsOf(Fetch(definition, &IKPLDataDefinition::get_ResultFields))) {
        Print("Shows:", Fetch(field, &IKPLField::get_FormulaForm));
    }
    const auto filter = Fetch(definition, &IKPLDataDefinition::get_RecordFilter);
    Print("Selection formula:", Fetch(filter, &IKPLFilter::ComputeText));
}

void CopyDeeply(const Document& report) {
    const auto copy = Require<IKPLDataDocument>(Fetch(report, &IKPLDocument::Clone, VARIANT_TRUE).Get());
    Confirm(AreEqual(report, copy), L"a deep copy equals the report.");

    const auto groups = Fetch(Fetch(copy, &IKPLDataDocument::get_DataDefinition), &IKPLDataDefinition::get_Groups);
    const auto groupedBy = Fetch(Fetch(groups, &IKPLGroups::get_Item, 0), &IKPLGroup::get_ConditionField);
    Confirm(groupedBy == FindColumn(copy, L"Customers", L"Region"), L"the copy groups by a column of its own table.");
}

void SaveAndLoadThroughDom(const Document& report) {
    constexpr DWORD kCompact = ztPersistOmitEmpty | ztPersistContentReferences | ztPersistTrackVersion;
    const std::wstring xml = host::XmlOf(host::SaveToDom(report.Get(), host::NewContext(kCompact).Get()).Get());
    std::printf("Saved through a DOM, with shared content written once: %zu characters\n", xml.size());

    const Document loaded = NewDocument();
    host::LoadFromDom(loaded.Get(), host::ParseDocument(xml).Get(), host::NewContext().Get());
    Confirm(AreEqual(report, loaded), L"the report loaded from the DOM equals the original.");
}

void SaveAndLoadAsStream(const Document& report) {
    const std::wstring xml = host::WriteXml(report.Get());
    std::printf("Saved as a stream: %zu characters\n", xml.size());

    const Document loaded = NewDocument();
    host::ReadXml(loaded.Get(), xml);
    Confirm(AreEqual(report, loaded), L"the report loaded from the stream equals the original.");
}

void Run() {
    const Document report = BuildSalesReport();
    Describe(report);
    CopyDeeply(report);
    SaveAndLoadThroughDom(report);
    SaveAndLoadAsStream(report);
    std::puts("Done.");
}

void ReportFailure(HRESULT result) {
    ComPtr<IErrorInfo> error;
    Bstr description;
    if (GetErrorInfo(0, error.Put()) == S_OK) error->GetDescription(description.Put());
    std::fprintf(stderr, "Failed with 0x%08lX. %ls\n", result, description.IsNull() ? L"" : description.Get());
}

}  // namespace
}  // namespace tarnel::examples

int main() {
    if (FAILED(CoInitializeEx(nullptr, COINIT_MULTITHREADED))) return 1;
    const HRESULT result = tarnel::Guard(tarnel::examples::Run);
    if (FAILED(result)) tarnel::examples::ReportFailure(result);
    CoUninitialize();
    return FAILED(result) ? 1 : 0;
}
