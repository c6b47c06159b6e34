#include "uvel_util/lib/ikplrecordutil.h"

#include <algorithm>
#include <vector>

#include "uvel_util/xplatlib/fetch.h"
#include "uvel_util/xplatlib/variantutil_x.h"

namespace tarnel::RecordUtil {
namespace {

bool IsMissing(const VARIANT& value) noexcept {
    return value.vt == VT_EMPTY || value.vt == VT_NULL;
}

}  // namespace

void CopyRecordValues(IKPLRecord& source, IKPLRecord& target) {
    const long count = Fetch(source, &IKPLRecord::get_Count);
    std::vector<Variant> values;
    values.reserve(std::max(count, 0L));
    for (long index = 0; index < count; ++index) {
        values.emplace_back(BorrowValue(source, index));
    }

    Check(target.RemoveAll());
    Check(target.EnsureCapacity(count));
    for (const Variant& value : values) {
        Check(target.Add(value));
    }
}

bool CompareRecordValues(IKPLRecord& first, IKPLRecord& second) {
    const long count = Fetch(first, &IKPLRecord::get_Count);
    if (count != Fetch(second, &IKPLRecord::get_Count)) return false;
    for (long index = 0; index < count; ++index) {
        const VARIANT a = BorrowValue(first, index);
        const VARIANT b = BorrowValue(second, index);
        const bool equal = (IsMissing(a) && IsMissing(b)) || VariantUtil::CompareVariants(a, b);
        if (!equal) return false;
    }
    return true;
}

}  // namespace tarnel::RecordUtil
