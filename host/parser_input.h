#pragma once

#include <span>
#include <string_view>

#include "platform/com/com_ptr.h"

namespace tarnel::host {

/// A document in the form in which the SAX parser gets it. On Windows the text itself would do. Wine's parser, however,
/// turns "&#13;" into a line feed, drops the last line of a CDATA section, takes quadratic time over a long line, and
/// stops at 256 nested elements unless it reads from a stream.
class ParserInput {
public:
    /// Raises E_FAIL for a document type declaration, so that no entity is ever defined, let alone fetched.
    explicit ParserInput(std::wstring_view xml);

    IStream* Stream() const noexcept { return stream_.Get(); }

    /// Puts the document's carriage returns back into a text that the parser has delivered.
    void Restore(std::span<wchar_t> text) const noexcept;

private:
    wchar_t standIn_;  ///< Passes through the parser in place of a carriage return.
    ComPtr<IStream> stream_;
};

}  // namespace tarnel::host
