#include "uvel_util/lib/formula_text.h"

namespace tarnel {

bool FormulaTextEquals(const wchar_t* a, const wchar_t* b) noexcept {
    if (!a) a = L"";
    if (!b) b = L"";
    for (;; ++a, ++b) {
        while (*a == L'\r')
            ++a;
        while (*b == L'\r')
            ++b;
        if (*a != *b) return false;
        if (*a == L'\0') return true;
    }
}

}  // namespace tarnel
