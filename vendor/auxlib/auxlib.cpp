// A stand-in for one of the other vendor's libraries that the installer ships: it serves no
// objects, but its registration entry points record one class of its own, so a registration can be
// seen in the class registry and in the registration journal.

#include "winport/com/ServerSupport.h"

namespace {

using winport::com::Guid;
using winport::com::Status;

// Each library of the family gets its own class id; AUXLIB_NUMBER tells them apart.
constexpr Guid kOwnClasses[] = {{0x5B7D2E40u + AUXLIB_NUMBER,
                                 0x8C1A,
                                 0x4F06,
                                 {0xA3, 0x52, 0x1E, 0x90, 0x7C, 0x44, 0xD0, 0x61}}};

}  // namespace

extern "C" __attribute__((visibility("default"))) Status DllRegisterServer() {
  winport::com::journalEntryPoint("DllRegisterServer", &kOwnClasses);
  return winport::com::registerServerClasses(kOwnClasses, &kOwnClasses);
}

extern "C" __attribute__((visibility("default"))) Status DllUnregisterServer() {
  winport::com::journalEntryPoint("DllUnregisterServer", &kOwnClasses);
  return winport::com::unregisterServerClasses(kOwnClasses, &kOwnClasses);
}
