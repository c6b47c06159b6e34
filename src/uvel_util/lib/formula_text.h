#pragma once

namespace tarnel {

/// Whether two formula texts are the same but for carriage returns, which do not survive a trip through XML.
/// Case counts, and a null text is an empty one.
bool FormulaTextEquals(const wchar_t* a, const wchar_t* b) noexcept;

}  // namespace tarnel
