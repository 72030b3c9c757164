/*
 * Wraps a RealMedia reader as a COM object. It holds one AudioReader from openRealMediaReader, and
 * each member hands that reader to the matching readercalls function under an "RMFile.<method>"
 * name.
 */
#include "engine/real/RMFile.h"

#include "engine/Trace.h"
#include "engine/read/ReaderCalls.h"

namespace engine {

RMFile::RMFile() = default;
RMFile::~RMFile() = default;

Status RMFile::OpenFile(const char* path) {
  return traced("RMFile.OpenFile", [&](std::string& reason) {
    // The old reader is dropped before anything else, so a null path or a failed open leaves
    // nothing open, and later calls then fail with no input.
    reader_.reset();
    if (path == nullptr) return winport::com::kPointer;
    // The reason string is passed in so openRealMediaReader can write its failure into it.
    reader_ = openRealMediaReader(path, &reason);
    return reader_ ? winport::com::kOk : winport::com::kFail;
  });
}

Status RMFile::CloseFile() {
  // Closing always succeeds, even when nothing is open.
  reader_.reset();
  return winport::com::kOk;
}

Status RMFile::get_audioDuration(std::int64_t* milliseconds) {
  return readercalls::duration("RMFile.get_audioDuration", reader_.get(), milliseconds);
}

Status RMFile::get_audioFrequency(std::int32_t* hertz) {
  return readercalls::frequency("RMFile.get_audioFrequency", reader_.get(), hertz);
}

Status RMFile::get_audioChannels(std::int32_t* channels) {
  return readercalls::channels("RMFile.get_audioChannels", reader_.get(), channels);
}

Status RMFile::SeekToSample(std::int64_t frame) {
  return readercalls::seek("RMFile.SeekToSample", reader_.get(), frame);
}

Status RMFile::ReadAudio(std::int64_t frames, SampleBlock* block) {
  return readercalls::read("RMFile.ReadAudio", reader_.get(), frames, block);
}

}  // namespace engine
