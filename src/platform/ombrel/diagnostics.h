// Assertions and traces. A checked build reports them to the debugger; neither ever stops the process.
#pragma once

#include <source_location>

namespace tarnel::Ombrel201 {

#ifdef TARNEL_CHECKED
inline constexpr bool kReportsDiagnostics = true;
#else
inline constexpr bool kReportsDiagnostics = false;
#endif

/// Writes "file(line): <label><text>" to the debugger.
void ReportToDebugger(const char* label, const char* text, std::source_location where) noexcept;

/// Reports `expression` unless the condition holds, and gives the condition back so that the caller can cope.
inline bool SAssert(bool condition, const char* expression = "false",
                    std::source_location where = std::source_location::current()) noexcept {
    if (kReportsDiagnostics && !condition) ReportToDebugger("assertion failed: ", expression, where);
    return condition;
}

inline void STrace(const char* message, std::source_location where = std::source_location::current()) noexcept {
    if (kReportsDiagnostics) ReportToDebugger("", message, where);
}

}  // namespace tarnel::Ombrel201
