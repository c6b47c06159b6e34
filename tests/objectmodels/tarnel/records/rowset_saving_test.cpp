/*
 * Builds small rowsets in memory, saves them and checks either the exact XML or the rowset that
 * loading it gives back. Full saves run on two paths, DOM and streaming, while the XMLData
 * property gives a shorter text, and many tests demand the same result from all of them. Partial
 * saves go through SaveToXMLEx by way of Select. Rows are mostly numbers counting up from 0, so a
 * value tells which row was written. The later tests cover refusals, where each form has to fail
 * with the same code, and round trips through a file, a stream and a string.
 */
#include <cfloat>
#include <climits>
#include <cmath>
#include <filesystem>

#include "host/counting_writer.h"
#include "platform/com/object.h"
#include "tests/objectmodels/tarnel/records/rowset_testing.h"
#include "tests/support/xml_testing.h"

namespace tarnel::test {
namespace {

// Expected for a start column outside the list, and also for metadata that has no columns at all.
constexpr HRESULT kNoSuchColumn = HRESULT_FROM_WIN32(ERROR_INVALID_INDEX);

// Some tests put strings, dates or bytes into this integer column, because the text of a value
// depends on the value's type and not on the column's.
const Columns kOneNumber{{L"N", ztFieldValueTypeInt32sField, 4}};

/// XMLData, in the form that Members gives to a hand-written text.
std::wstring PlainXml(const ComPtr<IKPLRowset>& rowset) {
    // Tabs and carriage returns are dropped from values as well as from the layout, so a text that
    // contains them has to be compared after loading instead.
    std::wstring xml(Fetch(rowset, &IKPLRowset::get_XMLData).View());
    std::erase_if(xml, [](wchar_t character) { return character == L'\r' || character == L'\t'; });
    return Members(xml);
}

/// What stands between the first `before` and the next `after`, or "(none)".
std::wstring Between(const std::wstring& text, std::wstring_view before, std::wstring_view after) {
    const size_t found = text.find(before);
    // The marker keeps a missing attribute apart from an empty one: an Empty variant gives
    // "(none)", an empty string gives "".
    if (found == text.npos) return L"(none)";
    const size_t start = found + before.size();
    // If `after` is missing, find gives npos and the count becomes huge, which substr cuts down to
    // the rest of the text.
    return text.substr(start, text.find(after, start) - start);
}

/// Batches of the given sizes, whose one value counts up from 0 and is also the key.
Batches Counting(std::initializer_list<long> sizes) {
    Batches batches;
    // `next` runs on across the batches, and each key is taken before its rows are counted.
    // Counting({3, 4}) gives key 0 with 0, 1, 2 and key 3 with 3, 4, 5, 6.
    for (long next = 0; const long size : sizes) {
        batches.push_back({next, {}});
        for (long row = 0; row < size; ++row) {
            batches.back().rows.push_back({Variant(next++)});
        }
    }
    return batches;
}

/// Saves a selection into a document and, if that succeeds, loads it into `loaded`.
HRESULT Select(const ComPtr<IKPLRowset>& rowset, const ComPtr<IKPLRowset>& loaded, long startRow, long startCol,
               long rows, long columns, bool specialFields = true) {
    const Variant document = Variant::FromUnknown(host::NewDocument());
    // A failed save leaves `loaded` as it was, so a caller that passes a new rowset sees no
    // batches in it.
    const HRESULT result =
        rowset->SaveToXMLEx(document, startRow, startCol, rows, columns, ToVariantBool(specialFields));
    if (SUCCEEDED(result)) Check(loaded->LoadFromXML(document));
    return result;
}

TEST(Rowset, StartsWithTheseNumbersAndKnowsItsTotalUnlessMarked) {
    const auto rowset = NewRowset();
    EXPECT_EQ(Fetch(rowset, &IKPLRowset::get_TotalRecordCount), 0);
    EXPECT_EQ(Fetch(rowset, &IKPLRowset::get_FirstRecordKey), -1);
    EXPECT_EQ(Fetch(rowset, &IKPLRowset::get_BatchSize), 100);
    EXPECT_TRUE(Fetch(rowset, &IKPLRowset::get_IsRecordKeyConsecutive));

    // Just -1 and LONG_MAX mark an unknown total. The -2 shows that a negative number as such is
    // no mark.
    for (const auto& [total, known] : {std::pair{0L, true}, {-2L, true}, {-1L, false}, {LONG_MAX, false}}) {
        rowset->put_TotalRecordCount(total);
        EXPECT_EQ(Fetch(rowset, &IKPLRowset::get_IsTotalRecordKnown), known) << total;
    }
}

TEST(RowsetSaving, WritesThisDocumentAndEmbedsTheMetaDataOnlyInTheFullForm) {
    // Each batch shows one rule. In batch 5 only the first row carries __FirstRecNum_, and its
    // null city leaves out C0. Batch 7 has no rows and leaves no trace. Batch -1 gets no
    // __FirstRecNum_, and its row, one value short, has no C1. The Int16 column is declared with
    // maxLength 4 although its field has length 2.
    const auto rowset = NewRowset({{L"City", ztFieldValueTypeStringField, 30}, {L"N", ztFieldValueTypeInt16sField, 2}},
                                  {{5, {{Variant(L"Oslo"), Variant(1L)}, {Variant::Zeroed(VT_NULL), Variant(2L)}}},
                                   {7, {}},
                                   {-1, {{Variant(L"short")}}}});
    // The alias becomes the prefix in rs:name, 'Sites.City'. The column without an alias stays
    // plain 'N'.
    QueryAs<IKPLDBField>(ItemsOf(FieldsOf(rowset))[0])->put_TableAlias(L"Sites"_b);
    // A null batch in front must be skipped, so the data still starts with batch 5.
    Fetch(rowset, &IKPLRowset::get_RecordBatches)->Insert(0, nullptr);
    // Stops short of the closing s:Schema tag, which `data` supplies, so that the full form can
    // put MetaData between the two, inside the schema.
    const std::wstring schema =
        LR"(
        <xml xmlns:s='uuid:BDC6E3F0-6DA3-11d1-A2A3-00AA00C14882' xmlns:dt='uuid:C2F41010-65B3-11d1-A29F-00AA00C14882'
             xmlns:rs='urn:schemas-microsoft-com:rowset' xmlns:z='#RowsetSchema'>
        <s:Schema ID='RowsetSchema'>
            <s:ElementType name='row'>
                <s:AttributeType name='C0' rs:name='Sites.City' rs:nullable='true'>
                    <s:datatype dt:type='string' dt:maxLength='30'/>
                </s:AttributeType>
                <s:AttributeType name='C1' rs:name='N' rs:nullable='true'>
                    <s:datatype dt:type='int' dt:maxLength='4'/>
                </s:AttributeType>
            </s:ElementType>)";
    const std::wstring data =
        LR"(
        </s:Schema>
        <rs:data><z:row C0='Oslo' C1='1' __FirstRecNum_='5'/><z:row C1='2'/><z:row C0='short'/></rs:data>
        </xml>)";
    EXPECT_EQ(PlainXml(rowset), Members(schema + data));

    for (const XmlPath path : kBothPaths) {
        std::wstring expected = schema;
        expected += L"<MetaData xsi:type='BrimvaleReports.RowsetMetaData' version='2'>";
        // The metadata is saved by itself to get the expected members, so this checks where it is
        // embedded and not what it contains.
        expected += SavedMembers(path, Fetch(rowset, &IKPLRowset::get_MetaData).Get());
        expected += L"</MetaData>";
        expected += data;
        // These properties follow the closed xml element as its siblings. TotalRecordCount is
        // still 0 with three rows present, since adding batches does not count them.
        expected +=
            LR"(
            <TotalRecordCount>0</TotalRecordCount>
            <FirstRecordKey>-1</FirstRecordKey>
            <RecordKeyConsecutive>true</RecordKeyConsecutive>
            <BatchSize>100</BatchSize>)";
        EXPECT_EQ(SavedMembers(path, rowset.Get()), Members(expected));
    }
}

// On the text as it is written, since the comparisons above do not see namespace declarations under Wine.
TEST(RowsetSaving, DeclaresTheNamespacesOfAdoOnItsRoot) {
    const auto rowset = NewRowset(kOneNumber);
    for (const std::wstring& xml :
         {std::wstring(Fetch(rowset, &IKPLRowset::get_XMLData).View()),
          host::XmlOf(host::SaveToDom(rowset.Get(), nullptr).Get()), host::WriteXml(rowset.Get())}) {
        // Compares the exact characters up to the first '>', so the order of the declarations and
        // their double quotes count too.
        EXPECT_EQ(Between(xml, L"<xml ", L">"),
                  LR"(xmlns:s="uuid:BDC6E3F0-6DA3-11d1-A2A3-00AA00C14882" )"
                  LR"(xmlns:dt="uuid:C2F41010-65B3-11d1-A29F-00AA00C14882" )"
                  LR"(xmlns:rs="urn:schemas-microsoft-com:rowset" xmlns:z="#RowsetSchema")");
    }
}

TEST(RowsetSaving, DeclaresAColumnByTheTypeOfItsField) {
    // Numbers and booleans are declared with the size of their XML type, whatever the field says:
    // Int8u has length 1 but gets 4, Boolean has 1 but gets 2. Time keeps its own 3. A length of
    // -1 becomes 2147483647 for a memo but stays -1 for a blob. An empty name means that dt:type
    // is written with no content, as for blobs and Int64.
    const struct {
        ZtFieldValueTypeEnum type;
        long length;
        const wchar_t* name;
        const wchar_t* maxLength;
    } cases[] = {
        {ztFieldValueTypeInt8uField, 1, L"int", L"4"},
        {ztFieldValueTypeInt32uField, 0, L"ui4", L"4"},
        {ztFieldValueTypeCurrencyField, 0, L"number", L"8"},
        {ztFieldValueTypeBooleanField, 1, L"boolean", L"2"},
        {ztFieldValueTypeTimeField, 3, L"dateTime", L"3"},
        {ztFieldValueTypePersistentMemoField, -1, L"string", L"2147483647"},
        {ztFieldValueTypeBlobField, -1, L"", L"-1"},
        {ztFieldValueTypeInt64sField, 8, L"", L"8"},
    };
    for (const auto& [type, length, name, maxLength] : cases) {
        const std::wstring xml = PlainXml(NewRowset({{L"F", type, length}}));
        EXPECT_EQ(Between(xml, L"dt:type=\"", L"\""), name) << type;
        EXPECT_EQ(Between(xml, L"dt:maxLength=\"", L"\""), maxLength) << type;
    }
}

TEST(RowsetSaving, WritesAValueByItsOwnType) {
    Variant one = Variant::Zeroed(VT_BOOL);
    // VARIANT_TRUE is -1, so a 1 shows that any value other than zero has to be written as "true".
    one.boolVal = 1;
    // The VT_I8 case is -(2^53 + 1), which a double cannot hold, so a detour through floating
    // point would change its last digit. In the date, .375 of a day is 9 hours, and months, days
    // and times are written without leading zeros. Empty leaves the attribute out, whereas an
    // empty string, an empty byte array and an error value write it empty.
    const std::pair<Variant, const wchar_t*> cases[] = {
        {Variant(), L"(none)"},
        {Variant(Bstr()), L""},
        {one, L"true"},
        {Variant(false), L"false"},
        {VariantOf(VT_I1, L"-7"), L"-7"},
        {VariantOf(VT_I8, L"-9007199254740993"), L"-9007199254740993"},
        {VariantOf(VT_UINT, L"4000000000"), L"4000000000"},
        {Variant(0.1 + 0.2), L"0.30000000000000004"},
        {VariantOf(VT_R4, L"2.5"), L"2.5"},
        {VariantOf(VT_CY, L"12.5"), L"12.5"},
        {VariantOf(VT_DECIMAL, L"-0.125"), L"-0.125"},
        {Variant::FromDate(38053.375), L"2004-3-7T9:0:0.0"},
        {Bytes("f"), L"Zg=="},
        {Bytes(""), L""},
        {Variant::Zeroed(VT_ERROR), L""},
    };
    for (const auto& [value, text] : cases) {
        const auto rowset = NewRowset(kOneNumber, {{0, {{value}}}});
        for (const std::wstring& xml : {PlainXml(rowset), SavedMembers(XmlPath::streaming, rowset.Get())}) {
            EXPECT_EQ(Between(xml, L"<z:row C0=\"", L"\""), text) << testing::PrintToString(value);
        }
    }
}

/// Expects the value's text in all three forms of a rowset with one column of the type, and the value that the two full
/// forms load.
void ExpectWrittenAndLoaded(ZtFieldValueTypeEnum type, const Variant& value, const wchar_t* text,
                            const Variant& loaded) {
    SCOPED_TRACE(testing::Message() << "the value written as " << text);
    const auto rowset = NewRowset({{L"X", type, 8}}, {{0, {{value}}}});
    const std::wstring dom = host::XmlOf(host::SaveToDom(rowset.Get(), nullptr).Get());
    const std::wstring streamed = host::WriteXml(rowset.Get());
    for (const std::wstring& xml : {PlainXml(rowset), dom, streamed}) {
        EXPECT_EQ(Between(xml, L"<z:row C0=\"", L"\""), text);
    }
    // `loaded` is given apart from `value` because the type may change on the way: a VT_R4 comes
    // back as a double.
    const Batches batches{{0, {{loaded}}}};
    const auto fromDom = NewRowset();
    // Each full text is loaded on the path that wrote it. The text from XMLData is compared but
    // not loaded here.
    host::LoadFromDom(fromDom.Get(), host::ParseDocument(dom).Get(), nullptr);
    EXPECT_EQ(BatchesOf(fromDom), batches);
    const auto fromStream = NewRowset();
    host::ReadXml(fromStream.Get(), streamed);
    EXPECT_EQ(BatchesOf(fromStream), batches);
}

// 15 digits where they read back exactly, else 16 or 17, as the rest of the library's XML has them.
TEST(RowsetSaving, WritesDoublesThatReadBackAsThemselves) {
    // The cases need 15 digits or fewer (0.1), 16 (1/3) and 17 (0.1 + 0.2). The extremes of the
    // range also fix the exponent's form, a capital E with a sign and three digits.
    const std::pair<double, const wchar_t*> cases[] = {
        {0.1, L"0.1"},
        {1.0 / 3, L"0.3333333333333333"},
        {0.1 + 0.2, L"0.30000000000000004"},
        {DBL_MAX, L"1.7976931348623157E+308"},
        {-DBL_MIN, L"-2.2250738585072014E-308"},
    };
    for (const auto& [real, text] : cases) {
        ExpectWrittenAndLoaded(ztFieldValueTypeNumberField, Variant(real), text, Variant(real));
    }
}

// A single loads as a double, so it is written as the double that it stands for; a decimal keeps its scale and sign.
TEST(RowsetSaving, WritesSinglesAndDecimalsThatReadBackAsThemselves) {
    const auto single = [](float number) {
        Variant value = Variant::Zeroed(VT_R4);
        // Set through the field, so that the variant stays a VT_R4 and the number is not widened
        // before the library sees it.
        value.fltVal = number;
        return value;
    };
    // 0.1F is not 0.1: as a double it needs 0.10000000149011612 to read back exactly, while
    // -7444200.5 fits a single exactly and stays short. DecimalOf(150, 2) is 150 with scale 2, so
    // its text must be "1.50"; "1.5" would load with scale 1.
    const struct {
        ZtFieldValueTypeEnum type;
        Variant value;
        const wchar_t* text;
        Variant loaded;
    } cases[] = {
        {ztFieldValueTypeNumberField, single(0.1F), L"0.10000000149011612", Variant(0.100000001490116119384765625)},
        {ztFieldValueTypeNumberField, single(1.0F / 3), L"0.3333333432674408", Variant(0.3333333432674407958984375)},
        {ztFieldValueTypeNumberField, single(2.0F / 7), L"0.2857142984867096", Variant(0.2857142984867095947265625)},
        {ztFieldValueTypeNumberField, single(-7444200.5F), L"-7444200.5", Variant(-7444200.5)},
        {ztFieldValueTypeDecimalField, DecimalOf(150, 2), L"1.50", DecimalOf(150, 2)},
        {ztFieldValueTypeDecimalField, DecimalOf(10, 1), L"1.0", DecimalOf(10, 1)},
        {ztFieldValueTypeDecimalField, DecimalOf(0, 0, true), L"-0", DecimalOf(0, 0, true)},
        {ztFieldValueTypeDecimalField, DecimalOf(-1250, 2), L"-12.50", DecimalOf(-1250, 2)},
    };
    for (const auto& [type, value, text, loaded] : cases) {
        ExpectWrittenAndLoaded(type, value, text, loaded);
    }
}

TEST(RowsetSaving, AWholeSaveWritesEveryRowWhateverTheBatchSize) {
    const auto rowset = NewRowset(kOneNumber, Counting({3, 4}));
    // Neither 2, 0 nor -1 matches the stored batches of 3 and 4 rows. A whole save has to go by
    // the stored batches, so their sizes and keys come back unchanged.
    for (const long batchSize : {2, 0, -1}) {
        rowset->put_BatchSize(batchSize);
        const auto loaded = NewRowset();
        ASSERT_OK(loaded->put_XMLData(Fetch(rowset, &IKPLRowset::get_XMLData).Get()));
        EXPECT_EQ(BatchesOf(loaded), Counting({3, 4}));
        host::ReadXml(loaded.Get(), host::WriteXml(rowset.Get()));
        EXPECT_TRUE(Equal(loaded, rowset));
    }
}

TEST(RowsetSaving, SelectsRowsByPosition) {
    // BatchSize turns a row number into a stored batch and a row in it. With 3, row 4 is row 1 of
    // batch 1, value 4; with 1, row 1 is the start of batch 1, value 3, and that batch still comes
    // whole. A range may run past the rows of the last batch, but not into a batch that does not
    // exist: 2 rows from 7 end at row 8, still batch 2, while 3 rows reach row 9, batch 3, and
    // give DISP_E_BADINDEX. Start plus LONG_MAX must not wrap around.
    const struct {
        long batchSize;
        long start;
        long count;
        HRESULT result;
        std::string rows{};  ///< Each batch's key, then its values.
    } cases[] = {
        {3, 4, -1, S_OK, "[3]45[6]67"},
        {3, 2, 2, S_OK, "[0]2[3]3"},
        {3, 1, 1, S_OK, "[0]1"},
        {3, 7, 2, S_OK, "[6]7"},
        {3, 8, 1, S_OK},
        {3, 99, -1, S_OK},
        {3, 99, 0, S_OK},
        {1, 1, -1, S_OK, "[3]345[6]67"},
        {0, 1, 0, S_OK},
        {0, 1, -1, E_INVALIDARG},
        {0, 0, 1, E_INVALIDARG},
        {3, -1, 2, E_INVALIDARG},
        {3, 7, 3, DISP_E_BADINDEX},
        {3, 2, LONG_MAX, DISP_E_BADINDEX},
        {1, LONG_MAX, LONG_MAX, DISP_E_BADINDEX},
    };
    // The batches are key 0 with 0 to 2, key 3 with 3 to 5 and key 6 with 6 and 7.
    const auto rowset = NewRowset(kOneNumber, Counting({3, 3, 2}));
    for (const auto& [batchSize, start, count, result, rows] : cases) {
        SCOPED_TRACE(testing::Message() << count << " from " << start << " in batches of " << batchSize);
        rowset->put_BatchSize(batchSize);
        // A new rowset for each case, so that a refused save shows as an empty string.
        const auto loaded = NewRowset();
        EXPECT_HR(Select(rowset, loaded, start, 0, count, -1), result);

        std::string written;
        for (const Batch& batch : BatchesOf(loaded)) {
            // A batch keeps its stored key even when its first rows are left out, as in "[3]45". A
            // batch with no selected row does not appear, not even by its key.
            written += "[" + std::to_string(batch.key) + "]";
            for (const std::vector<Variant>& row : batch.rows) {
                // The values run from 0 to 7, one digit each, so they need no separator.
                written += std::to_string(row[0].lVal);
            }
        }
        EXPECT_EQ(written, rows);
    }
}

TEST(RowsetSaving, SelectsColumnsWithOrWithoutSpecialFields) {
    const auto rowset = NewRowset({kOneNumber[0], kOneNumber[0]}, {{0, {{Variant(0L), Variant(1L), Variant(2L)}}}});
    const auto special = Create<IKPLField>(CLSID_SpecialField);
    special->put_Type(ztFieldValueTypeInt32sField);
    // Goes between the two ordinary fields, so the row's values 0, 1 and 2 belong to ordinary,
    // special and ordinary columns.
    FieldsOf(rowset)->Insert(1, special.Get());

    // Positions count special columns even when these are left out: 2 columns from 0 without
    // special fields give just value 0. A count beyond the last column is cut off there, and a
    // selection without columns still writes the row, with no values.
    const struct {
        long start;
        long count;
        bool specialFields;
        std::vector<Variant> values;
    } cases[] = {
        {0, -1, false, {Variant(0L), Variant(2L)}},
        {0, 2, false, {Variant(0L)}},
        {2, LONG_MAX, true, {Variant(2L)}},
        {1, 1, false, {}},
        {0, 0, true, {}},
    };
    // Shared by all cases, so each load also has to replace the columns and rows of the one
    // before.
    const auto loaded = NewRowset();
    for (const auto& [start, count, specialFields, values] : cases) {
        ASSERT_OK(Select(rowset, loaded, 0, start, -1, count, specialFields));
        EXPECT_EQ(BatchesOf(loaded), (Batches{{0, {values}}})) << count << " from " << start;
    }
    ASSERT_OK(Select(rowset, loaded, 0, 0, -1, -1));
    EXPECT_EQ(ColumnsOf(loaded).size(), 3U);
    EXPECT_HR(Select(rowset, loaded, 0, -1, -1, -1), kNoSuchColumn);
    // With three columns, 3 is one past the last and is refused, although "all the rest" from
    // there would be nothing.
    EXPECT_HR(Select(rowset, loaded, 0, 3, -1, -1), kNoSuchColumn);
}

// Rounded to the millisecond, the last half millisecond of the range would be the year 10000.
TEST(RowsetSaving, WritesTheLastMomentsOfTheRangeAsItsLastMillisecond) {
    // The day number of 9999-12-31, the last day that a DATE can hold.
    constexpr DATE kLastDay = 2958465;
    // The second and third values would round up to midnight of the next day, so they are held at
    // .999. The last lies half a millisecond before the final day and does round up to its
    // midnight, so cutting off the fraction everywhere would fail here.
    const std::pair<DATE, const wchar_t*> cases[] = {
        {kLastDay + 86399.999 / 86400, L"9999-12-31T23:59:59.999"},
        {kLastDay + 86399.9995 / 86400, L"9999-12-31T23:59:59.999"},
        {std::nextafter(kLastDay + 1, 0.0), L"9999-12-31T23:59:59.999"},
        {kLastDay - 0.0005 / 86400, L"9999-12-31T0:0:0.0"},
    };
    const Columns date{{L"D", ztFieldValueTypeDateTimeField, 8}};
    for (const auto& [value, text] : cases) {
        const auto rowset = NewRowset(date, {{0, {{Variant::FromDate(value)}}}});
        const std::wstring dom = host::XmlOf(host::SaveToDom(rowset.Get(), nullptr).Get());
        for (const std::wstring& xml : {PlainXml(rowset), dom, host::WriteXml(rowset.Get())}) {
            EXPECT_EQ(Between(xml, L"<z:row C0=\"", L"\""), text);
        }
    }
}

/// An attribute list that takes every text, as a host's own may: only the library can then refuse one.
struct TakingAttributeList : com::ObjectRoot, IZtXmlAttributeList {
    using InterfaceMap = com::Interfaces<IZtXmlAttributeList>;

    STDMETHODIMP Add(LPCWSTR, BSTR, DWORD) override { return S_OK; }
    STDMETHODIMP Clear() override { return S_OK; }
};

struct TakingAttributeListClass : com::ObjectRoot, IClassFactory {
    using InterfaceMap = com::Interfaces<IClassFactory>;

    STDMETHODIMP CreateInstance(IUnknown* outer, REFIID iid, void** result) override {
        return com::Instance<TakingAttributeList>::Create(outer, iid, result);
    }
    STDMETHODIMP LockServer(BOOL) override { return S_OK; }
};

/// Saves on the streaming path to a writer that renders nothing, with attribute lists that take every text.
HRESULT SaveWithTakingAttributeLists(IUnknown* object) {
    DWORD cookie = 0;
    // While the factory is registered, creating this class in the process goes through it. COM
    // holds its own reference, so the temporary pointer may go.
    Check(CoRegisterClassObject(CLSID_ZtXmlAttributeList, com::Make<TakingAttributeListClass>().Get(),
                                CLSCTX_INPROC_SERVER, REGCLS_MULTIPLEUSE, &cookie));
    // The result is kept until the factory is revoked; otherwise later tests would still get the
    // lists that take everything.
    const HRESULT result =
        Require<IZtXmlSerialize>(object)->WriteContents(com::Make<host::CountingWriter>().Get(), nullptr);
    CoRevokeClassObject(cookie);
    return result;
}

TEST(RowsetSaving, FailsInEveryFormAndLeavesTheCallersElementAlone) {
    using namespace std::literals;
    const Columns kOneText{{L"Text", ztFieldValueTypeStringField, 50}};
    const auto withoutFields = NewRowset();
    // Reading the property is enough to create the metadata, which changes the error from
    // E_UNEXPECTED to that of a missing column.
    Fetch(withoutFields, &IKPLRowset::get_MetaData);
    const auto withNullField = NewRowset(kOneNumber);
    FieldsOf(withNullField)->Add(nullptr);
    // The NUL case needs the `s` literal: a plain pointer would end at the NUL and give a valid
    // "x". The date 1e9 lies far beyond the last day, 2958465.
    const struct {
        const char* name;
        ComPtr<IKPLRowset> rowset;
        HRESULT result;
    } cases[] = {
        {"a new rowset", NewRowset(), E_UNEXPECTED},
        {"metadata without fields", withoutFields, kNoSuchColumn},
        {"a null field", withNullField, E_POINTER},
        {"a date out of range", NewRowset(kOneNumber, {{0, {{Variant::FromDate(1e9)}}}}), DISP_E_TYPEMISMATCH},
        {"a NUL", NewRowset(kOneText, {{0, {{Variant(Bstr(L"x\0y"s))}}}}), E_INVALIDARG},
        {"a control character", NewRowset(kOneText, {{0, {{Variant(L"\x01")}}}}), E_INVALIDARG},
        {"half a surrogate pair", NewRowset(kOneText, {{0, {{Variant(L"\xD800")}}}}), E_INVALIDARG},
    };
    for (const auto& [name, rowset, result] : cases) {
        InCase(name, [&] {
            EXPECT_HR(rowset->get_XMLData(Bstr().Put()), result);
            EXPECT_HR(Guard([&] { host::WriteXml(rowset.Get()); }), result);
            EXPECT_HR(SaveWithoutText(XmlPath::streaming, rowset.Get()), result);
            EXPECT_HR(SaveWithTakingAttributeLists(rowset.Get()), result);

            // The caller's element has to come through a failed save with no attribute or child
            // added, so nothing may be written to it before the whole rowset is known to be valid.
            const auto document = host::ParseDocument(L"<Object/>");
            const auto element = Fetch(document, &IXMLDOMDocument::get_documentElement);
            EXPECT_HR(QueryAs<ISPersistXml>(rowset)->Save(element.Get(), TRUE, nullptr), result);
            EXPECT_EQ(host::XmlOf(document.Get()), L"<Object/>");
        });
    }
}

TEST(RowsetSaving, KeepsEveryCharacterThroughAFileAStreamAndAString) {
    // Holds what XML tends to change: blanks at both ends, markup, a literal "&amp;", a surrogate
    // pair, and a tab, CR and LF, which a parser turns into spaces or line feeds unless they are
    // written as character references.
    const Batches batches{{0, {{Variant(L" <a b='c'>&amp;\"\u00E4\u79D8\U0001F600\tx\r\ny\n ")}}}};
    const auto rowset = NewRowset({{L"Text", ztFieldValueTypeStringField, 50}}, batches);

    const std::filesystem::path file = std::filesystem::temp_directory_path() / "tarnel_rowset.xml";
    Variant fileName(file.c_str());
    const auto fromFile = NewRowset();
    EXPECT_OK(rowset->SaveToXML(ByReference(fileName)));
    EXPECT_OK(fromFile->LoadFromXML(ByReference(fileName)));
    EXPECT_EQ(BatchesOf(fromFile), batches);
    std::filesystem::remove(file);
    // The file has just been removed, so a path below it has no folder and the save must report
    // failure.
    EXPECT_TRUE(FAILED(rowset->SaveToXML(Variant((file / "below.xml").c_str()))));

    ComPtr<IStream> stream;
    ASSERT_OK(CreateStreamOnHGlobal(nullptr, TRUE, stream.Put()));
    const auto fromStream = NewRowset();
    EXPECT_OK(rowset->SaveToXML(Variant::FromUnknown(stream)));
    // Saving leaves the position at the end, and a load from there would find no text.
    stream->Seek({}, STREAM_SEEK_SET, nullptr);
    EXPECT_OK(fromStream->LoadFromXML(Variant::FromUnknown(stream)));
    EXPECT_EQ(BatchesOf(fromStream), batches);

    const auto fromString = NewRowset();
    EXPECT_OK(fromString->put_XMLData(Fetch(rowset, &IKPLRowset::get_XMLData).Get()));
    EXPECT_EQ(BatchesOf(fromString), batches);
}

}  // namespace
}  // namespace tarnel::test
