#pragma once
// The main window's audio engine objects, created by class identifier through the registry.
// The reader and the writer are created at start-up; the RealMedia reader, the MP3 encoder
// settings and the tag object when first asked for. A creation that fails leaves the object
// unset (null) and is tried again at the next request; nothing here throws.

#include "engine/AudioEngine.h"
#include "winport/com/ComPtr.h"

namespace cutter {

class EngineObjects {
 public:
  // Creates FileR and FileW1 as new audio-file objects, each on its own; returns whether both
  // exist afterwards.
  bool createReaderAndWriter();

  // The audio-file reader and writer, or null when they could not be created.
  engine::IAudioFile2* FileR() const { return fileR_.get(); }
  engine::IAudioFile2* FileW1() const { return fileW1_.get(); }

  // Created on first use; null while the engine cannot make them.
  engine::IAudioFile2LameEnc* MP3Lame();
  engine::IRMFile* RAFileIn();
  engine::IAudioInformation2* AudioInformation();

  // Lets go of the writer, which drops an output it has not finished (so nothing partly written
  // appears under the output's name); FileW1 is null afterwards.
  void abandonOutput() { fileW1_.reset(); }

 private:
  winport::com::ComPtr<engine::IAudioFile2> fileR_;
  winport::com::ComPtr<engine::IAudioFile2> fileW1_;
  winport::com::ComPtr<engine::IAudioFile2LameEnc> mp3Lame_;
  winport::com::ComPtr<engine::IRMFile> raFileIn_;
  winport::com::ComPtr<engine::IAudioInformation2> audioInformation_;
};

}  // namespace cutter
