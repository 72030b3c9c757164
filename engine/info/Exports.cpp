// The four entry points of engineinfo.dll.

#include "engine/AudioEngine.h"
#include "engine/info/AudioInformation2.h"
#include "winport/com/ServerSupport.h"

namespace {

constexpr winport::com::ServedClass kClasses[] = {
    winport::com::serve<engine::AudioInformation2>(engine::kClsidAudioInformation2)};

}  // namespace

extern "C" {

winport::com::Status DllGetClassObject(const winport::com::Guid* clsid,
                                       const winport::com::Guid* iid, void** object) {
  return winport::com::getClassObject(kClasses, clsid, iid, object);
}

winport::com::Status DllRegisterServer() {
  winport::com::journalEntryPoint("DllRegisterServer", &kClasses);
  return winport::com::registerServerClasses(kClasses, &kClasses);
}

winport::com::Status DllUnregisterServer() {
  winport::com::journalEntryPoint("DllUnregisterServer", &kClasses);
  return winport::com::unregisterServerClasses(kClasses, &kClasses);
}

winport::com::Status DllCanUnloadNow() { return winport::com::canUnloadNow(); }

}  // extern "C"
