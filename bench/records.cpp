/*
 * Measures a record batch and the parser of group paths against baselines. The batch figures fill
 * 100,000 rows of 10 numbers through a cursor, then compare walking them with virtual calls on
 * plain vectors, count the walk's allocations, or weigh the memory that stays. The path figures
 * take the same parse at two sizes a factor of ten apart, so their ratio shows how the time grows.
 */
#include <memory>
#include <string>
#include <vector>

#include "bench/harness.h"
#include "bench/objects.h"
#include "tests/support/allocations.h"

namespace tarnel::bench {

/// Not in the unnamed namespace, where the compiler would know its only implementation and call that directly.
class CellSource {
public:
    virtual ~CellSource() = default;
    virtual HRESULT GetCell(long row, long column, VARIANT* value) const = 0;
};

namespace {

constexpr long kRows = 100'000;
constexpr long kColumns = 10;

// The sum is at most 99,999 + 9, so it fits a long. A number owns nothing, so the bare VARIANTs
// copied from it need no clearing.
Variant CellAt(long row, long column) noexcept {
    return Variant(row + column);
}

class VectorOfVectors final : public CellSource {
public:
    VectorOfVectors() : rows_(kRows) {
        for (long row = 0; row < kRows; ++row) {
            rows_[row].reserve(kColumns);
            for (long column = 0; column < kColumns; ++column) {
                rows_[row].push_back(CellAt(row, column));
            }
        }
    }

    [[gnu::noinline]] HRESULT GetCell(long row, long column, VARIANT* value) const override {
        *value = rows_[row][column];
        return S_OK;
    }

private:
    std::vector<std::vector<VARIANT>> rows_;
};

ComPtr<IKPLCursor> NewCursor(IKPLRecordBatch& batch) {
    return Fetch(batch, &IKPLRecordBatch::CreateCursor, ztCursorTypeReadAndWrite, 0);
}

/// Fills an empty batch as the rowset's readers do, and gives the cursor that it used.
ComPtr<IKPLCursor> Fill(IKPLRecordBatch& batch) {
    auto cursor = NewCursor(batch);
    // Fetched once: the same record object receives the cells of every row that AddNew begins.
    const auto record = Fetch(cursor, &IKPLCursor::get_CurrentRecord);
    for (long row = 0; row < kRows; ++row) {
        Check(cursor->AddNew());
        Check(record->EnsureCapacity(kColumns));
        for (long column = 0; column < kColumns; ++column) {
            Check(record->Add(CellAt(row, column)));
        }
    }
    return cursor;
}

/// `get(column, VARIANT*)` reads one cell of a row.
long SumOfRow(const auto& get) {
    long sum = 0;
    for (long column = 0; column < kColumns; ++column) {
        // Left unset, as the reader fills it. For row 0 the sum is 0 + 1 + ... + 9 = 45.
        VARIANT value;
        Check(get(column, &value));
        sum += value.lVal;
    }
    return sum;
}

void BindEveryCell(IKPLCursor& cursor) {
    const auto record = Fetch(cursor, &IKPLCursor::get_CurrentRecord);
    // Check hands back a success code, so the loop ends at the first one other than S_OK, past the
    // last record.
    for (HRESULT moved = cursor.MoveFirst(); Check(moved) == S_OK; moved = cursor.MoveNext(nullptr)) {
        Keep(SumOfRow([&](long column, VARIANT* value) { return record->BindItem(column, value); }));
    }
}

void GetEveryCell(const CellSource& source) {
    for (long row = 0; row < kRows; ++row) {
        Keep(SumOfRow([&](long column, VARIANT* value) { return source.GetCell(row, column, value); }));
    }
}

/// The work of parsing a path of this many segments.
auto ParsePath(std::wstring text, const wchar_t* segment, int count) {
    while (count-- > 0) {
        text += segment;
    }
    // The path object and its argument are made here, outside the returned callable, which is left
    // with FromString alone. For "0", "-25" and a count of 2 the argument is "0-25-25".
    return [path = Create<IKPLGroupPath>(CLSID_GroupPath), argument = Bstr(text)] {
        Check(path->FromString(argument.Get()));
    };
}

const Figure kWalk("batch: binding 100,000 x 10 cells / virtual calls", 3, [] {
    // The batch's own pointer goes at the end of this line, so the cursor has to keep the records
    // alive for the walk.
    const auto cursor = Fill(*Create<IKPLRecordBatch>(CLSID_RecordBatch));
    const std::unique_ptr<CellSource> source = std::make_unique<VectorOfVectors>();
    Keep(source);
    return CompareTimes([&] { BindEveryCell(*cursor); }, [&] { GetEveryCell(*source); });
});

const Figure kWalkAllocations("batch: allocations of that walk / rows", 0, [] {
    const auto cursor = Fill(*Create<IKPLRecordBatch>(CLSID_RecordBatch));
    // Starts after Fill, so that only the walk is counted. With a limit of 0, a single allocation
    // gives 1 / 100,000 and is already over.
    const test::AllocationWatch watch;
    BindEveryCell(*cursor);
    return Measurement{static_cast<double>(watch.Count()), kRows, Unit::kCount};
});

const Figure kMemory("batch: memory / bare VARIANTs", 1.5, [] {
    const auto batch = Create<IKPLRecordBatch>(CLSID_RecordBatch);
    const test::AllocationWatch watch;
    // The returned cursor is dropped at once, so LiveBytes sees what the batch itself keeps. With
    // a VARIANT of 24 bytes the baseline is 24,000,000 bytes, and 1.5 allows 36 for a cell.
    Fill(*batch);
    return Measurement{static_cast<double>(watch.LiveBytes()), sizeof(VARIANT) * kRows * kColumns, Unit::kBytes};
});

// A core's own cache holds the segments of a path of 10,000, and not those of 100,000: both sizes are past it.

const Figure kParseNumbers("group path: parsing 1,000,000 / 100,000 numbers", 13, [] {
    // Ten times the segments: linear time gives a ratio of about 10 and quadratic time about 100,
    // so a limit of 13 tells them apart.
    return CompareTimes(ParsePath(L"0", L"-25", 1'000'000), ParsePath(L"0", L"-25", 100'000));
});

const Figure kParseNames("group path: parsing 1,000,000 / 100,000 names", 13, [] {
    return CompareTimes(ParsePath(L"", L"/Region[CA]", 1'000'000), ParsePath(L"", L"/Region[CA]", 100'000));
});

// The sizes that the two figures had before, both within that cache.

const Figure kParseNumbersInCache("group path: parsing 10,000 / 1,000 numbers, for information", [] {
    return CompareTimes(ParsePath(L"0", L"-25", 10'000), ParsePath(L"0", L"-25", 1'000));
});

const Figure kParseNamesInCache("group path: parsing 10,000 / 1,000 names, for information", [] {
    return CompareTimes(ParsePath(L"", L"/Region[CA]", 10'000), ParsePath(L"", L"/Region[CA]", 1'000));
});

// About 10 MB of text, and 1 MB.

const Figure kParseNumbersText("group path: parsing 10 MB / 1 MB of numbers", 13, [] {
    // Each number adds 3 characters: 1 + 3 x 3,333,333 = 10,000,000, and 1 + 3 x 333,333 =
    // 1,000,000.
    return CompareTimes(ParsePath(L"0", L"-25", 3'333'333), ParsePath(L"0", L"-25", 333'333));
});

const Figure kParseNamesText("group path: parsing 10 MB / 1 MB of names", 13, [] {
    return CompareTimes(ParsePath(L"", L"/Region[CA]", 909'091), ParsePath(L"", L"/Region[CA]", 90'909));
});

}  // namespace
}  // namespace tarnel::bench
