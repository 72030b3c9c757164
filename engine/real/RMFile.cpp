#include "engine/real/RMFile.h"

#include "engine/Boundary.h"
#include "engine/read/ReaderCalls.h"

namespace engine {

RMFile::RMFile() = default;
RMFile::~RMFile() = default;

Status RMFile::OpenFile(const char* path) {
  return guarded([&] {
    reader_.reset();
    if (path == nullptr) return winport::com::kPointer;
    reader_ = openRealMediaReader(path);
    return reader_ ? winport::com::kOk : winport::com::kFail;
  });
}

Status RMFile::CloseFile() {
  reader_.reset();
  return winport::com::kOk;
}

Status RMFile::get_audioDuration(std::int64_t* milliseconds) {
  return readercalls::duration(reader_.get(), milliseconds);
}

Status RMFile::get_audioFrequency(std::int32_t* hertz) {
  return readercalls::frequency(reader_.get(), hertz);
}

Status RMFile::get_audioChannels(std::int32_t* channels) {
  return readercalls::channels(reader_.get(), channels);
}

Status RMFile::SeekToSample(std::int64_t frame) { return readercalls::seek(reader_.get(), frame); }

Status RMFile::ReadAudio(std::int64_t frames, SampleBlock* block) {
  return readercalls::read(reader_.get(), frames, block);
}

}  // namespace engine
