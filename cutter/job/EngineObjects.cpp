/*
 * Creates the engine objects by class and interface id: the reader and writer together on request,
 * and the encoder, RealMedia reader and tag object lazily through createOnce.
 */
#include "cutter/job/EngineObjects.h"

#include "winport/com/ObjectCreation.h"

namespace cutter {
namespace {

// Creates the object when it does not exist yet; a failure leaves it null for the next try.
template <class Interface>
Interface* createOnce(winport::com::ComPtr<Interface>& object, const winport::com::Guid& clsid,
                      const winport::com::Guid& iid) {
  // Only a null pointer leads to creation, so later calls return the same object; a failed
  // creation stays null and is tried again on the next call.
  if (!object) winport::com::createInstance(clsid, iid, object);
  return object.get();
}

}  // namespace

bool EngineObjects::createReaderAndWriter() {
  // Both creations are attempted even when the first fails; the result is true only when both
  // objects exist.
  winport::com::createInstance(engine::kClsidAudioFile2, engine::kIidAudioFile2, fileR_);
  winport::com::createInstance(engine::kClsidAudioFile2, engine::kIidAudioFile2, fileW1_);
  return fileR_ && fileW1_;
}

engine::IAudioFile2LameEnc* EngineObjects::MP3Lame() {
  return createOnce(mp3Lame_, engine::kClsidAudioFile2LameEnc, engine::kIidAudioFile2LameEnc);
}

engine::IRMFile* EngineObjects::RAFileIn() {
  return createOnce(raFileIn_, engine::kClsidRMFile, engine::kIidRMFile);
}

engine::IAudioInformation2* EngineObjects::AudioInformation() {
  return createOnce(audioInformation_, engine::kClsidAudioInformation2,
                    engine::kIidAudioInformation2);
}

}  // namespace cutter
