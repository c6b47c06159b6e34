/*
 * Checks how a rowset loads its columns and batches from recordset XML, along the DOM path, the
 * streaming path and the plain form given to put_XMLData or LoadFromXML. Helpers build the
 * document from a schema part and a rows part, and Loaded feeds it to a rowset that already has
 * content, so a test can tell replaced data from data that was kept. Most parameterised tests
 * expect one result from both paths; OnDomPath marks where the two differ. The later tests take
 * one path each, sending the streaming handler single events or checking how failures are
 * reported.
 */
#include "platform/com/object.h"
#include "tests/objectmodels/tarnel/records/rowset_testing.h"
#include "tests/support/xml_testing.h"

namespace tarnel::test {
namespace {

const Columns kOldColumns{{L"Old", ztFieldValueTypeInt32sField, 4}};
// One batch with the key 9 and a single row, so leftovers are easy to spot.
const Batches kOldBatches{{9, {{Variant(9L)}}}};

std::wstring Root(const std::wstring& content) {
    // The prefixes are bound to short made-up names, while the ADO test further down uses the
    // customary ones. Both must load, so a loader cannot insist on particular namespace names.
    return L"<xml xmlns:s='s' xmlns:dt='dt' xmlns:rs='rs' xmlns:z='z'>" + content + L"</xml>";
}

std::wstring Body(const std::wstring& schema, const std::wstring& rows) {
    return Root(L"<s:Schema>" + schema + L"</s:Schema><rs:data>" + rows + L"</rs:data>");
}

/// A column of each type, with the length 50 and the names "C0" and "F0", "C1" and "F1" and so on.
std::wstring Declare(std::initializer_list<const wchar_t*> types) {
    std::wstring text = L"<s:ElementType>";
    // The digit is a single character that is counted up, so the names hold for ten columns at
    // most; after '9' comes a colon.
    for (wchar_t digit = L'0'; const wchar_t* type : types) {
        text += std::wstring(L"<s:AttributeType name='C") + digit + L"' rs:name='F" + digit +
                L"'><s:datatype dt:type='" + type + L"' dt:maxLength='50'/></s:AttributeType>";
        ++digit;
    }
    return text + L"</s:ElementType>";
}

std::wstring MetaData(const Columns& columns) {
    // Always the DOM form, whichever path then loads it, taken from a rowset made just for its
    // metadata.
    return L"<MetaData xsi:type='BrimvaleReports.RowsetMetaData'>" +
           SavedMembers(XmlPath::dom, Fetch(NewRowset(columns), &IKPLRowset::get_MetaData).Get()) + L"</MetaData>";
}

/// A rowset that held something else and then loaded the body.
ComPtr<IKPLRowset> Loaded(XmlPath path, const std::wstring& body, HRESULT expected = S_OK) {
    auto rowset = NewRowset(kOldColumns, kOldBatches);
    EXPECT_HR(LoadMembers(path, rowset.Get(), body), expected) << body;
    return rowset;
}

class RowsetLoading : public testing::TestWithParam<XmlPath> {
protected:
    static bool OnDomPath() { return GetParam() == XmlPath::dom; }
};

INSTANTIATE_TEST_SUITE_P(BothPaths, RowsetLoading, testing::ValuesIn(kBothPaths));

TEST_P(RowsetLoading, MakesAFieldOfEachDeclaration) {
    // Fixed-size types take their own length instead of the declared 50, and text that does not
    // convert gives an empty value. 3000000000 is too large for a signed 32-bit field but fits an
    // unsigned one. Type names are case-sensitive, so "String" is unknown. The date 38053.375 is 7
    // March 2004 plus 9/24 of a day, with the fraction of a second dropped.
    const struct {
        const wchar_t* name;
        ZtFieldValueTypeEnum type;
        long length;
        const wchar_t* text;
        Variant value;
    } cases[] = {
        {L"ui1", ztFieldValueTypeInt32sField, 4, L"7", Variant(7L)},
        {L"int", ztFieldValueTypeInt32sField, 4, L"7x", Variant()},
        {L"int", ztFieldValueTypeInt32sField, 4, L"3000000000", Variant()},
        {L"ui4", ztFieldValueTypeInt32uField, 4, L"3000000000", VariantOf(VT_UI4, L"3000000000")},
        {L"r4", ztFieldValueTypeNumberField, 4, L"0.1", Variant(0.1)},
        {L"i8", ztFieldValueTypeNumberField, 8, L"-5", Variant(-5.0)},
        {L"boolean", ztFieldValueTypeBooleanField, 2, L"TRUE", Variant(true)},
        {L"boolean", ztFieldValueTypeBooleanField, 2, L"maybe", Variant()},
        {L"dateTime", ztFieldValueTypeDateTimeField, 8, L"2004-3-7T9:0:0.999", Variant::FromDate(38053.375)},
        {L"dateTime", ztFieldValueTypeDateTimeField, 8, L"2004-13-7", Variant()},
        {L"string", ztFieldValueTypeStringField, 50, L"", Variant(L"")},
        {L"bin.hex", ztFieldValueTypeUnknownField, 50, L"Zg==", Variant()},
        {L"String", ztFieldValueTypeUnknownField, 50, L"a", Variant()},
    };
    for (const auto& [name, type, length, text, value] : cases) {
        // The row has no key, so it is expected in a batch with the key 0.
        const auto rowset = Loaded(GetParam(), Body(Declare({name}), std::wstring(L"<z:row C0='") + text + L"'/>"));
        EXPECT_EQ(ColumnsOf(rowset), (Columns{{L"F0", type, length}})) << name;
        EXPECT_EQ(BatchesOf(rowset), (Batches{{0, {{value}}}})) << name << " from " << text;
    }
}

TEST_P(RowsetLoading, CutsBatchesAtRowsWithAKey) {
    const auto rowset = Loaded(GetParam(), Body(Declare({L"int"}),
                                                LR"(
        <z:row C0='1' __FirstRecNum_='-4'/>
        <z:row C0='2' __FirstRecNum_='x' Undeclared='1'/>
        <!-- a comment --><z:other C0='9'/>
        <z:row C0='3' __FirstRecNum_='0'/>
        <z:row __FirstRecNum_='30'/>
        <z:row C0='5' __FirstRecNum_='-1'/>)"));
    // The first row opens a batch whatever its key, and -4 becomes 0. After that only a key of 0
    // or more cuts: "x" and -1 continue the current batch, while 0 and 30 start new ones. The
    // z:other element is no row, and a row without C0 gets an empty value.
    EXPECT_EQ(BatchesOf(rowset),
              (Batches{{0, {{Variant(1L)}, {Variant(2L)}}}, {0, {{Variant(3L)}}}, {30, {{Variant()}, {Variant(5L)}}}}));
}

TEST_P(RowsetLoading, TakesTypesFromTheEmbeddedMetaData) {
    // These types win over the declared ones, which are an empty name and "string". The id
    // 9007199254740993 is 2^53 + 1, which a double cannot hold, so a decimal is expected.
    const Columns columns{{L"Photo", ztFieldValueTypeBlobField, 0}, {L"Id", ztFieldValueTypeInt64sField, 8}};
    const auto rowset = Loaded(GetParam(), Body(Declare({L"", L"string"}) + MetaData(columns),
                                                LR"(
        <z:row C0='Zm9v Yg==' C1='9007199254740993'/><z:row C0='Zm9vYg' C1='x'/><z:row C0=''/>
        <z:row C1='0.00000000000000000000000000001'/>)"));
    EXPECT_EQ(ColumnsOf(rowset), columns);
    // No decimal has 29 places: the text is read as one that does not convert.
    EXPECT_EQ(BatchesOf(rowset), (Batches{{0,
                                           {{Bytes("foob"), VariantOf(VT_DECIMAL, L"9007199254740993")},
                                            {Variant(), Variant()},
                                            {Variant(), Variant()},
                                            {Variant(), Variant()}}}}));

    // Three declarations against two metadata columns: the third has no field to go with.
    Loaded(GetParam(), Body(Declare({L"", L"", L""}) + MetaData(columns), L"<z:row/>"), DISP_E_BADINDEX);
}

TEST_P(RowsetLoading, OnlyTheDomPathMakesUpNames) {
    const Columns columns{{L"N", ztFieldValueTypeInt32sField, 4}};
    const auto undeclared = Loaded(GetParam(), Body(MetaData(columns), L"<z:row C0='1'/>"));
    // Without declarations, the DOM path assumes the name C0 for the first column and finds the
    // value; the streaming path knows no attribute names and yields a row without values.
    EXPECT_EQ(BatchesOf(undeclared), (Batches{{0, {OnDomPath() ? std::vector{Variant(1L)} : std::vector<Variant>()}}}));

    const auto unnamed = Loaded(GetParam(), Body(LR"(
        <s:ElementType>
            <s:AttributeType name='City'><s:datatype dt:type='string' dt:maxLength='long'/></s:AttributeType>
            <s:AttributeType rs:name='Nameless'><s:datatype dt:type='string'/></s:AttributeType>
        </s:ElementType>)",
                                                 L"<z:row City='Oslo' C1='1'/>"));
    // Without an rs:name the DOM path falls back to the attribute's name, and the streaming path
    // leaves the field unnamed. The length "long" is not a number and counts as 0.
    EXPECT_EQ(ColumnsOf(unnamed), (Columns{{OnDomPath() ? L"City" : L"", ztFieldValueTypeStringField, 0},
                                           {L"Nameless", ztFieldValueTypeStringField, 0}}));
    // The second declaration has no name attribute. Neither path makes up C1 for it, so that value
    // stays empty.
    EXPECT_EQ(BatchesOf(unnamed), (Batches{{0, {{Variant(L"Oslo"), Variant()}}}}));
}

TEST_P(RowsetLoading, OnlyTheDomPathResetsMissingNumbersAndForgivesForeignMetaData) {
    const auto rowset = Loaded(GetParam(), Body(Declare({L"int"}), L""));
    // The document has neither number. The DOM path sets them to 0 and false, while the streaming
    // path leaves the values of the existing rowset, 100 and true.
    EXPECT_EQ(Fetch(rowset, &IKPLRowset::get_BatchSize), OnDomPath() ? 0 : 100);
    EXPECT_EQ(Fetch(rowset, &IKPLRowset::get_IsRecordKeyConsecutive), !OnDomPath());

    // The named class is a real one but not metadata. The DOM path ignores it and uses the
    // declarations; the streaming path fails and leaves no columns.
    const auto foreign =
        Loaded(GetParam(), Body(Declare({L"int"}) + L"<MetaData xsi:type='BrimvaleReports.Strings'/>", L""),
               OnDomPath() ? S_OK : E_NOINTERFACE);
    EXPECT_EQ(ColumnsOf(foreign).size(), OnDomPath() ? 1U : 0U);
}

TEST(RowsetDomLoading, NeedsEveryPartAndKeepsWhatItHadNotYetReplaced) {
    // Missing in turn are the expected root, the schema, the element type and the datatype. Each
    // gap is found before anything is replaced.
    for (const std::wstring& body : {std::wstring(L"<root/>"), Root(L"<rs:data/>"), Body(L"", L""),
                                     Body(L"<s:ElementType><s:AttributeType name='C0'/></s:ElementType>", L"")}) {
        const auto rowset = Loaded(XmlPath::dom, body, E_UNEXPECTED);
        EXPECT_HR(rowset->put_XMLData(Bstr(body).Get()), E_UNEXPECTED);
        EXPECT_EQ(ColumnsOf(rowset), kOldColumns);
        EXPECT_EQ(BatchesOf(rowset), kOldBatches);
    }

    // Here the schema is complete and only the data element is missing, so the new columns are
    // already in place when the load fails, next to the old batches.
    const auto rowset = Loaded(XmlPath::dom, Root(L"<s:Schema>" + Declare({L"int"}) + L"</s:Schema>"), E_UNEXPECTED);
    EXPECT_EQ(ColumnsOf(rowset), (Columns{{L"F0", ztFieldValueTypeInt32sField, 4}}));
    EXPECT_EQ(BatchesOf(rowset), kOldBatches);
}

struct NoAttributes : com::ObjectRoot, IZtSAXAttributes {
    using InterfaceMap = com::Interfaces<IZtSAXAttributes>;

    // Answers null for every name, like an element without attributes.
    STDMETHODIMP GetValue(LPCWSTR, BSTR* value) override {
        return HandOut(value, [] { return Bstr(); });
    }
};

TEST(RowsetStreamingLoad, RefusesEventsThatMakeNoSense) {
    const auto rowset = NewRowset();
    const auto handler = QueryAs<IZtSAXEventHandler>(rowset);
    const auto attributes = com::Make<NoAttributes>();
    ZtValueKind kind = ztValueKindNone;
    EXPECT_HR(handler->StartElement(L"xml", nullptr, &kind), E_UNEXPECTED);
    // This rowset is new and no schema event has come yet, so there are no columns to read a row
    // against.
    EXPECT_HR(handler->StartElement(L"xml/data/row", attributes.Get(), &kind), E_UNEXPECTED) << "no metadata yet";

    EXPECT_OK(handler->StartElement(L"xml", attributes.Get(), &kind));
    EXPECT_EQ(kind, ztValueKindConsumed);
    // A datatype belongs to the AttributeType before it, and none has been announced, so there is
    // no column to give it to.
    EXPECT_HR(handler->StartElement(L"xml/Schema/ElementType/AttributeType/datatype", attributes.Get(), &kind),
              DISP_E_BADINDEX);
    EXPECT_HR(handler->SetStringValue(L"xml/data/row", L"text"_b), E_UNEXPECTED);

    const auto metaData = Fetch(rowset, &IKPLRowset::get_MetaData);
    // A null object is accepted but does not displace the metadata already there.
    EXPECT_OK(handler->SetObjectValue(L"xml/Schema/MetaData", nullptr));
    EXPECT_EQ(Fetch(rowset, &IKPLRowset::get_MetaData), metaData);
}

TEST(RowsetPlainForm, ReadsARecordsetAsAdoSavesIt) {
    const auto rowset = NewRowset(kOldColumns, kOldBatches);
    // The plain form carries no total, so the load must leave this number alone.
    rowset->put_TotalRecordCount(77);
    ASSERT_OK(
        rowset->put_XMLData(LR"(<xml xmlns:s='uuid:BDC6E3F0-6DA3-11d1-A2A3-00AA00C14882'
        xmlns:dt='uuid:C2F41010-65B3-11d1-A29F-00AA00C14882'
        xmlns:rs='urn:schemas-microsoft-com:rowset'
        xmlns:z='#RowsetSchema'>
    <s:Schema id='RowsetSchema'>
        <s:ElementType name='row' content='eltOnly' rs:updatable='true'>
            <s:AttributeType name='OrderID' rs:number='1' rs:writeunknown='true'>
                <s:datatype dt:type='int' dt:maxLength='4' rs:precision='10' rs:fixedlength='true'/>
            </s:AttributeType>
            <s:AttributeType name='c1' rs:name='Shipped On' rs:number='2' rs:nullable='true'>
                <s:datatype dt:type='dateTime' rs:dbtype='timestamp' dt:maxLength='16' rs:scale='3'/>
            </s:AttributeType>
            <s:AttributeType name='Paid' rs:number='3'>
                <s:datatype dt:type='boolean' dt:maxLength='2' rs:fixedlength='true'/>
            </s:AttributeType>
            <s:extends type='rs:rowbase'/>
        </s:ElementType>
    </s:Schema>
    <rs:data>
        <z:row OrderID='1001' c1='2001-09-01T00:00:00' Paid='True'/>
        <z:row OrderID='1002' Paid='False'/>
    </rs:data>
    </xml>)"_b));

    // The rs:name wins over the name, and the date column gets the length 8 although 16 is
    // declared.
    EXPECT_EQ(ColumnsOf(rowset), (Columns{{L"OrderID", ztFieldValueTypeInt32sField, 4},
                                          {L"Shipped On", ztFieldValueTypeDateTimeField, 8},
                                          {L"Paid", ztFieldValueTypeBooleanField, 2}}));
    // 37135 is 1 September 2001 as an OLE date. The second row has no c1 attribute, so its date is
    // empty.
    EXPECT_EQ(BatchesOf(rowset), (Batches{{0,
                                           {{Variant(1001L), Variant::FromDate(37135), Variant(true)},
                                            {Variant(1002L), Variant(), Variant(false)}}}}));
    EXPECT_EQ(Fetch(rowset, &IKPLRowset::get_TotalRecordCount), 77);
}

TEST(RowsetPlainForm, CreatesNoObjectThatTheDocumentNames) {
    const auto rowset = NewRowset();
    // The xsi prefix is declared here because Root does not bind it and a parser would refuse the
    // document. Creating the named class would fail, so success shows that the name was not
    // followed.
    const std::wstring body = Body(Declare({L"int"}) + L"<MetaData xmlns:xsi='xsi' xsi:type='Other.Class'/>", L"");
    EXPECT_OK(rowset->put_XMLData(Bstr(body).Get()));
}

TEST(RowsetPlainForm, OnlyLoadFromXmlExplainsAParseError) {
    const auto rowset = NewRowset(kOldColumns, kOldBatches);
    EXPECT_TRUE(FAILED(rowset->LoadFromXML(Bytes("<xml><open></xml>"))));
    ComPtr<IErrorInfo> error;
    // GetErrorInfo hands over the thread's error object and clears it, so the description checked
    // below can only come from the second call.
    ASSERT_OK(GetErrorInfo(0, error.Put()));
    EXPECT_EQ(Fetch(error, &IErrorInfo::GetSource), L"msxmldom");

    EXPECT_HR(rowset->put_XMLData(L"<xml><open></xml>"_b), E_FAIL);
    EXPECT_EQ(TakeErrorDescription(), nullptr);
    // Both calls failed while parsing, before the old rows were touched.
    EXPECT_EQ(BatchesOf(rowset), kOldBatches);
}

}  // namespace
}  // namespace tarnel::test
