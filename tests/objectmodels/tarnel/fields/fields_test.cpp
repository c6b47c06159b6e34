#include <array>

#include "tests/objectmodels/tarnel/fields/sample_fields.h"
#include "tests/support/failing_method.h"
#include "tests/support/xml_testing.h"

namespace tarnel::test {
namespace {

using Parameter = IKPLParameterField;

Bstr DisplayName(const ComPtr<IKPLField>& field, int nameType) {
    return Fetch(field, &IKPLField::get_DisplayName, static_cast<ZtFieldDisplayNameTypeEnum>(nameType),
                 hxLocaleUserDefault);
}

ComPtr<IKPLFormulaField> Formula(const wchar_t* text, ZtFormulaSyntaxEnum syntax = ztFormulaSyntaxBrimvale) {
    auto field = NamedField<IKPLFormulaField>(CLSID_FormulaField, L"Total");
    Check(field->put_Text(Bstr(text).Get()));
    Check(field->put_Syntax(syntax));
    return field;
}

ComPtr<IKPLSpecialField> Special(int specialType) {
    auto field = Create<IKPLSpecialField>(CLSID_SpecialField);
    Check(field->put_SpecialType(static_cast<ZtSpecialFieldTypeEnum>(specialType)));
    return field;
}

TEST(Field, StartsWithTheTraitsOfItsClass) {
    const struct {
        const CLSID& clsid;
        int kind;
        bool recurring;
        int type;
        long length;
    } cases[] = {
        {CLSID_DBField, 1, true, 255, 0},           {CLSID_FormulaField, 2, true, 255, 0},
        {CLSID_ParameterField, 3, false, 255, 0},   {CLSID_SpecialField, 4, false, 255, 0},
        {CLSID_SummaryField, 5, true, 255, 0},      {CLSID_GroupNameField, 6, true, 11, 512},
        {CLSID_RunningTotalField, 7, true, 255, 0},
    };
    for (const auto& [clsid, kind, recurring, type, length] : cases) {
        SCOPED_TRACE(kind);
        const auto field = Create<IKPLField>(clsid);
        EXPECT_EQ(Fetch(field, &IKPLField::get_Kind), kind);
        EXPECT_EQ(Fetch(field, &IKPLField::get_IsRecurring), recurring);
        EXPECT_EQ(Fetch(field, &IKPLField::get_Type), type);
        EXPECT_EQ(Fetch(field, &IKPLField::get_Length), length);
    }
}

TEST(Field, HasANameOfEachType) {
    const struct {
        ComPtr<IKPLField> field;
        const wchar_t* name;
        const wchar_t* shortName;
        const wchar_t* longName;
        const wchar_t* formulaForm;
    } cases[] = {
        {Column(L"Orders", L"Customer"), L"Customer", L"Customer", L"Orders.Customer", L"{Orders.Customer}"},
        {Column(L"", L"a}b"), L"a}b", L"a}b", L"a}b", L"{a}b}"},
        {Column(L"Orders", L""), nullptr, nullptr, L"Orders.", L"{Orders.}"},
        {Create<IKPLField>(CLSID_DBField), nullptr, nullptr, nullptr, L"{}"},
        {Formula(L"", ztFormulaSyntaxBasic), L"Total", L"@Total", L"@Total", L"{@Total}"},
        {CloneOf(Formula(L"", ztFormulaSyntaxSQL)), L"Total", L"%Total", L"%Total", L"{%Total}"},
        {NamedField(CLSID_ParameterField, L"Country"), L"Country", L"?Country", L"?Country", L"{?Country}"},
        {Create<IKPLField>(CLSID_RunningTotalField), nullptr, L"#", L"#", L"{#}"},
        {Special(ztSpecialFieldTypeFileName), L"FileName", L"FileName", L"FileName", L"FileName"},
    };
    for (const auto& [field, name, shortName, longName, formulaForm] : cases) {
        const std::array byType{name, shortName, longName, shortName, formulaForm, shortName};
        for (int nameType = 0; nameType < std::ssize(byType); ++nameType) {
            EXPECT_EQ(DisplayName(field, nameType), byType[nameType]) << formulaForm << ", type " << nameType;
        }
    }
}

TEST(Field, IsShownByItsDescriptionAndHeadingWhenItHasThem) {
    const auto field = Column(L"Orders", L"Amount");
    field->put_Description(L"Net amount"_b);
    field->put_HeadingText(L"Net"_b);
    EXPECT_EQ(DisplayName(field, ztFieldDisplayNameDescription), L"Net amount");
    EXPECT_EQ(DisplayName(field, ztFieldDisplayNameHeadingText), L"Net");
    EXPECT_HR(Guard([&] { DisplayName(field, 6); }), E_INVALIDARG);
    EXPECT_HR(Guard([&] { DisplayName(field, -1); }), E_INVALIDARG);
}

TEST(Field, IgnoresCaseInItsNameAndAliasOnly) {
    const auto lower = Column(L"orders", L"amount");
    const auto upper = Column(L"ORDERS", L"AMOUNT");
    EXPECT_TRUE(Equal(lower, upper));

    for (const auto put : {&IKPLField::put_Description, &IKPLField::put_HeadingText}) {
        ((*lower).*put)(L"net"_b);
        ((*upper).*put)(L"NET"_b);
        EXPECT_FALSE(Equal(lower, upper));
        ((*upper).*put)(L"net"_b);
    }
}

TEST(Field, IsNeverEqualToAFieldOfAnotherClass) {
    const auto column = Create<IKPLField>(CLSID_DBField);
    const auto formula = Create<IKPLField>(CLSID_FormulaField);
    EXPECT_FALSE(Equal(column, formula));
    EXPECT_FALSE(Equal(QueryAs<IKPLObject>(column), QueryAs<IKPLObject>(formula)));
    EXPECT_HR(column->CopyTo(formula.Get(), VARIANT_TRUE), E_NOINTERFACE);

    const auto content = QueryAs<ISPersistXmlContentReference>(column);
    VARIANT_BOOL same = VARIANT_TRUE;
    EXPECT_OK(content->IsSameContent(formula.Get(), &same));
    EXPECT_EQ(same, VARIANT_FALSE);
    EXPECT_HR(content->IsSameContent(Create<IUnknown>(CLSID_Fields).Get(), &same), S_FALSE);
}

TEST(DBField, TellsAnEmptyAliasFromNone) {
    EXPECT_EQ(Fetch(QueryAs<IKPLDBField>(Column(L"", L"a")), &IKPLDBField::get_TableAlias), L"");
    EXPECT_EQ(Fetch(QueryAs<IKPLDBField>(Column(nullptr, L"a")), &IKPLDBField::get_TableAlias), nullptr);
}

TEST(DBField, HasALongNameOnlyWithAnAliasOrAName) {
    const struct {
        const wchar_t* alias;
        const wchar_t* name;
        const wchar_t* longName;
        const wchar_t* formulaForm;
    } cases[] = {
        {L"Orders", L"Customer", L"Orders.Customer", L"{Orders.Customer}"},
        {L"Orders", nullptr, L"Orders.", L"{Orders.}"},
        {L"", L"Customer", L"Customer", L"{Customer}"},
        {L"", L"", nullptr, L"{}"},
        {nullptr, nullptr, nullptr, L"{}"},
    };
    for (const auto& [alias, name, longName, formulaForm] : cases) {
        const auto field = Column(alias, name);
        EXPECT_EQ(Fetch(field, &IKPLField::get_LongName, hxLocaleNeutral), longName) << testing::PrintToString(name);
        EXPECT_EQ(Fetch(field, &IKPLField::get_FormulaForm), formulaForm);
    }
}

TEST(FormulaField, IsRecurringWhenOnlyRecordsOrNothingKnownDecideIt) {
    const struct {
        long options;
        ZtFieldValueTypeEnum type;
        bool recurring;
    } cases[] = {
        {0, ztFieldValueTypeUnknownField, true},       {0, ztFieldValueTypeNumberField, false},
        {1, ztFieldValueTypeUnknownField, false},      {2 + 1 + 32, ztFieldValueTypeNumberField, true},
        {2 + 4, ztFieldValueTypeNumberField, false},   {2 + 8, ztFieldValueTypeNumberField, false},
        {2 + 16, ztFieldValueTypeUnknownField, false},
    };
    for (const auto& [options, type, recurring] : cases) {
        const auto field = Formula(nullptr);
        field->put_Options(options);
        field->put_Type(type);
        EXPECT_EQ(Fetch(field, &IKPLField::get_IsRecurring), recurring) << options;
    }
}

TEST(FormulaField, ComparesItsTextWithoutCarriageReturns) {
    EXPECT_TRUE(Equal(Formula(L"a\r\nb"), Formula(L"a\nb")));
    EXPECT_FALSE(Equal(Formula(L"a"), Formula(L"A")));
    EXPECT_TRUE(Equal(Formula(L""), CloneOf(Formula(L""))));
}

// Both report a null text, and equality stays symmetric.
TEST(FormulaField, WithoutATextEqualsOneWithAnEmptyTextBothWays) {
    const auto never = Create<IKPLFormulaField>(CLSID_FormulaField);
    const auto empty = Create<IKPLFormulaField>(CLSID_FormulaField);
    Check(empty->put_Text(L""_b));
    EXPECT_TRUE(Equal(never, empty));
    EXPECT_TRUE(Equal(empty, never));
}

TEST(FormulaField, TakesItsPrefixFromALoadedSyntax) {
    for (const XmlPath path : kBothPaths) {
        const auto field = Create<IKPLField>(CLSID_FormulaField);
        ASSERT_OK(LoadMembers(path, field.Get(), L"<Name>Total</Name><Syntax>SQL</Syntax>"));
        EXPECT_EQ(Fetch(field, &IKPLField::get_FormulaForm), L"{%Total}");
    }
}

TEST(FormulaField, AnswersUnlikeTheOtherClasses) {
    const auto field = Formula(nullptr);
    EXPECT_HR(field->reserved24(), E_NOTIMPL);
    EXPECT_HR(field->reserved23(), E_NOTIMPL);
    EXPECT_OK(QueryAs<IZtSAXEventHandler>(field)->EndElement(L"NoSuchElement"));
}

TEST(SpecialField, TakesNameTypeAndLengthFromItsSpecialType) {
    const std::pair<const wchar_t*, int> bySpecialType[] = {
        {L"RecordNumber", 5},     {L"GroupPath", 11},           {L"PrintDate", 9},        {L"PrintTime", 10},
        {L"ModificationDate", 9}, {L"ModificationTime", 10},    {L"DataDate", 9},         {L"DataTime", 10},
        {L"RecordNumber", 5},     {L"PageNumber", 5},           {L"GroupNumber", 5},      {L"TotalPageCount", 5},
        {L"ReportTitle", 11},     {L"ReportComments", 11},      {L"RecordSelection", 11}, {L"GroupSelection", 11},
        {L"FileName", 11},        {L"FileAuthor", 11},          {L"FileCreationDate", 9}, {L"PageNofM", 11},
        {L"ReportPath", 11},      {L"RecordGroupNamePath", 11},
    };
    for (int specialType = 0; const auto& [name, type] : bySpecialType) {
        const auto field = Special(specialType++);
        EXPECT_EQ(Fetch(field, &IKPLField::get_Name), name);
        EXPECT_EQ(Fetch(field, &IKPLField::get_Type), type) << name;
        EXPECT_EQ(Fetch(field, &IKPLField::get_Length), type == ztFieldValueTypeStringField ? 512 : 4) << name;
    }
}

TEST(SpecialField, OfNoKnownTypeIsOnlyRenamed) {
    const auto none = Fetch(Create<IKPLSpecialField>(CLSID_SpecialField), &IKPLSpecialField::get_SpecialType);
    EXPECT_EQ(static_cast<long>(none), -1);

    const auto field = Special(ztSpecialFieldTypePrintDate);
    ASSERT_OK(field->put_SpecialType(none));
    EXPECT_EQ(Fetch(field, &IKPLField::get_Name), L"SpecialField");
    EXPECT_EQ(Fetch(field, &IKPLField::get_Type), ztFieldValueTypeDateField);
}

TEST(SpecialField, LosesANewNameInACopyButNotInXml) {
    const auto field = Special(ztSpecialFieldTypePrintDate);
    field->put_Name(L"Today"_b);
    EXPECT_EQ(Fetch(CloneOf(field), &IKPLField::get_Name), L"PrintDate");

    for (const XmlPath path : kBothPaths) {
        const auto loaded = Create<IKPLField>(CLSID_SpecialField);
        ASSERT_OK(LoadMembers(path, loaded.Get(), SavedMembers(path, field.Get())));
        EXPECT_TRUE(Equal(loaded, field));
    }
}

TEST(ParameterField, HasTheCurrentValuesInForceOrElseTheDefaults) {
    const auto field = Create<Parameter>(CLSID_ParameterField);
    EXPECT_FALSE(Fetch(field, &Parameter::get_Values));

    const auto defaults = Fetch(field, &Parameter::get_DefaultValues);
    const auto current = Fetch(field, &Parameter::get_CurrentValues);
    EXPECT_FALSE(Fetch(field, &Parameter::get_Values));
    defaults->Add(Variant(1L));
    EXPECT_EQ(Fetch(field, &Parameter::get_Values), defaults);
    current->Add(Variant(2L));
    EXPECT_EQ(Fetch(field, &Parameter::get_Values), current);

    // A collection that cannot tell how many values it holds holds none.
    const Patch noCount = FailingMethod(current.Get(), &IKPLValues::get_Count);
    EXPECT_FALSE(Fetch(field, &Parameter::get_Values));
}

TEST(ParameterField, HasThisXmlFormWhenNew) {
    const auto field = Create<Parameter>(CLSID_ParameterField);
    // Neither of these creates a collection.
    Fetch(field, &Parameter::get_Values);
    CloneOf(field);
    ExpectXmlForm(field.Get(),
                  LR"(
        <Name/><Description/><Type>unknown</Type><Length>0</Length><HeadingText/><Attributes/>
        <BrowseField/>
        <AllowMultiValue>false</AllowMultiValue>
        <DefaultValues/>
        <CurrentValues/>
        <ReportName/>
        <ParameterType>ReportParameter</ParameterType>
        <AllowCustomCurrentValues>true</AllowCustomCurrentValues>
        <AllowNullValue>false</AllowNullValue>
        <EditMask/>
        <MinimumValue/>
        <MaximumValue/>
        <DefaultValueSortOrder>NoSort</DefaultValueSortOrder>
        <DefaultValueSortMethod>BasedOnValue</DefaultValueSortMethod>
        <ValueRangeKind>Discrete</ValueRangeKind>
        <Usage>Unknown</Usage>
        <DefaultValueDisplayType>DescriptionAndValue</DefaultValueDisplayType>)");
}

TEST(Fields, FindsTheFirstFieldWithADisplayNameIgnoringCase) {
    const auto fields =
        CollectionOf<IKPLFields>(CLSID_Fields, nullptr, Column(L"Orders", L"Customer"), Column(L"Returns", L"customer"),
                                 Column(nullptr, nullptr), NamedField(CLSID_ParameterField, L"Region"));
    const struct {
        const wchar_t* name;
        ZtFieldDisplayNameTypeEnum nameType;
        long index;
    } cases[] = {
        {L"CUSTOMER", ztFieldDisplayNameName, 1},
        {L"returns.customer", ztFieldDisplayNameLong, 2},
        {L"{Orders.Customer}", ztFieldDisplayNameFormula, 1},
        {L"?region", ztFieldDisplayNameShort, 4},
        {L"Region", ztFieldDisplayNameShort, -1},
        {L"", ztFieldDisplayNameName, -1},
    };
    for (const auto& [name, nameType, index] : cases) {
        long found = 99;
        EXPECT_OK(fields->Find(Bstr(name).Get(), nameType, hxLocaleUserDefault, &found));
        EXPECT_EQ(found, index) << name;
        EXPECT_EQ(Fetch(fields, &IKPLFields::FindField, Bstr(name).Get(), nameType, hxLocaleUserDefault),
                  index < 0 ? nullptr : Fetch(fields, &IKPLFields::get_Item, index));
    }
}

TEST(Fields, StopsSearchingAtAFieldThatCannotBeNamed) {
    const auto fields =
        CollectionOf<IKPLFields>(CLSID_Fields, Create<IKPLField>(CLSID_SummaryField), Column(L"Orders", L"Amount"));
    long index = 99;
    EXPECT_HR(fields->Find(L"Amount"_b, ztFieldDisplayNameShort, hxLocaleNeutral, &index), E_POINTER);
    EXPECT_EQ(index, -1);

    ComPtr<IKPLField> field;
    EXPECT_HR(fields->FindField(L"Amount"_b, ztFieldDisplayNameShort, hxLocaleNeutral, field.Put()), E_POINTER);
    EXPECT_HR(fields->FindField(nullptr, ztFieldDisplayNameName, hxLocaleNeutral, field.Put()), E_POINTER);
}

TEST(Fields, HasThisXmlForm) {
    const auto column = Column(L"Orders", L"Amount", ztFieldValueTypeNumberField, 8);
    column->put_Description(L"Net amount"_b);
    column->put_HeadingText(L"Net"_b);
    const auto formula = Formula(L"1 + 1");
    formula->put_Options(2 + 4);

    ExpectXmlForm(CollectionOf<IKPLFields>(CLSID_Fields, column, formula, Special(0)).Get(),
                  LR"(
        <Field xsi:type='BrimvaleReports.DBField' version='2'>
            <Name>Amount</Name>
            <Description>Net amount</Description>
            <Type>xsd:decimal</Type>
            <Length>8</Length>
            <HeadingText>Net</HeadingText>
            <Attributes/>
            <TableAlias>Orders</TableAlias>
        </Field>
        <Field xsi:type='BrimvaleReports.FormulaField' version='2'>
            <Name>Total</Name><Description/><Type>unknown</Type><Length>0</Length><HeadingText/><Attributes/>
            <Options>DependsOnRecurringField, DependsOnSummaryField</Options>
            <Syntax>Brimvale</Syntax>
            <Text>1 + 1</Text>
        </Field>
        <Field xsi:type='BrimvaleReports.SpecialField' version='2'>
            <Name>RecordNumber</Name><Description/><Type>xsd:unsignedLong</Type><Length>4</Length><HeadingText/>
            <Attributes/>
            <SpecialType>RecordKey</SpecialType>
        </Field>)");
}

}  // namespace
}  // namespace tarnel::test
