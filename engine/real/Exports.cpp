// The entry points of enginereal.dll.

#include "engine/AudioEngine.h"
#include "engine/ServerExports.h"
#include "engine/real/RMFile.h"

namespace {

constexpr winport::com::ServedClass kClasses[] = {
    winport::com::serve<engine::RMFile>(engine::kClsidRMFile)};

}  // namespace

ENGINE_SERVER_EXPORTS(kClasses)
