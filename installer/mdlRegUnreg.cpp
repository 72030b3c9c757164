/*
 * Loads a library, looks up its register or unregister entry point by name, and runs it on a
 * worker thread under a time limit. Each way this can fail is logged with its reason and gives
 * false. RegisterServer is the register-only form.
 */
#include "installer/mdlRegUnreg.h"

#include <string>

#include "installer/InstallerLog.h"
#include "winport/com/Unknown.h"
#include "winport/kernel/Library.h"
#include "winport/kernel/Worker.h"
#include "winport/machine/FileHelpers.h"

namespace installer {

bool RegisterComponent(const std::filesystem::path& path, bool unregister) {
  const char* entryName = unregister ? "DllUnregisterServer" : "DllRegisterServer";
  const auto failed = [&](const std::string& why) {
    qCInfo(installerLog, "%s of %s failed: %s", entryName, path.c_str(), why.c_str());
    return false;
  };
  // The file is checked before loading, so a missing file logs a plain reason rather than a load
  // error.
  if (!winport::machine::isRegularFile(path)) return failed("no such file");

  auto library = winport::kernel::Library::load(path);
  if (!library) return failed("the library does not load: " + winport::kernel::lastLoadError());
  auto* entryPoint = reinterpret_cast<DllRegisterServerFunction*>(library->symbol(entryName));
  if (entryPoint == nullptr) return failed("the library has no such entry point");

  // The worker is nothing but the entry point's call; the pointer is captured by value because
  // the worker may outlive this frame.
  const auto result =
      winport::kernel::runOnWorkerThread([entryPoint] { entryPoint(); }, kRegistrationTimeLimit);
  switch (result) {
    case winport::kernel::WaitResult::Ended:
      return true;
    case winport::kernel::WaitResult::TimedOut:
      // The entry point may still be running the library's code, so unloading the library now
      // would remove that code from under the thread.
      library->keepLoaded();
      return failed("still running after " + std::to_string(kRegistrationTimeLimit.count()) +
                    " ms; left running");
    case winport::kernel::WaitResult::NotStarted:
      return failed("its thread could not start");
  }
  // Reached only by a WaitResult value that the switch does not name.
  return false;
}

bool RegisterServer(const std::filesystem::path& path) { return RegisterComponent(path, false); }

}  // namespace installer
