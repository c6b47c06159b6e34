/*
 * Holds a query result and moves it to and from XML in two ways. As a persistent object, the
 * rowset saves its numbers through the member table, and its metadata and batches together through
 * the "xml" member. LoadFromXML, the SaveToXML methods and XMLData instead use a DOM document of
 * their own that carries the plain form, without the rowset's numbers. Both ways rest on the
 * RowsetXml functions for the DOM, while the streaming path comes from CSAXRowsetSerializer.
 */
#include <climits>

#include "objectmodels/lib/persistent.h"
#include "objectmodels/tarnel/records/lyrowsetdata.h"
#include "objectmodels/tarnel/records/rowset_serializer.h"
#include "objectmodels/tarnel/records/rowset_xml_dom.h"
#include "xml_util/dom_document.h"

namespace tarnel {
namespace {

using _xml_util::DomDocument;
using VariantUtil::DereferenceVariant;

/// The metadata and the batches, which are persisted together.
struct BodyForm : CSAXRowsetSerializer {
    // The base class supplies the streaming half and these two the DOM half, so one member entry
    // serves both paths.
    static void Save(Element& parent, const ElementName&, CLyRowsetData& rowset) { RowsetXml::SaveDom(rowset, parent); }
    static void Load(Element& parent, const ElementName&, CLyRowsetData& rowset) { RowsetXml::LoadDom(rowset, parent); }
};

/// The result of a query: its fields, and its records in batches.
class CLyRowset : public Persistent<CLyRowset, IKPLRowset, CLyRowsetData> {
public:
    static constexpr auto kTypeName = L"BrimvaleReports.Rowset";

    static MemberTable Members() {
        using Data = CLyRowsetData;
        using I = IKPLRowset;
        // The "xml" entry gets the whole data record through std::identity, since its body needs
        // the metadata and the batches at once. MetaData and RecordBatches are marked NotPersisted
        // because that body already holds them; otherwise they would be saved twice.
        return MemberTable{
            Member(L"xml").PersistedThrough<Data>(std::identity(), BodyForm()),
            Child(L"MetaData", &Data::metaData, &I::get_MetaData, &I::put_MetaData).NotPersisted(),
            Number(L"TotalRecordCount", &Data::totalRecordCount, &I::get_TotalRecordCount, &I::put_TotalRecordCount),
            Number(L"FirstRecordKey", &Data::firstRecordKey, &I::get_FirstRecordKey, &I::put_FirstRecordKey),
            Boolean(L"RecordKeyConsecutive", &Data::isRecordKeyConsecutive, &I::get_IsRecordKeyConsecutive,
                    &I::put_IsRecordKeyConsecutive),
            Number(L"BatchSize", &Data::batchSize, &I::get_BatchSize, &I::put_BatchSize),
            Child(L"RecordBatches", &Data::recordBatches, &I::get_RecordBatches, &I::put_RecordBatches).NotPersisted(),
        }
            .WithoutVersion();
    }

    // Reading the property of a new rowset creates the object and stores it, so this getter can
    // change the rowset.
    STDMETHODIMP get_MetaData(IKPLRowsetMetaData** value) override {
        return GetOrCreate(metaData, CLSID_RowsetMetaData, value);
    }
    STDMETHODIMP put_MetaData(IKPLRowsetMetaData* value) override { return Put(metaData, value); }
    STDMETHODIMP get_TotalRecordCount(long* value) override { return Get(totalRecordCount, value); }
    STDMETHODIMP put_TotalRecordCount(long value) override { return Put(totalRecordCount, value); }
    STDMETHODIMP get_BatchSize(long* value) override { return Get(batchSize, value); }
    STDMETHODIMP put_BatchSize(long value) override { return Put(batchSize, value); }
    STDMETHODIMP get_RecordBatches(IKPLRecordBatches** value) override {
        return GetOrCreate(recordBatches, CLSID_RecordBatches, value);
    }
    STDMETHODIMP put_RecordBatches(IKPLRecordBatches* value) override { return Put(recordBatches, value); }
    STDMETHODIMP get_IsRecordKeyConsecutive(VARIANT_BOOL* value) override { return Get(isRecordKeyConsecutive, value); }
    STDMETHODIMP put_IsRecordKeyConsecutive(VARIANT_BOOL value) override { return Put(isRecordKeyConsecutive, value); }
    STDMETHODIMP get_FirstRecordKey(long* value) override { return Get(firstRecordKey, value); }
    STDMETHODIMP put_FirstRecordKey(long value) override { return Put(firstRecordKey, value); }

    /// Servers mark a total that they have not counted yet with either number.
    STDMETHODIMP get_IsTotalRecordKnown(VARIANT_BOOL* value) override {
        // A total of 0, the default, counts as known, as does 250; only LONG_MAX and -1 do not.
        return Get(totalRecordCount != LONG_MAX && totalRecordCount != -1, value);
    }

    STDMETHODIMP LoadFromXML(VARIANT source) override {
        return Guard([&] {
            const DomDocument document;
            // A source that does not parse makes load report false rather than a failing HRESULT,
            // so the flag has to be tested. The throw comes before LoadDom, which leaves the
            // rowset unchanged.
            if (!Fetch(*document, &IXMLDOMDocument::load, DereferenceVariant(source))) {
                _xml_util::ThrowParseError(*document);
            }
            RowsetXml::LoadDom(*this, *document);
        });
    }

    STDMETHODIMP SaveToXML(VARIANT destination) override {
        return SaveToXMLEx(destination, 0, 0, -1, -1, VARIANT_TRUE);
    }

    STDMETHODIMP SaveToXMLEx(VARIANT destination, long startRow, long startCol, long rowCount, long colCount,
                             VARIANT_BOOL specialFields) override {
        return Guard([&] {
            const DomDocument document;
            // The document is complete before the destination is touched, so an error while the
            // rows are written leaves an existing file as it was.
            RowsetXml::SaveDom(*this, *document,
                               {startRow, startCol, rowCount, colCount, specialFields != VARIANT_FALSE});
            Check(document->save(DereferenceVariant(destination)));
        });
    }

    STDMETHODIMP get_XMLData(BSTR* text) override {
        return HandOut(text, [&] {
            const DomDocument document;
            // Without a range argument the default range applies, as in the saves inside a
            // persistent object.
            RowsetXml::SaveDom(*this, *document);
            return Fetch(*document, &IXMLDOMDocument::get_xml);
        });
    }

    STDMETHODIMP put_XMLData(BSTR text) override {
        return Guard([&] {
            const DomDocument document;
            // Text that does not parse gives a bare E_FAIL here, while LoadFromXML passes the
            // document to ThrowParseError. Here too the rowset is still unchanged.
            if (!Fetch(*document, &IXMLDOMDocument::loadXML, text)) LyError::ThrowCode(E_FAIL);
            RowsetXml::LoadDom(*this, *document);
        });
    }
};

}  // namespace

// A const at namespace scope has internal linkage by default; extern lets other source files link
// to the definition.
extern const com::ClassDefinition kRowsetClass = com::Define<CLyRowset>();

}  // namespace tarnel
