#include <algorithm>
#include <limits>

#include "objectmodels/lib/dual_interface.h"
#include "platform/com/object.h"
#include "tests/objectmodels/tarnel/records/batches.h"
#include "tests/objectmodels/tarnel/type_description.h"

namespace tarnel::test {
namespace {

using Composite = IKPLCompositeCursor;

/// A foreign cursor that, like a server's, counts only the records that it has reached so far.
class OpenCursor : public com::ObjectRoot, public DualInterface<IKPLCursor> {
public:
    using InterfaceMap = com::Interfaces<IKPLCursor>;

    OpenCursor(long first, long total) : inner_(NewCursor(*NumberedBatch(first, total))), total_(total) {}

    long counted = 1;
    HRESULT countResult = S_OK;

    STDMETHODIMP get_CurrentRecord(IKPLRecord** record) override { return inner_->get_CurrentRecord(record); }
    STDMETHODIMP MoveFirst() override { return Counting(inner_->MoveFirst()); }
    STDMETHODIMP MoveLast() override { return Counting(inner_->MoveLast()); }
    STDMETHODIMP MoveNext(VARIANT_BOOL* moved) override { return Counting(inner_->MoveNext(moved)); }
    STDMETHODIMP MovePrevious(VARIANT_BOOL* moved) override { return inner_->MovePrevious(moved); }
    STDMETHODIMP MoveTo(long index, long) override { return Counting(inner_->MoveTo(index, 0)); }
    STDMETHODIMP AddNew() override { return E_NOTIMPL; }
    STDMETHODIMP Delete() override { return E_NOTIMPL; }
    STDMETHODIMP get_CurrentRecordNumber(long* number) override { return inner_->get_CurrentRecordNumber(number); }
    STDMETHODIMP get_IsEOF(VARIANT_BOOL* outside) override { return inner_->get_IsEOF(outside); }

    STDMETHODIMP get_RecordCount(long* count) override {
        *count = counted;
        return countResult;
    }

    STDMETHODIMP get_IsTotalRecordKnown(VARIANT_BOOL* known) override {
        *known = ToVariantBool(counted == total_);
        return S_OK;
    }

private:
    HRESULT Counting(HRESULT moved) {
        if (moved == S_OK) counted = std::max(counted, Fetch(inner_, &IKPLCursor::get_CurrentRecordNumber) + 1);
        return moved;
    }

    ComPtr<IKPLCursor> inner_;
    long total_;
};

ComPtr<IKPLCursor> Numbered(long first, long count) {
    return NewCursor(*NumberedBatch(first, count));
}

ComPtr<Composite> NewComposite(const auto&... cursors) {
    return CollectionOf<Composite>(CLSID_CompositeCursor, cursors...);
}

/// The records of these tests hold their own number within the composite.
void ExpectOnRecord(const ComPtr<Composite>& composite, long number, long activeIndex) {
    EXPECT_EQ(NumberAt(composite), number);
    EXPECT_EQ(Fetch(composite, &Composite::get_CurrentRecordNumber), number);
    EXPECT_EQ(Fetch(composite, &Composite::get_ActiveCursorIndex), activeIndex);
    EXPECT_FALSE(Fetch(composite, &Composite::get_IsEOF));
}

void ExpectNoActiveCursor(const ComPtr<Composite>& composite) {
    EXPECT_EQ(Fetch(composite, &Composite::get_ActiveCursorIndex), -1);
    EXPECT_EQ(Fetch(composite, &Composite::get_CurrentRecordNumber), 0);
    EXPECT_TRUE(Fetch(composite, &Composite::get_IsEOF));
    EXPECT_HR(composite->MoveNext(nullptr), S_FALSE);
    EXPECT_HR(composite->MovePrevious(nullptr), S_FALSE);
}

TEST(CompositeCursor, FindsNoRecordWithoutCursors) {
    const auto composite = NewComposite();
    ExpectNoActiveCursor(composite);
    long count = -1;
    VARIANT_BOOL known = VARIANT_FALSE;
    EXPECT_OK(composite->get_RecordCount(&count));
    EXPECT_EQ(count, 0);
    EXPECT_OK(composite->get_IsTotalRecordKnown(&known));
    EXPECT_TRUE(known);
    for (const HRESULT result : {composite->MoveFirst(), composite->MoveLast(), composite->MoveTo(0, 0)}) {
        EXPECT_HR(result, S_FALSE);
    }
    EXPECT_HR(composite->AddNew(), E_NOTIMPL);
    EXPECT_HR(composite->Delete(), E_NOTIMPL);
    EXPECT_EQ(Fetch(CurrentRecordOf(composite), &IKPLRecord::get_Count), 0);
}

TEST(CompositeCursor, WalksAcrossEmptyNullAndNestedCursors) {
    const auto composite = NewComposite(Numbered(0, 2), Numbered(0, 0), nullptr, NewComposite(Numbered(2, 3)));
    constexpr long kCursorOf[] = {0, 0, 3, 3, 3};
    EXPECT_EQ(Fetch(composite, &Composite::get_RecordCount), 5);
    ExpectNoActiveCursor(composite);

    ASSERT_OK(composite->MoveFirst());
    for (long number = 0; number < 5; ++number) {
        ExpectOnRecord(composite, number, kCursorOf[number]);
        EXPECT_EQ(Fetch(composite, &Composite::MoveNext), number < 4);
    }
    ExpectNoActiveCursor(composite);
    EXPECT_EQ(NumberAt(composite), 4) << "the record stays bound";

    ASSERT_OK(composite->MoveLast());
    for (long number = 4; number >= 0; --number) {
        ExpectOnRecord(composite, number, kCursorOf[number]);
        EXPECT_HR(composite->MovePrevious(nullptr), number > 0 ? S_OK : S_FALSE);
    }
    EXPECT_EQ(Fetch(composite, &Composite::get_ActiveCursorIndex), 0);

    for (const long number : {2, 1, 4}) {
        ASSERT_OK(composite->MoveTo(number, 0));
        EXPECT_HR(composite->MoveTo(-1, 0), E_INVALIDARG);
        ExpectOnRecord(composite, number, kCursorOf[number]);
    }
    EXPECT_HR(composite->MoveTo(5, 0), S_FALSE);
    ExpectNoActiveCursor(composite);
}

TEST(CompositeCursor, ProbesACursorWhoseTotalIsOpen) {
    for (const auto& [number, activeIndex] : {std::pair(6, 1), std::pair(8, 2)}) {
        const auto composite = NewComposite(Numbered(0, 4), com::Make<OpenCursor>(4, 4), Numbered(8, 1));
        EXPECT_EQ(Fetch(composite, &Composite::get_RecordCount), 6);
        EXPECT_FALSE(Fetch(composite, &Composite::get_IsTotalRecordKnown));
        ASSERT_OK(composite->MoveTo(number, 0));
        ExpectOnRecord(composite, number, activeIndex);
        EXPECT_EQ(Fetch(composite, &Composite::get_IsTotalRecordKnown), activeIndex == 2);
    }
}

TEST(CompositeCursor, ReadsEarlierOpenCursorsToTheirEndForTheRecordNumber) {
    const auto composite = NewComposite(com::Make<OpenCursor>(0, 3), Numbered(3, 1));
    ASSERT_OK(composite->MoveLast());
    ExpectOnRecord(composite, 3, 1);
}

TEST(CompositeCursor, PassesOnWhatAForeignCursorSaysOfItsCount) {
    const auto foreign = com::Make<OpenCursor>(0, 1);
    const auto composite = NewComposite(foreign, Numbered(1, 1));
    long count = 0;
    foreign->countResult = MAKE_HRESULT(SEVERITY_SUCCESS, FACILITY_ITF, 0x200);
    EXPECT_HR(composite->get_RecordCount(&count), S_FALSE);
    EXPECT_EQ(count, 2);

    foreign->countResult = E_ACCESSDENIED;
    EXPECT_HR(composite->get_RecordCount(&count), E_ACCESSDENIED);
    EXPECT_HR(composite->MoveTo(1, 0), E_ACCESSDENIED);
    ASSERT_OK(composite->MoveLast());
    EXPECT_EQ(Fetch(composite, &Composite::get_CurrentRecordNumber), 0) << "here a failing count is taken for 0";

    foreign->countResult = S_OK;
    foreign->counted = std::numeric_limits<long>::max();
    EXPECT_HR(composite->get_RecordCount(&count), DISP_E_OVERFLOW);
}

TEST(CompositeCursor, LeavesItsRecordUnboundWhenASearchEndsOnANullEntry) {
    const auto composite = NewComposite(Numbered(0, 1), nullptr);
    const auto record = CurrentRecordOf(composite);
    ASSERT_OK(composite->MoveFirst());
    ASSERT_HR(composite->MoveNext(nullptr), S_FALSE);

    Variant value(1L);
    ComPtr<IKPLRecord> clone;
    ComPtr<IUnknown> enumerator;
    EXPECT_EQ(Fetch(record, &IKPLRecord::get_Count), 0);
    EXPECT_FALSE(Equal(record, NewRecord({})));
    EXPECT_HR(record->Clone(VARIANT_TRUE, clone.Put()), E_POINTER);
    EXPECT_HR(record->CopyTo(NewRecord({}).Get(), VARIANT_TRUE), E_POINTER);
    EXPECT_HR(record->get_Item(0, &value), E_INVALIDARG);
    EXPECT_HR(record->put_Item(0, value), E_INVALIDARG);
    EXPECT_HR(record->get__NewEnum(enumerator.Put()), E_INVALIDARG);
    for (const HRESULT result : {record->Add(value), record->Insert(0, &value), record->Remove(0), record->RemoveAll(),
                                 record->EnsureCapacity(1)}) {
        EXPECT_HR(result, E_NOTIMPL);
    }
    EXPECT_OK(record->BindItem(3, &value));
    EXPECT_EQ(value.vt, VT_EMPTY);
}

TEST(CompositeCursor, FindsByIdentityAndKeepsARemovedCursorActive) {
    const auto cursor = Numbered(0, 2);
    const auto composite = NewComposite(nullptr, cursor);
    EXPECT_EQ(Invoke(composite.Get(), L"FindIndexOf", {Variant::FromDispatch(cursor)}), Variant(1L));
    long index = 0;
    EXPECT_OK(composite->FindIndexOf(Numbered(0, 2).Get(), &index));
    EXPECT_EQ(index, -1);

    ASSERT_OK(composite->MoveFirst());
    ASSERT_OK(composite->Remove(1));
    EXPECT_EQ(Invoke(composite.Get(), L"MoveNext"), Variant(true));
    EXPECT_EQ(NumberAt(composite), 1);
}

TEST(CompositeCursor, FailsWhileItContainsItselfAndWorksAgainAfterwards) {
    const auto composite = NewComposite();
    ASSERT_OK(composite->Add(composite.Get()));
    ASSERT_OK(composite->Add(composite.Get()));
    long count = 0;
    VARIANT_BOOL known = VARIANT_FALSE;
    for (const HRESULT result : {composite->get_RecordCount(&count), composite->get_IsTotalRecordKnown(&known),
                                 composite->MoveTo(0, 0), composite->MoveLast(), composite->MoveFirst()}) {
        EXPECT_HR(result, E_FAIL);
    }
    EXPECT_EQ(Fetch(CurrentRecordOf(composite), &IKPLRecord::get_Count), 0);

    ASSERT_OK(composite->RemoveAll());
    ASSERT_OK(composite->Add(Numbered(0, 1).Get()));
    ASSERT_OK(composite->MoveFirst());
    ExpectOnRecord(composite, 0, 0);
}

}  // namespace
}  // namespace tarnel::test
