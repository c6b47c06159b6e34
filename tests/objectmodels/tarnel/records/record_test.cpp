/*
 * Runs one set of tests over three implementations of IKPLRecord: one that stands alone and two
 * that are views of a cursor's row. New builds the kind that the test parameter names, and the
 * tests fill it, use it as a list and compare the values with ItemsOf. What differs between the
 * kinds, their class name and interfaces, has a test of its own, and the XML form is checked on
 * free-standing records.
 */
#include "tests/objectmodels/tarnel/records/batches.h"
#include "tests/objectmodels/tarnel/type_description.h"
#include "tests/support/xml_testing.h"

namespace tarnel::test {
namespace {

using Values = std::vector<Variant>;

enum class Kind { freeStanding, ofBatchCursor, ofCompositeCursor };

/// What holds for all three implementations of IKPLRecord. Each starts with no values, and outlives its cursor.
class AnyRecord : public testing::TestWithParam<Kind> {
protected:
    static ComPtr<IKPLRecord> New() {
        if (GetParam() == Kind::freeStanding) return NewRecord({});
        // An empty batch plus AddNew gives a row without values, so the views start out like a new
        // record.
        const auto cursor = NewCursor(*NumberedBatch(0, 0));
        Check(cursor->AddNew());
        if (GetParam() == Kind::ofBatchCursor) return CurrentRecordOf(cursor);
        const auto composite = Create<IKPLCompositeCursor>(CLSID_CompositeCursor);
        Check(composite->Add(cursor.Get()));
        // The composite must stand on a row before its record is taken.
        Check(composite->MoveFirst());
        return CurrentRecordOf(composite);
    }

    // A test's parameter is set before its fixture is constructed, so New may already read it
    // here.
    const ComPtr<IKPLRecord> record_ = New();
};

TEST_P(AnyRecord, IsAListWithTwoKindsOfIndexError) {
    Variant value(L"x");
    // The list grows to x, 2, x; put_Item turns the last into 3.5; the insert at 1 gives x, x, 2,
    // 3.5; and Remove leaves x, 2, 3.5.
    ASSERT_OK(record_->Insert(0, &value));
    ASSERT_OK(record_->Add(Variant(2L)));
    ASSERT_OK(record_->Insert(2, &value));
    ASSERT_OK(record_->put_Item(2, Variant(3.5)));
    ASSERT_OK(record_->Insert(1, &value));
    ASSERT_OK(record_->Remove(0));
    EXPECT_OK(record_->EnsureCapacity(-5));

    // The indexes just outside the three items. Reading and writing an item report a bad index,
    // BindItem and Remove an invalid argument.
    for (const long index : {-1, 3}) {
        VARIANT unused{};
        EXPECT_HR(record_->get_Item(index, &unused), DISP_E_BADINDEX);
        EXPECT_HR(record_->put_Item(index, value), DISP_E_BADINDEX);
        EXPECT_HR(record_->BindItem(index, &unused), E_INVALIDARG);
        EXPECT_HR(record_->Remove(index), E_INVALIDARG);
    }
    EXPECT_HR(record_->Insert(-1, &value), E_INVALIDARG);
    // Index 3 would append, so 4 is the first one out of range for an insert.
    EXPECT_HR(record_->Insert(4, &value), E_INVALIDARG);
    EXPECT_HR(record_->Insert(0, nullptr), E_POINTER);

    VARIANT invalid{};
    // A mask and not a type, so the value cannot be copied.
    invalid.vt = VT_TYPEMASK;
    EXPECT_HR(record_->put_Item(0, invalid), DISP_E_BADVARTYPE);
    EXPECT_HR(record_->Add(invalid), DISP_E_BADVARTYPE);
    // The refused calls have changed nothing.
    EXPECT_EQ(ItemsOf(record_), (Values{Variant(L"x"), Variant(2L), Variant(3.5)}));
}

// A copy as VariantCopy makes one: whatever the caller's VARIANT held is released, unless the index is wrong.
TEST_P(AnyRecord, ReleasesWhatTheCallersVariantHeldWhenItHandsOutAnItem) {
    AddValues(*record_, {Variant(L"kept")});
    const auto held = NewRecord({});
    const ULONG references = ReferencesTo(held.Get());
    // The variant takes a reference of its own, hence the count plus one until an item replaces
    // it.
    Variant reused = Variant::FromUnknown(held);
    EXPECT_HR(record_->get_Item(1, &reused), DISP_E_BADINDEX);
    EXPECT_EQ(ReferencesTo(held.Get()), references + 1);
    ASSERT_OK(record_->get_Item(0, &reused));
    EXPECT_EQ(reused, Variant(L"kept"));
    EXPECT_EQ(ReferencesTo(held.Get()), references);
    ASSERT_OK(record_->get_Item(0, &reused));
    EXPECT_EQ(reused, Variant(L"kept"));
}

TEST_P(AnyRecord, StoresWhatAReferencePointsAt) {
    Variant variable(L"before");
    VARIANT reference = ByReference(variable);
    ASSERT_OK(record_->Add(Variant()));
    ASSERT_OK(record_->put_Item(0, reference));
    ASSERT_OK(record_->Add(reference));
    ASSERT_OK(record_->Insert(0, &reference));
    // Changed only after all three calls, so each must have stored the text and not the reference.
    variable = Variant(1L);
    EXPECT_EQ(ItemsOf(record_), Values(3, Variant(L"before")));
}

TEST_P(AnyRecord, LendsAValueOnlyToADirectCall) {
    AddValues(*record_, {Variant(L"kept")});
    // Plain VARIANTs, because they only borrow the record's string; clearing one would free a
    // string that the record still uses.
    VARIANT first{};
    VARIANT second{};
    ASSERT_OK(record_->BindItem(0, &first));
    ASSERT_OK(record_->BindItem(0, &second));
    EXPECT_EQ(first.bstrVal, second.bstrVal);

    // A late-bound caller clears its result, so it gets a copy instead of the loan. The index also
    // arrives as text here and is converted.
    const Variant copy = Invoke(record_.Get(), L"BindItem", {Variant(L"0")});
    EXPECT_EQ(copy, Variant(L"kept"));
    EXPECT_NE(static_cast<void*>(copy.bstrVal), first.bstrVal);
    EXPECT_EQ(ItemsOf(record_), Values{Variant(L"kept")});

    constexpr DISPID kBindItem = 7;
    // The record has one value, so 1 is just past its end.
    Variant badIndex(1L);
    DISPPARAMS arguments{&badIndex, nullptr, 1, 0};
    EXCEPINFO exception{};
    EXPECT_HR(record_->Invoke(kBindItem, IID_NULL, 0, DISPATCH_METHOD, &arguments, nullptr, &exception, nullptr),
              DISP_E_EXCEPTION);
    // The caller of Invoke owns these strings, and attaching them frees them at the end of the
    // test.
    const Bstr source = Bstr::Attach(exception.bstrSource);
    const Bstr description = Bstr::Attach(exception.bstrDescription);
    const Bstr helpFile = Bstr::Attach(exception.bstrHelpFile);
    EXPECT_HR(exception.scode, E_INVALIDARG);
    EXPECT_FALSE(description.IsEmpty()) << "a script shows it";
}

TEST_P(AnyRecord, EnumeratesASnapshot) {
    const Values values{Variant(L"a"), Variant(2L)};
    AddValues(*record_, values);
    const auto enumerator = Fetch(record_, &IKPLRecord::get__NewEnum);
    // Emptied after the enumerator was made, which must still deliver both values.
    ASSERT_OK(record_->RemoveAll());
    EXPECT_EQ(Enumerate(enumerator), values);
}

TEST_P(AnyRecord, ClonesToAFreeStandingRecord) {
    AddValues(*record_, {Variant(L"a")});
    const auto clone = CloneOf(record_);
    ASSERT_OK(record_->RemoveAll());
    EXPECT_EQ(ItemsOf(clone), Values{Variant(L"a")});
    EXPECT_EQ(Fetch(clone, &IKPLRecord::get_ClassName), L"BrimvaleReports.Record");
}

TEST_P(AnyRecord, ComparesValueByValue) {
    // Empty equals null but not 0, numbers compare across types, text is case-sensitive, and
    // records of different length are unequal.
    const struct {
        Values own;
        Values other;
        bool equal;
    } cases[] = {
        {{Variant()}, {Variant::Zeroed(VT_NULL)}, true},
        {{Variant(1L), Variant(L"a")}, {Variant(1.0), Variant(L"a")}, true},
        {{Variant(1L), Variant(L"a")}, {Variant(1L), Variant(L"A")}, false},
        {{Variant(1L)}, {Variant(1L), Variant(2L)}, false},
        {{Variant()}, {Variant(0L)}, false},
    };
    for (const auto& [own, other, equal] : cases) {
        // CopyTo replaces what the previous case left in the record.
        ASSERT_OK(NewRecord(own)->CopyTo(record_.Get(), VARIANT_FALSE));
        EXPECT_EQ(Equal(record_, NewRecord(other)), equal) << testing::PrintToString(other);
    }
}

TEST_P(AnyRecord, IsAViewInNameAndInterfacesUnlessFreeStanding) {
    const bool view = GetParam() != Kind::freeStanding;
    // The names differ by one letter: a view reports BrimvaleReport without the s.
    EXPECT_EQ(Fetch(record_, &IKPLRecord::get_ClassName), view ? L"BrimvaleReport.Record" : L"BrimvaleReports.Record");
    // The negation turns "lacks the interface" into true, so views must lack IKPLObject and
    // ISPersistXml, while IMarshal is missing only from the batch cursor's record.
    EXPECT_EQ(!QueryAs<IKPLObject>(record_), view);
    EXPECT_EQ(!QueryAs<ISPersistXml>(record_), view);
    EXPECT_EQ(!QueryAs<IMarshal>(record_), GetParam() == Kind::ofBatchCursor);
}

INSTANTIATE_TEST_SUITE_P(Records, AnyRecord,
                         testing::Values(Kind::freeStanding, Kind::ofBatchCursor, Kind::ofCompositeCursor));

TEST(Record, HasThisXmlFormWithinItsCollection) {
    const auto record = NewRecord({Variant(7L), Variant(L"seven"), Variant::Zeroed(VT_NULL)});
    ExpectXmlForm(CollectionOf<IKPLRecords>(CLSID_Records, record).Get(),
                  LR"(
        <Record xsi:type='BrimvaleReports.Record' version='2'>
            <Item VariantType='Integer'>7</Item>
            <Item VariantType='String'>seven</Item>
            <Item VariantType='Null'/>
        </Record>)");
}

TEST(Record, RefusesToSaveAValueWithoutAnXmlForm) {
    // The record takes the 64-bit integer without complaint, and only saving refuses it.
    const auto record = NewRecord({VariantOf(VT_I8, L"1")});
    EXPECT_HR(Guard([&] { host::SaveToDom(record.Get(), nullptr); }), E_UNEXPECTED);
}

}  // namespace
}  // namespace tarnel::test
