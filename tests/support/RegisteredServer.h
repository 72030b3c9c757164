#pragma once
// Gives a test program a Windows folder of its own ($windir, for the whole program) and the
// registration of a server library in it, so the library's classes can be created by class id
// through winport/com as a program would.

#include <filesystem>

#include "winport/com/Unknown.h"

namespace tests::support {

// Points $windir at a fresh temporary folder, once per test program; removed when it ends.
void useTemporaryWindowsFolder();

// Loads the library (kept loaded) and runs its DllRegisterServer or DllUnregisterServer. Throws
// std::runtime_error when the library does not load or lacks the entry point.
winport::com::Status registerServer(const std::filesystem::path& library);
winport::com::Status unregisterServer(const std::filesystem::path& library);

}  // namespace tests::support
