/*
 * Loads a server library and calls one of its registration entry points by name, reporting load or
 * lookup failures as exceptions. It also keeps one temporary Windows folder alive from the first
 * request until the program ends.
 */
#include "tests/support/RegisteredServer.h"

#include <optional>
#include <stdexcept>
#include <string>

#include "tests/support/TemporaryFolder.h"
#include "winport/kernel/Library.h"

namespace tests::support {
namespace {

// Shared by both entry points: load, look up the symbol, mark the library kept loaded, then call
// it. A load failure throws with the loader's error text, a missing symbol with "no " and its
// name.
winport::com::Status runEntryPoint(const std::filesystem::path& library, const char* name) {
  std::optional<winport::kernel::Library> loaded = winport::kernel::Library::load(library);
  if (!loaded) throw std::runtime_error(winport::kernel::lastLoadError());
  auto* entryPoint = reinterpret_cast<DllRegisterServerFunction*>(loaded->symbol(name));
  if (entryPoint == nullptr) throw std::runtime_error(std::string("no ") + name);
  loaded->keepLoaded();
  return entryPoint();
}

}  // namespace

void useTemporaryWindowsFolder() {
  // A function-local static: the first call makes the folder and sets $windir, later calls do
  // nothing, and it is destroyed at program exit.
  static const TemporaryWindowsFolder folder;  // removed when the test program ends
}

winport::com::Status registerServer(const std::filesystem::path& library) {
  return runEntryPoint(library, "DllRegisterServer");
}

winport::com::Status unregisterServer(const std::filesystem::path& library) {
  return runEntryPoint(library, "DllUnregisterServer");
}

}  // namespace tests::support
