/*
 * Tests the cursor over a record batch, then the batch and the collection of batches. A cursor
 * keeps a position that may lie outside the batch, separately from the row it shows, and its
 * current record is a view that follows the cursor. NumberedBatch supplies rows with consecutive
 * numbers, so the number shown tells which row a cursor is on after moves, deletions and changes
 * made through another cursor.
 */
#include "tests/objectmodels/tarnel/records/batches.h"
#include "tests/support/xml_testing.h"

namespace tarnel::test {
namespace {

long PositionOf(const ComPtr<IKPLCursor>& cursor) {
    return Fetch(cursor, &IKPLCursor::get_CurrentRecordNumber);
}

TEST(RecordBatchCursor, DriftsBeyondTheEndsButMoveToClamps) {
    using Move = HRESULT (*)(IKPLCursor&);
    constexpr Move kNext = [](IKPLCursor& cursor) { return cursor.MoveNext(nullptr); };
    constexpr Move kPrevious = [](IKPLCursor& cursor) { return cursor.MovePrevious(nullptr); };
    // Position and shown row can part: with three rows, MoveNext from 2 goes to 3 and then 4 while
    // the last row, 12, stays visible, and it takes two steps back to stand on that row again.
    // MoveTo(7) stops at 2 instead.
    const struct {
        Move move;
        HRESULT result;
        long position;
        long shown;
    } steps[] = {
        {kNext, S_OK, 1, 11},
        {[](IKPLCursor& cursor) { return cursor.MoveTo(7, 0); }, S_OK, 2, 12},
        {kNext, S_FALSE, 3, 12},
        {kNext, S_FALSE, 4, 12},
        {kPrevious, S_FALSE, 3, 12},
        {kPrevious, S_OK, 2, 12},
        {[](IKPLCursor& cursor) { return cursor.MoveFirst(); }, S_OK, 0, 10},
        {kPrevious, S_FALSE, -1, 10},
        {kNext, S_OK, 0, 10},
        {[](IKPLCursor& cursor) { return cursor.MoveLast(); }, S_OK, 2, 12},
        {[](IKPLCursor& cursor) { return cursor.MoveTo(1, 0); }, S_OK, 1, 11},
        {[](IKPLCursor& cursor) { return cursor.MoveTo(-1, 0); }, E_INVALIDARG, 1, 11},
    };
    // Rows 10, 11 and 12. The first MoveNext leads to position 1, so a new cursor counts from
    // position 0.
    const auto cursor = NewCursor(*NumberedBatch(10, 3));
    for (const auto& step : steps) {
        SCOPED_TRACE(&step - steps);
        EXPECT_HR(step.move(*cursor), step.result);
        EXPECT_EQ(PositionOf(cursor), step.position);
        EXPECT_EQ(NumberAt(cursor), step.shown);
        // The end flag goes with S_FALSE in both directions, so it is also set at -1, before the
        // first row. The refused MoveTo(-1) leaves flag and position alone.
        EXPECT_EQ(Fetch(cursor, &IKPLCursor::get_IsEOF), step.result == S_FALSE);
    }
}

TEST(RecordBatchCursor, FindsNothingInAnEmptyBatchOrWithoutOne) {
    const auto withoutBatch = Create<IKPLCursor>(CLSID_RecordBatchCursor);
    // A cursor over an empty batch and one without a batch must behave alike, up to the AddNew
    // below, which needs a batch.
    for (const auto& cursor : {NewCursor(*NumberedBatch(0, 0)), withoutBatch}) {
        EXPECT_HR(cursor->MoveFirst(), S_FALSE);
        EXPECT_HR(cursor->MoveLast(), S_FALSE);
        EXPECT_EQ(PositionOf(cursor), 0);
        EXPECT_HR(cursor->MoveTo(0, 0), S_FALSE);
        // MoveTo clamps to the last index, which is 0 - 1 = -1 when there are no rows.
        EXPECT_EQ(PositionOf(cursor), -1);
        EXPECT_FALSE(Fetch(cursor, &IKPLCursor::MoveNext));
        EXPECT_TRUE(Fetch(cursor, &IKPLCursor::get_IsEOF));
        EXPECT_EQ(Fetch(cursor, &IKPLCursor::get_RecordCount), 0);
        EXPECT_HR(cursor->Delete(), E_INVALIDARG);
        EXPECT_FALSE(TakeErrorDescription().IsEmpty());
    }
    EXPECT_HR(withoutBatch->AddNew(), E_UNEXPECTED);
}

TEST(RecordBatchCursor, ShowsNoRowBeforeItsFirstMove) {
    const auto cursor = NewCursor(*NumberedBatch(0, 1));
    // Taken before any move and kept, to show at the end that the same object gives the row's
    // value once the cursor has moved.
    const auto record = CurrentRecordOf(cursor);
    EXPECT_FALSE(Fetch(cursor, &IKPLCursor::get_IsEOF));
    EXPECT_EQ(Fetch(record, &IKPLRecord::get_Count), 0);

    Variant value;
    ComPtr<IUnknown> enumerator;
    // Bad arguments are reported ahead of the missing row, and asking for no capacity is accepted.
    EXPECT_HR(record->put_Item(0, value), DISP_E_BADINDEX);
    EXPECT_HR(record->Insert(1, &value), E_INVALIDARG);
    EXPECT_OK(record->EnsureCapacity(0));
    // These calls have good arguments, so the missing row is what makes them fail. The braces run
    // them all in order before the first check.
    for (const HRESULT result : {record->Add(value), record->Insert(0, &value), record->RemoveAll(),
                                 record->EnsureCapacity(1), record->get__NewEnum(enumerator.Put())}) {
        EXPECT_HR(result, E_UNEXPECTED);
    }

    ASSERT_OK(cursor->MoveFirst());
    EXPECT_EQ(Fetch(record, &IKPLRecord::get_Count), 1);
}

TEST(RecordBatchCursor, DeletesItsRowAndMovesToTheNearest) {
    const auto cursor = NewCursor(*NumberedBatch(10, 3));
    ASSERT_OK(cursor->MoveTo(1, 0));
    // Removes 11, and the cursor goes to the following row, 12. Deleting that one leaves nothing
    // after it, so it falls back to 10; the last deletion returns S_FALSE.
    EXPECT_OK(cursor->Delete());
    EXPECT_EQ(NumberAt(cursor), 12);
    EXPECT_OK(cursor->Delete());
    EXPECT_EQ(NumberAt(cursor), 10);
    EXPECT_HR(cursor->Delete(), S_FALSE);
    EXPECT_EQ(Fetch(cursor, &IKPLCursor::get_RecordCount), 0);
    EXPECT_HR(CurrentRecordOf(cursor)->Add(Variant()), E_UNEXPECTED) << "the value would be lost";
}

TEST(RecordBatchCursor, SharesItsRowWithOtherCursorsAndKeepsOneThatLeavesTheBatch) {
    const auto batch = NumberedBatch(10, 2);
    const auto watcher = NewCursor(*batch);
    const auto writer = NewCursor(*batch);
    ASSERT_OK(watcher->MoveFirst());
    ASSERT_OK(writer->MoveFirst());
    ASSERT_OK(CurrentRecordOf(writer)->put_Item(0, Variant(99L)));
    // Both records are views of the same row, so this copies a row onto itself and must not empty
    // it before reading it.
    ASSERT_OK(CurrentRecordOf(writer)->CopyTo(CurrentRecordOf(watcher).Get(), VARIANT_TRUE));
    EXPECT_EQ(NumberAt(watcher), 99);

    ASSERT_OK(writer->Delete());
    // The first row left by Delete and the second leaves by RemoveAll, yet each cursor still shows
    // the row it stood on.
    ASSERT_OK(batch->RemoveAll());
    EXPECT_EQ(NumberAt(watcher), 99);
    EXPECT_EQ(NumberAt(writer), 11);
}

TEST(RecordBatch, CopiesItsRowsEvenShallowlyAndComparesEveryOne) {
    const auto batch = NumberedBatch(0, 3);
    // Even a shallow clone has rows of its own, or the change below would reach the original and
    // the two would stay equal.
    const auto copy = CloneOf(batch, VARIANT_FALSE);
    const auto cursor = NewCursor(*copy);
    ASSERT_OK(cursor->MoveLast());
    EXPECT_EQ(NumberAt(cursor), 2);
    // Changes the last row, so a comparison that stopped early would miss it.
    ASSERT_OK(CurrentRecordOf(cursor)->put_Item(0, Variant(9L)));
    EXPECT_FALSE(Equal(batch, copy));
    EXPECT_FALSE(Equal(batch, NumberedBatch(0, 2)));
}

TEST(RecordBatch, HasNoClassNameAndKeepsItsKeyWhenEmptied) {
    const auto batch = NumberedBatch(0, 1);
    ASSERT_OK(batch->put_FirstRecordKey(7));
    ASSERT_OK(batch->RemoveAll());
    EXPECT_EQ(Fetch(batch, &IKPLRecordBatch::get_RecordCount), 0);
    EXPECT_EQ(Fetch(batch, &IKPLRecordBatch::get_FirstRecordKey), 7);
    EXPECT_EQ(Fetch(batch, &IKPLRecordBatch::get_ClassName), nullptr);
}

TEST(RecordBatches, SaveAtMostTheirNumber) {
    for (const XmlPath path : kBothPaths) {
        // One real batch and one null entry, which save alike as empty elements.
        const auto batches = CollectionOf<IKPLRecordBatches>(CLSID_RecordBatches, NumberedBatch(0, 2), nullptr);
        const std::wstring xml = SavedMembers(path, batches.Get());
        EXPECT_EQ(xml, Members(L"<RecordBatch/><RecordBatch/>"));
        ASSERT_OK(LoadMembers(path, batches.Get(), xml));
        // The elements carry no content, so the DOM path brings back two null entries and the
        // streaming path none.
        EXPECT_EQ(ItemsOf(batches), std::vector<ComPtr<IKPLRecordBatch>>(path == XmlPath::dom ? 2 : 0));
    }
}

}  // namespace
}  // namespace tarnel::test
