// A library whose registration never ends in time: its DllRegisterServer sleeps for 30 seconds.

#include <chrono>
#include <thread>

#include "winport/com/Unknown.h"

extern "C" __attribute__((visibility("default"))) winport::com::Status DllRegisterServer() {
  std::this_thread::sleep_for(std::chrono::seconds(30));
  return winport::com::kOk;
}
