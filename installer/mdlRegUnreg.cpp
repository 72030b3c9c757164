#include "installer/mdlRegUnreg.h"

#include "winport/com/Unknown.h"
#include "winport/kernel/Library.h"
#include "winport/kernel/Worker.h"
#include "winport/machine/FileHelpers.h"

namespace installer {

bool RegisterComponent(const std::filesystem::path& path, bool unregister) {
  const char* entryName = unregister ? "DllUnregisterServer" : "DllRegisterServer";
  if (!winport::machine::isRegularFile(path)) return false;

  auto library = winport::kernel::Library::load(path);
  if (!library) return false;
  auto* entryPoint = reinterpret_cast<DllRegisterServerFunction*>(library->symbol(entryName));
  if (entryPoint == nullptr) return false;

  // The worker is nothing but the entry point's call; the pointer is captured by value because
  // the worker may outlive this frame.
  const auto result =
      winport::kernel::runOnWorkerThread([entryPoint] { entryPoint(); }, kRegistrationTimeLimit);
  if (result == winport::kernel::WaitResult::TimedOut) library->keepLoaded();
  return result == winport::kernel::WaitResult::Ended;
}

bool RegisterServer(const std::filesystem::path& path) { return RegisterComponent(path, false); }

}  // namespace installer
