#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "objectmodels/lib/collection.h"
#include "objectmodels/tarnel/records/compositecursorrecord.h"
#include "objectmodels/tarnel/records/emptycursor.h"

namespace tarnel {
namespace {

/// A direction of travel: the step in the list of cursors, and the moves within a cursor.
struct Direction {
    long step;
    HRESULT (STDMETHODCALLTYPE IKPLCursor::*enter)();
    HRESULT (STDMETHODCALLTYPE IKPLCursor::*advance)(VARIANT_BOOL*);
};

constexpr Direction kForwards{1, &IKPLCursor::MoveFirst, &IKPLCursor::MoveNext};
constexpr Direction kBackwards{-1, &IKPLCursor::MoveLast, &IKPLCursor::MovePrevious};

/// The counts of several cursors can add up to more than a long holds.
using Total = long long;

long Narrow(Total total) {
    if (!std::in_range<long>(total)) LyError::ThrowError(DISP_E_OVERFLOW);
    return static_cast<long>(total);
}

/// A property whose failure is forgiven and reads as `preset`.
template <class Value>
Value ReadOr(Value preset, IKPLCursor& cursor, Getter<IKPLCursor, Value> get) {
    Value value = preset;
    if (SUCCEEDED((cursor.*get)(&value))) return value;
    DepthGuard::RaiseIfExceeded();
    return preset;
}

/// Moves a cursor to its record `index` if it has that many. Otherwise gives the number that it does have.
std::optional<long> MoveToOrCount(IKPLCursor& cursor, long index) {
    const long count = Fetch(cursor, &IKPLCursor::get_RecordCount);
    if (index < count) {
        Check(cursor.MoveTo(index, 0));
        return std::nullopt;
    }
    if (ReadOr(VARIANT_TRUE, cursor, &IKPLCursor::get_IsTotalRecordKnown)) return count;

    // More records may come, and only trying tells.
    cursor.MoveTo(index, 0);
    if (Fetch(cursor, &IKPLCursor::get_CurrentRecordNumber) == index) return std::nullopt;
    return Fetch(cursor, &IKPLCursor::get_RecordCount);
}

/// Moves a cursor whose total is still open to its end, to learn it.
long FinalCountOf(IKPLCursor& cursor) {
    if (!Fetch(cursor, &IKPLCursor::get_IsTotalRecordKnown)) Check(cursor.MoveLast());
    return ReadOr(0L, cursor, &IKPLCursor::get_RecordCount);
}

struct CursorList : com::ObjectRoot, DualInterface<IKPLCompositeCursor>, CollectionData<IKPLCompositeCursor> {};

/// Shows the cursors of its list as one. Changes to the list leave the active cursor and its index as they are.
class CCompositeCursor : public ILyComPtrCollectionImpl<CCompositeCursor, CursorList, IKPLCompositeCursor>,
                         public com::ISupportErrorInfoImpl<IKPLCursor> {
public:
    /// Cursors cannot compare.
    static constexpr Matching kMatching{Match::byIdentity, S_OK};

    using InterfaceMap = com::Interfaces<IKPLCompositeCursor, IKPLCursor, IDispatch, ISupportErrorInfo, IMarshal>;

    STDMETHODIMP get_ActiveCursorIndex(long* index) override { return Get(activeIndex_, index); }
    STDMETHODIMP get_CurrentRecord(IKPLRecord** record) override { return Get(ComPtr<IKPLRecord>(record_), record); }

    STDMETHODIMP MoveFirst() override {
        return Move([&] { return EnterFrom(0, kForwards); });
    }

    STDMETHODIMP MoveLast() override {
        return Move([&] { return EnterFrom(CursorCount() - 1, kBackwards); });
    }

    STDMETHODIMP MoveNext(VARIANT_BOOL* moved) override {
        return Move([&] { return Advance(kForwards); }, moved);
    }

    STDMETHODIMP MovePrevious(VARIANT_BOOL* moved) override {
        return Move([&] { return Advance(kBackwards); }, moved);
    }

    /// Unlike a batch's cursor, this one does not stop at the last record when the index lies beyond it.
    STDMETHODIMP MoveTo(long index, long) override {
        return index < 0 ? E_INVALIDARG : Move([&] { return SetActiveCursor(Seek(index)); });
    }

    STDMETHODIMP AddNew() override { return E_NOTIMPL; }
    STDMETHODIMP Delete() override { return E_NOTIMPL; }

    /// S_FALSE when a cursor gave its count with any other success than S_OK.
    STDMETHODIMP get_RecordCount(long* count) override {
        return Ask(count, 0L, [&] {
            HRESULT result = S_OK;
            Total total = 0;
            for (const ComPtr<IKPLCursor>& cursor : CursorsBefore(CursorCount())) {
                long own = 0;
                if (Check(cursor->get_RecordCount(&own)) != S_OK) result = S_FALSE;
                total += own;
            }
            *count = Narrow(total);
            return result;
        });
    }

    STDMETHODIMP get_IsTotalRecordKnown(VARIANT_BOOL* known) override {
        return Ask(known, VARIANT_TRUE, [&] {
            HRESULT result = S_OK;
            for (const ComPtr<IKPLCursor>& cursor : CursorsBefore(CursorCount())) {
                result = Check(cursor->get_IsTotalRecordKnown(known));
                if (!*known) break;
            }
            return result;
        });
    }

    /// 0, not -1, when no cursor is active.
    STDMETHODIMP get_CurrentRecordNumber(long* number) override {
        return Ask(number, 0L, [&] {
            if (!IsValidIndex(items, activeIndex_)) return;
            const ComPtr<IKPLCursor> listed = items[activeIndex_];
            Total total = 0;
            for (const ComPtr<IKPLCursor>& cursor : CursorsBefore(activeIndex_)) {
                total += FinalCountOf(*cursor);
            }
            if (listed) total += ReadOr(0L, *listed, &IKPLCursor::get_CurrentRecordNumber);
            *number = Narrow(total);
        });
    }

    STDMETHODIMP get_IsEOF(VARIANT_BOOL* outside) override {
        return Ask(outside, VARIANT_TRUE, [&] {
            if (const ComPtr<IKPLCursor> active = active_) Check(active->get_IsEOF(outside));
        });
    }

private:
    static constexpr long kNoCursor = -1;

    /// Runs a body that calls the held cursors, which may lead back to this one.
    HRESULT GuardNested(const auto& body) noexcept {
        return Guard([&] {
            const DepthGuard depth;
            const HRESULT result = Guard(body);
            // A composite that has activated itself could otherwise neither be used again nor be freed.
            if (FAILED(result) && DepthGuard::IsExceeded()) {
                SetActiveCursor(kNoCursor);
                record_->SetRecord(nullptr);
            }
            return result;
        });
    }

    /// The body of a getter, which `answer` completes.
    template <class Value>
    HRESULT Ask(Value* result, Value preset, const auto& answer) noexcept {
        if (!result) return E_POINTER;
        *result = preset;
        return GuardNested(answer);
    }

    /// The body of a move. `reachRecord` says whether it did; if not, the result is S_FALSE.
    HRESULT Move(const auto& reachRecord, VARIANT_BOOL* moved = nullptr) noexcept {
        const HRESULT result = GuardNested([&] { return reachRecord() ? S_OK : S_FALSE; });
        if (moved) *moved = ToVariantBool(result == S_OK);
        return result;
    }

    long CursorCount() const noexcept { return static_cast<long>(items.size()); }

    /// A snapshot without the null entries, which count as cursors without records.
    std::vector<ComPtr<IKPLCursor>> CursorsBefore(long end) const {
        std::vector<ComPtr<IKPLCursor>> cursors(items.begin(), items.begin() + end);
        std::erase(cursors, nullptr);
        return cursors;
    }

    /// False for an index outside the list: then no cursor is active, but the current record stays bound.
    bool SetActiveCursor(long index) {
        if (index == activeIndex_ && active_) return true;
        active_ = nullptr;
        activeIndex_ = kNoCursor;
        if (!IsValidIndex(items, index)) return false;

        active_ = items[index] ? items[index] : CreateEmptyCursor();
        activeIndex_ = index;
        record_->SetRecord(Fetch(active_, &IKPLCursor::get_CurrentRecord));
        return true;
    }

    /// Enters one cursor after the other until one has a record.
    bool EnterFrom(long index, const Direction& direction) {
        for (; SetActiveCursor(index); index += direction.step) {
            const ComPtr<IKPLCursor> cursor = active_;
            Check(std::invoke(direction.enter, *cursor));
            if (!Fetch(cursor, &IKPLCursor::get_IsEOF)) return true;
        }
        return false;
    }

    bool Advance(const Direction& direction) {
        const ComPtr<IKPLCursor> cursor = active_;
        if (!cursor) return false;
        if (Fetch(cursor, direction.advance)) return true;
        // Stepping off the last cursor leaves none active, whereas the first one stays active.
        const long next = activeIndex_ + direction.step;
        return next >= 0 && EnterFrom(next, direction);
    }

    /// Moves the cursor that holds a record to it, and gives that cursor's index.
    long Seek(Total recordNumber) {
        for (long index = 0; index < CursorCount(); ++index) {
            const ComPtr<IKPLCursor> cursor = items[index];
            if (!cursor) continue;
            const std::optional<long> passed = MoveToOrCount(*cursor, Narrow(recordNumber));
            if (!passed) return index;
            recordNumber -= *passed;
        }
        return kNoCursor;
    }

    long activeIndex_ = kNoCursor;
    ComPtr<IKPLCursor> active_;
    const ComPtr<CCompositeCursorRecord> record_ = com::Make<CCompositeCursorRecord>();
};

}  // namespace

extern const com::ClassDefinition kCompositeCursorClass = com::Define<CCompositeCursor>();

}  // namespace tarnel
