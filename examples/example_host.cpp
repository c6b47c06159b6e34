// A C++ host: builds a report, prints what it selects, copies it, and takes it through XML and back on both paths.
// Then it fills a rowset, saves it to a file and reads it back.

#include <cstdio>
#include <filesystem>
#include <string>

#include "examples/report_builder.h"
#include "examples/sales_report.h"
#include "host/persistence.h"
#include "platform/com/boundary.h"

namespace tarnel::examples {
namespace {

using Document = ComPtr<IKPLDataDocument>;

void Print(const char* label, const Bstr& text) {
    // A null Bstr is printed as empty text, as %ls must not be given a null pointer.
    std::printf("%-18s %ls\n", label, text.IsNull() ? L"" : text.Get());
}

// The claim serves both outcomes: with a false condition it goes with E_FAIL to CheckHr as the
// text of the error, otherwise it is printed.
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
    // Clone gives a more general interface, so Require asks the copy for IKPLDataDocument.
    const auto copy = Require<IKPLDataDocument>(Fetch(report, &IKPLDocument::Clone, VARIANT_TRUE).Get());
    Confirm(AreEqual(report, copy), L"a deep copy equals the report.");

    const auto groups = Fetch(Fetch(copy, &IKPLDataDocument::get_DataDefinition), &IKPLDataDefinition::get_Groups);
    const auto groupedBy = Fetch(Fetch(groups, &IKPLGroups::get_Item, 0), &IKPLGroup::get_ConditionField);
    // Compares the field objects, not their contents: the group in the copy must point at the
    // column that FindColumn takes from the copy, not at the one in the report.
    Confirm(groupedBy == FindColumn(copy, L"Customers", L"Region"), L"the copy groups by a column of its own table.");
}

void SaveAndLoadThroughDom(const Document& report) {
    constexpr DWORD kCompact = ztPersistOmitEmpty | ztPersistContentReferences | ztPersistTrackVersion;
    // The temporary context and DOM live until the end of this statement, by when XmlOf has given
    // a string of its own.
    const std::wstring xml = host::XmlOf(host::SaveToDom(report.Get(), host::NewContext(kCompact).Get()).Get());
    std::printf("Saved through a DOM, with shared content written once: %zu characters\n", xml.size());

    const Document loaded = NewDocument();
    // The loader gets a default context: it is not told the flags that the text was saved with.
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

// ---- Rowsets: the records that a report server hands to its clients. ----

using Rowset = ComPtr<IKPLRowset>;

// The IID comes from the template argument, so it cannot disagree with the type of the pointer
// that receives the object.
template <class Interface>
ComPtr<Interface> NewObject(REFCLSID clsid) {
    ComPtr<Interface> object;
    Check(CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, __uuidof(Interface), object.PutVoid()));
    return object;
}

ComPtr<IKPLFields> FieldsOf(const Rowset& rowset) {
    return Fetch(Fetch(rowset, &IKPLRowset::get_MetaData), &IKPLRowsetMetaData::get_DataFields);
}

/// Three orders in one batch, under a field for each column.
Rowset FillRowset() {
    const auto rowset = NewObject<IKPLRowset>(CLSID_Rowset);
    // The order of the fields sets the order of the cells: the records below add the customer
    // first and then the amount, and WalkRowset pairs cell and field by index.
    for (const auto& [name, type] :
         {std::pair{L"Customer", ztFieldValueTypeStringField}, std::pair{L"Amount", ztFieldValueTypeCurrencyField}}) {
        const auto field = NewObject<IKPLField>(CLSID_DBField);
        Check(field->put_Name(Bstr(name).Get()));
        Check(field->put_Type(type));
        Check(FieldsOf(rowset)->Add(field.Get()));
    }

    const auto batch = NewObject<IKPLRecordBatch>(CLSID_RecordBatch);
    const auto cursor = Fetch(batch, &IKPLRecordBatch::CreateCursor, ztCursorTypeReadAndWrite, 0);
    const auto record = Fetch(cursor, &IKPLCursor::get_CurrentRecord);
    for (const auto& [customer, amount] : {std::pair{L"Nordic Foods", 1250.5}, {L"West Wind", 310.0}}) {
        // AddNew begins a record, and the two Adds after it append its cells through the record
        // object fetched above.
        Check(cursor->AddNew());
        Check(record->Add(Variant(customer)));
        Check(record->Add(Variant(amount)));
    }
    Check(Fetch(rowset, &IKPLRowset::get_RecordBatches)->Add(batch.Get()));
    return rowset;
}

// Takes a copy of its own, which VariantChangeType may convert in place. The conversion follows
// the user's locale, so 1250.5 can come out as 1250,5.
Bstr TextOf(Variant value) {
    Check(VariantChangeType(&value, &value, 0, VT_BSTR));
    return Bstr(value.bstrVal);
}

/// Prints every record of every batch, by the names of the fields.
void WalkRowset(const Rowset& rowset) {
    // Taken once for all batches, since the fields belong to the rowset's metadata and not to its
    // records.
    const auto fields = ItemsOf(FieldsOf(rowset));
    for (const auto& batch : ItemsOf(Fetch(rowset, &IKPLRowset::get_RecordBatches))) {
        const auto cursor = Fetch(batch, &IKPLRecordBatch::CreateCursor, ztCursorTypeReadOnly, 0);
        const auto record = Fetch(cursor, &IKPLCursor::get_CurrentRecord);
        // Check passes success codes on, so S_OK means that a record is current, and any other
        // success ends the batch.
        for (HRESULT moved = cursor->MoveFirst(); Check(moved) == S_OK; moved = cursor->MoveNext(nullptr)) {
            std::wstring values;
            for (long column = 0; column < std::ssize(fields); ++column) {
                // A separator goes before every column but the first, which gives "Customer = ...,
                // Amount = ..." on one line.
                values.append(column ? L", " : L"").append(Fetch(fields[column], &IKPLField::get_Name).View());
                values.append(L" = ").append(TextOf(Fetch(record, &IKPLRecord::get_Item, column)).View());
            }
            const std::string label = "Record " + std::to_string(Fetch(cursor, &IKPLCursor::get_CurrentRecordNumber));
            Print((label + ":").c_str(), Bstr(values));
        }
    }
}

void SaveAndLoadRowset() {
    const std::filesystem::path file = std::filesystem::temp_directory_path() / L"orders.xml";
    const Variant fileName(file.c_str());
    Check(FillRowset()->SaveToXML(fileName));
    std::printf("Saved a rowset as %ls: %lu bytes\n", file.filename().c_str(),
                static_cast<unsigned long>(std::filesystem::file_size(file)));

    const auto loaded = NewObject<IKPLRowset>(CLSID_Rowset);
    Check(loaded->LoadFromXML(fileName));
    // The file can go before the walk, which reads the loaded rowset alone.
    std::filesystem::remove(file);
    WalkRowset(loaded);
}

// A failure in any step leaves Run at once, so "Done." appears only when all have passed. The
// report is released on return, before main calls CoUninitialize.
void Run() {
    const Document report = BuildSalesReport();
    Describe(report);
    CopyDeeply(report);
    SaveAndLoadThroughDom(report);
    SaveAndLoadAsStream(report);
    SaveAndLoadRowset();
    std::puts("Done.");
}

void ReportFailure(HRESULT result) {
    ComPtr<IErrorInfo> error;
    Bstr description;
    // GetErrorInfo gives S_FALSE when the thread has no error object, and it clears the one that
    // it hands over, so the description can be taken only once.
    if (GetErrorInfo(0, error.Put()) == S_OK) error->GetDescription(description.Put());
    std::fprintf(stderr, "Failed with 0x%08lX. %ls\n", result, description.IsNull() ? L"" : description.Get());
}

}  // namespace
}  // namespace tarnel::examples

int main() {
    if (FAILED(CoInitializeEx(nullptr, COINIT_MULTITHREADED))) return 1;
    const HRESULT result = tarnel::Guard(tarnel::examples::Run);
    // Has to come before CoUninitialize and on the thread that failed, as it reads a COM error
    // object that is kept for each thread.
    if (FAILED(result)) tarnel::examples::ReportFailure(result);
    CoUninitialize();
    return FAILED(result) ? 1 : 0;
}
