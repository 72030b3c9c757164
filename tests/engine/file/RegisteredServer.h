#pragma once
// Registers an engine library in a Windows folder of the test's own (set as $windir for the whole
// test program) so its classes can be created by class id through winport/com.

#include <filesystem>

#include "winport/com/Unknown.h"

namespace engine::testsupport {

// Points $windir at a fresh temporary folder, once per test program.
void useTemporaryWindowsFolder();

// Loads the library (kept loaded) and runs its DllRegisterServer or DllUnregisterServer.
winport::com::Status registerServer(const std::filesystem::path& library);
winport::com::Status unregisterServer(const std::filesystem::path& library);

}  // namespace engine::testsupport
