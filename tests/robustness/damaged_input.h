// The kinds of input that a caller hands the library as text, each with a way to load it into a new object and then
// to use that object as a caller would.
#pragma once

#include <string>
#include <vector>

#include "tests/support/testing.h"

namespace tarnel::test {

enum class InputKind {
    domDocument,
    streamedDocument,
    rowsetXml,
    domRowset,
    streamedRowset,
    bagText,
    groupPathText,
    password
};

void PrintTo(InputKind kind, std::ostream* out);

/// Well-formed inputs of the kind, written by the library itself.
std::vector<std::wstring> SeedsOf(InputKind kind);

/// Loads the input into a new object, uses it and releases it. Gives the result code of the load; a fault of the
/// object found afterwards is added to the test's failures.
HRESULT LoadAndUse(InputKind kind, const std::wstring& input);

/// Parses the input as LoadAndUse has the platform's SAX parser parse it, with the same parser and settings, but with
/// an empty content handler and no object of the library's: what that leaks is the platform's. Only the streamed kinds
/// hand an input to that parser. The DOM parser leaks nothing of the kind, and the password kind escapes its input into
/// a text, where no attribute can arise. What an object writes and reads again is the library's own text.
void ParseBare(InputKind kind, const std::wstring& input);

}  // namespace tarnel::test
