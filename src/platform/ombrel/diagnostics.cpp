/*
 * Formats a report as one line in a fixed buffer, cutting off what does not fit, for the debugger.
 */
#include "platform/ombrel/diagnostics.h"

#include <windows.h>

#include <cstdio>

namespace tarnel::Ombrel201 {

void ReportToDebugger(const char* label, const char* text, std::source_location where) noexcept {
    char line[512];
    std::snprintf(line, sizeof line, "%s(%u): %s%s\n", where.file_name(), where.line(), label, text);
    OutputDebugStringA(line);
}

}  // namespace tarnel::Ombrel201
