/*
 * Registers the engine libraries once per process and starts a reader and writer with WMA enabled.
 */
#include "tests/cutter/job/RegisteredEngine.h"

#include "tests/support/RegisteredServer.h"

namespace cutter::test {

bool registerEngine() {
  // Static, so registration runs only on the first call.
  static const bool registered = [] {
    tests::support::useTemporaryWindowsFolder();
    bool all = true;
    // Registering before && all tries each library even after one fails.
    for (const char* library : {ENGINEFILE_PATH, ENGINEREAL_PATH, ENGINEINFO_PATH})
      all = tests::support::registerServer(library) == winport::com::kOk && all;
    return all;
  }();
  return registered;
}

bool startEngine(EngineObjects& engine) {
  return engine.createReaderAndWriter() &&
         winport::com::succeeded(engine.FileR()->put_WmaFormatEnabled(-1)) &&
         winport::com::succeeded(engine.FileW1()->put_WmaFormatEnabled(-1));
}

}  // namespace cutter::test
