#pragma once
// Self-registration of the installed libraries: each library's own DllRegisterServer (or
// DllUnregisterServer) runs on a worker thread while the caller waits a bounded time.

#include <array>
#include <chrono>
#include <filesystem>
#include <string_view>

namespace installer {

// The libraries registered after extraction, in this order, each from the system folder. auxlib1
// and auxlib2 are not in the archive and are registered only when some earlier installation left
// them there.
inline constexpr std::array<std::string_view, 10> RegistrationList = {
    "auxlib3.dll", "auxlib4.dll",    "auxlib1.dll",    "auxlib5.dll",    "auxlib6.dll",
    "auxlib2.dll", "enginefile.dll", "enginereal.dll", "engineinfo.dll", "enginewma.dll"};

// How long one library's entry point may run before the installer goes on without it.
inline constexpr std::chrono::milliseconds kRegistrationTimeLimit{10000};

// True when the entry point ran to its end within the time limit (its own result is not read).
// False when the file, the library or the entry point is missing, or the thread could not start.
// An entry point still running after the limit also gives False: its thread is left running and
// its library stays loaded for the rest of the program.
bool RegisterComponent(const std::filesystem::path& path, bool unregister);

bool RegisterServer(const std::filesystem::path& path);

}  // namespace installer
