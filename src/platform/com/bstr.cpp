/*
 * Makes the string copies behind Bstr and reports failure as std::bad_alloc, so a returned pointer
 * is never null.
 */
#include "platform/com/bstr.h"

#include <limits>
#include <new>

namespace tarnel {

BSTR Bstr::Allocate(std::wstring_view text) {
    // The length prefix counts bytes in 32 bits. With two-byte characters the limit is 4294967295
    // / 2 = 2147483647 characters; beyond it the size could not be stored.
    if (text.size() > std::numeric_limits<UINT>::max() / sizeof(wchar_t)) throw std::bad_alloc();
    BSTR copy = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
    if (!copy) throw std::bad_alloc();
    return copy;
}

}  // namespace tarnel
