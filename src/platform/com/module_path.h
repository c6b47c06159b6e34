#pragma once

#include <windows.h>

#include <string>

namespace tarnel::com {

/// The module that this code is linked into.
HINSTANCE ModuleInstance() noexcept;

/// The full path of that module's file; empty when it cannot be read.
std::wstring ModulePath();

}  // namespace tarnel::com
