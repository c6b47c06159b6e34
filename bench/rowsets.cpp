#include <algorithm>
#include <iterator>
#include <string>

#include "bench/bare_dom.h"
#include "bench/harness.h"
#include "bench/objects.h"
#include "host/persistence.h"

namespace tarnel::bench {
namespace {

using Rowset = ComPtr<IKPLRowset>;

constexpr long kRows = 20'000;
/// For the share of writing XMLData, which the heap and the caches moved from 9 to 13 at kRows / 10 and kRows.
constexpr long kRowsPastTheCaches = 60'000;
/// As many as make a text of about 10 MB on each path.
constexpr long kRowsOfTenMegabytes = 62'500;
constexpr long kBatchSize = 100;

constexpr struct {
    const wchar_t* name;
    ZtFieldValueTypeEnum type;
    long length;
} kColumns[] = {
    {L"OrderID", ztFieldValueTypeInt32sField, 4},  {L"Customer", ztFieldValueTypeStringField, 40},
    {L"Amount", ztFieldValueTypeNumberField, 8},   {L"OrderedOn", ztFieldValueTypeDateTimeField, 8},
    {L"Paid", ztFieldValueTypeBooleanField, 2},    {L"Price", ztFieldValueTypeCurrencyField, 8},
    {L"Quantity", ztFieldValueTypeInt16sField, 2}, {L"Region", ztFieldValueTypeStringField, 20},
    {L"Code", ztFieldValueTypeInt32uField, 4},     {L"Discount", ztFieldValueTypeNumberField, 8},
};
constexpr long kColumnCount = std::size(kColumns);

Variant Typed(VARTYPE type, auto assign) {
    Variant value = Variant::Zeroed(type);
    assign(value);
    return value;
}

Variant CellAt(long row, long column) {
    switch (column) {
    case 0: return Variant(row);
    case 1: return Variant(Bstr(L"Customer " + std::to_wstring(row % 997)));
    case 2: return Variant(row * 1.25);
    case 3: return Variant::FromDate(38000 + row / 24.0);
    case 4: return Variant(row % 3 == 0);
    case 5: return Typed(VT_CY, [&](VARIANT& value) { value.cyVal.int64 = row * 1250LL; });
    case 6: return Typed(VT_I2, [&](VARIANT& value) { value.iVal = static_cast<SHORT>(row % 50); });
    case 7: return Variant(Bstr(row % 2 ? L"North" : L"West"));
    case 8: return Typed(VT_UI4, [&](VARIANT& value) { value.ulVal = 3'000'000'000UL + row; });
    default: return Variant(1.0 / (row + 3));
    }
}

/// Records in batches of kBatchSize, filled through cursors as a server fills them.
Rowset Generate(long rows) {
    Rowset rowset = Create<IKPLRowset>(CLSID_Rowset);
    const auto fields = Fetch(Fetch(rowset, &IKPLRowset::get_MetaData), &IKPLRowsetMetaData::get_DataFields);
    for (const auto& [name, type, length] : kColumns) {
        const auto field = Create<IKPLField>(CLSID_DBField);
        Check(field->put_Name(Bstr(name).Get()));
        Check(field->put_Type(type));
        Check(field->put_Length(length));
        Check(fields->Add(field.Get()));
    }

    const auto batches = Fetch(rowset, &IKPLRowset::get_RecordBatches);
    for (long first = 0; first < rows; first += kBatchSize) {
        const auto batch = Create<IKPLRecordBatch>(CLSID_RecordBatch);
        Check(batch->put_FirstRecordKey(first));
        const auto cursor = Fetch(batch, &IKPLRecordBatch::CreateCursor, ztCursorTypeReadAndWrite, 0);
        const auto record = Fetch(cursor, &IKPLCursor::get_CurrentRecord);
        for (long row = first; row < std::min(first + kBatchSize, rows); ++row) {
            Check(cursor->AddNew());
            Check(record->EnsureCapacity(kColumnCount));
            for (long column = 0; column < kColumnCount; ++column) {
                Check(record->Add(CellAt(row, column)));
            }
        }
        Check(batches->Add(batch.Get()));
    }
    return rowset;
}

/// The seconds that `load(IKPLRowset&)` takes on a new rowset, without those that it takes to make and free it.
double TimeLoading(const auto& load) {
    const Rowset rowset = Create<IKPLRowset>(CLSID_Rowset);
    return Time([&] { load(*rowset); });
}

/// The rowset's document as MSXML holds it: without the indentation that Wine's xml property adds, and parsed, so
/// that the bare builder is given the very names and texts that the library writes.
PlainNode DocumentOf(const Rowset& rowset) {
    ComPtr<IStream> stream;
    Check(CreateStreamOnHGlobal(nullptr, TRUE, stream.Put()));
    Check(rowset->SaveToXML(Variant::FromUnknown(stream)));
    Check(stream->Seek({}, STREAM_SEEK_SET, nullptr));
    const auto document = host::NewDocument();
    if (!Fetch(document, &IXMLDOMDocument::load, Variant::FromUnknown(stream))) LyError::ThrowError(E_UNEXPECTED);
    return Capture(*Fetch(document, &IXMLDOMDocument::get_documentElement));
}

/// Reading XMLData, and bare MSXML building and serialising the same document.
Shared ReadingXmlData(long rows) {
    return {[rowset = Generate(rows)] { return TimeMaking([&] { return Fetch(rowset, &IKPLRowset::get_XMLData); }); },
            [tree = DocumentOf(Generate(rows))] {
                return TimeMaking([&] { return Fetch(BuildBare(tree), &IXMLDOMDocument::get_xml); });
            }};
}

ComPtr<IXMLDOMDocument> ParseBare(const Bstr& text) {
    auto document = host::NewDocument();
    if (!Fetch(document, &IXMLDOMDocument::loadXML, text.Get())) LyError::ThrowError(E_UNEXPECTED);
    return document;
}

/// Writing XMLData, and bare MSXML parsing the same text and reading its attributes, as `read(root element)` does.
Shared WritingXmlData(const Bstr& text, const auto& read) {
    return {
        [text] { return TimeLoading([&](IKPLRowset& rowset) { Check(rowset.put_XMLData(text.Get())); }); },
        [text, read] { return Time([&] { read(*Fetch(ParseBare(text), &IXMLDOMDocument::get_documentElement)); }); }};
}

/// Reads every attribute as it comes.
Shared WritingXmlData(long rows) {
    return WritingXmlData(Fetch(Generate(rows), &IKPLRowset::get_XMLData),
                          [](IXMLDOMElement& root) { WalkBare(root); });
}

/// Reads each attribute by its name, as the library does, so that the difference is the library's own work.
Shared WritingXmlDataByName(long rows) {
    const Bstr text = Fetch(Generate(rows), &IKPLRowset::get_XMLData);
    return WritingXmlData(text, [tree = Capture(*Fetch(ParseBare(text), &IXMLDOMDocument::get_documentElement))](
                                    IXMLDOMElement& root) { ReadBare(root, tree); });
}

/// Takes both sides of a figure at its full size.
Measurement AtFullSize(Shared (*prepare)(long rows)) {
    const Shared work = prepare(kRows);
    return CompareSamples(work.ours, work.baseline);
}

/// Takes the library's share at `rows` and at a tenth of them.
Measurement ShareAtBothSizes(Shared (*prepare)(long rows), long rows = kRows) {
    return CompareShares(prepare(rows), prepare(rows / 10));
}

double StreamingLoad(const std::wstring& xml) {
    return TimeLoading([&](IKPLRowset& rowset) { host::ReadXml(&rowset, xml); });
}

/// `load(text)` on the text that `write(rowset)` gives of a rowset of about 10 MB, and of one a tenth of its size.
Measurement CompareTextSizes(const auto& write, const auto& load) {
    return CompareLoads(load, write(Generate(kRowsOfTenMegabytes)), write(Generate(kRowsOfTenMegabytes / 10)));
}

Rowset LoadXmlData(const std::wstring& text) {
    Rowset rowset = Create<IKPLRowset>(CLSID_Rowset);
    Check(rowset->put_XMLData(Bstr(text).Get()));
    return rowset;
}

const Figure kReadXmlData("rowset: reading XMLData, 20,000 x 10 / bare MSXML building and serialising it", 1.3,
                          [] { return AtFullSize(ReadingXmlData); });

const Figure kWriteXmlData("rowset: writing XMLData, 20,000 x 10 / bare MSXML parsing it, every attribute read", 1.5,
                           [] { return AtFullSize(WritingXmlData); });

const Figure kReadXmlDataShare("rowset: reading XMLData, own share, 20,000 / 2,000 rows", 13,
                               [] { return ShareAtBothSizes(ReadingXmlData); });

const Figure kWriteXmlDataShare("rowset: writing XMLData, own share, 60,000 / 6,000 rows", 13,
                                [] { return ShareAtBothSizes(WritingXmlDataByName, kRowsPastTheCaches); });

const Figure kStreamingLoad("rowset: streaming load, 20,000 / 2,000 rows", 13, [] {
    const std::wstring large = host::WriteXml(Generate(kRows).Get());
    const std::wstring small = host::WriteXml(Generate(kRows / 10).Get());
    return CompareSamples([&] { return StreamingLoad(large); }, [&] { return StreamingLoad(small); });
});

const Figure kWriteXmlDataText("rowset: writing XMLData, 10 MB / 1 MB", 13, [] {
    return CompareTextSizes(
        [](const Rowset& rowset) { return std::wstring(Fetch(rowset, &IKPLRowset::get_XMLData).View()); }, LoadXmlData);
});

const Figure kDomLoadText("rowset: DOM load from text, 10 MB / 1 MB", 13, [] {
    return CompareTextSizes(
        [](const Rowset& rowset) { return host::XmlOf(host::SaveToDom(rowset.Get(), host::NewContext().Get()).Get()); },
        [](const std::wstring& xml) { return LoadFromText<IKPLRowset>(CLSID_Rowset, xml); });
});

const Figure kStreamingLoadText("rowset: streaming load from text, 10 MB / 1 MB", 13, [] {
    return CompareTextSizes([](const Rowset& rowset) { return host::WriteXml(rowset.Get()); },
                            [](const std::wstring& xml) { return ReadFromText<IKPLRowset>(CLSID_Rowset, xml); });
});

}  // namespace
}  // namespace tarnel::bench
