// The entry points of enginefile.dll.

#include "engine/AudioEngine.h"
#include "engine/ServerExports.h"
#include "engine/file/AudioFile2.h"
#include "engine/file/AudioFile2LameEnc.h"

namespace {

// Each entry pairs a served class with its class id; this library serves these two classes.
constexpr winport::com::ServedClass kClasses[] = {
    winport::com::serve<engine::AudioFile2>(engine::kClsidAudioFile2),
    winport::com::serve<engine::AudioFile2LameEnc>(engine::kClsidAudioFile2LameEnc)};

}  // namespace

// The table of served classes is handed to ENGINE_SERVER_EXPORTS.
ENGINE_SERVER_EXPORTS(kClasses)
