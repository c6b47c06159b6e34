#pragma once

#include <string_view>

#include "platform/com/bstr.h"
#include "platform/ombrel/res_string.h"

namespace tarnel {

/// Fills the placeholders "%1", "%2", ... of a pattern, as SResString does, into a BSTR.
class LyBstrFormat {
public:
    explicit LyBstrFormat(std::wstring_view pattern) : text_(pattern) {}

    LyBstrFormat& AddArg(std::wstring_view argument) {
        text_ << argument;
        return *this;
    }

    /// Never null.
    Bstr Format() const { return Bstr(text_.ToString()); }

private:
    Ombrel201::SResString text_;
};

}  // namespace tarnel
