// A library whose registration never ends: its DllRegisterServer sleeps until its process ends. A
// program that waited for it would never end either, which the test's own time limit then shows.

#include <chrono>
#include <thread>

#include "winport/com/Unknown.h"

extern "C" __attribute__((visibility("default"))) winport::com::Status DllRegisterServer() {
  for (;;) std::this_thread::sleep_for(std::chrono::hours(1));
}
