// The entry points of engineinfo.dll.

#include "engine/AudioEngine.h"
#include "engine/ServerExports.h"
#include "engine/info/AudioInformation2.h"

namespace {

// The one class this library serves, with its class id.
constexpr winport::com::ServedClass kClasses[] = {
    winport::com::serve<engine::AudioInformation2>(engine::kClsidAudioInformation2)};

}  // namespace

// The table is handed to the shared export macro.
ENGINE_SERVER_EXPORTS(kClasses)
