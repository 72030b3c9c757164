/*
 * Serves plain PCM WAV frames straight from the file. Open asks wav::readPlainPcmLayout for the
 * data chunk's layout, and every read then computes its byte offset from dataStart, position_ and
 * bytesPerFrame, so a seek only records a frame number. 16-bit samples are read directly into the
 * caller's block; other encodings pass through raw_ in chunks and are converted by
 * convertToSigned16. The frame count is worked out once, from the smaller of the chunk's stated
 * end and the file's size.
 */
#include "engine/read/PcmWavReader.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>

#include "engine/read/FileRead.h"

namespace engine {
namespace {

// Samples other than 16-bit pass through a buffer this large on their way to the caller's block.
constexpr std::size_t kRawBufferBytes = std::size_t{64} << 10;

std::int64_t sizeOf(int fd) {
  struct stat status {};
  // Gives -1 when fstat fails; frameCount's min then picks -1, and framesAvailableTo clamps the
  // result to zero frames.
  return ::fstat(fd, &status) == 0 ? static_cast<std::int64_t>(status.st_size) : -1;
}

}  // namespace

std::unique_ptr<PcmWavReader> PcmWavReader::open(const std::filesystem::path& path) {
  winport::machine::UniqueFd file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (!file) return nullptr;
  const auto layout = wav::readPlainPcmLayout(file.get(), sizeOf(file.get()));
  if (!layout) return nullptr;
  return std::unique_ptr<PcmWavReader>(new PcmWavReader(std::move(file), *layout));
}

PcmWavReader::PcmWavReader(winport::machine::UniqueFd file, const wav::PcmLayout& layout)
    : file_(std::move(file)), layout_(layout) {
  // raw_ stays empty for 16-bit data because read never calls readConverted for it; other
  // encodings get 65536 bytes.
  if (layout_.encoding != PcmEncoding::Signed16) raw_.resize(kRawBufferBytes);
}

// Whole frames between the data's start and `end`.
std::int64_t PcmWavReader::framesAvailableTo(std::int64_t end) const {
  // For example, dataStart 44, end 1000 and 4 bytes per frame give 956 / 4 = 239 frames; integer
  // division drops a partial last frame.
  return std::max<std::int64_t>(0, end - layout_.dataStart) / layout_.bytesPerFrame;
}

std::int64_t PcmWavReader::frameCount() {
  // The count is cached on the first call, so it does not follow later changes in the file's size,
  // though read still stops wherever the file now ends.
  if (!frameCount_) {
    frameCount_ = framesAvailableTo(std::min(layout_.dataEnd, sizeOf(file_.get())));
  }
  return *frameCount_;
}

bool PcmWavReader::seek(std::int64_t frame) {
  // A frame past the end is accepted; the next read then finds left <= 0 and returns 0.
  if (frame < 0) return false;
  position_ = frame;
  return true;
}

std::int64_t PcmWavReader::read(std::int16_t* interleaved, std::int64_t frames) {
  if (frames <= 0 || interleaved == nullptr) return 0;
  // The data chunk's stated end bounds the read; the file's present end stops it sooner.
  const std::int64_t left = framesAvailableTo(layout_.dataEnd) - position_;
  if (left <= 0) return 0;
  const std::int64_t wanted = std::min(frames, left);
  std::int64_t done = 0;
  if (layout_.encoding == PcmEncoding::Signed16) {
    const std::size_t bytes =
        readAt(file_.get(), layout_.dataStart + position_ * layout_.bytesPerFrame, interleaved,
               static_cast<std::size_t>(wanted * layout_.bytesPerFrame));
    // A short read at the file's end leaves a trailing partial frame, which this division drops,
    // so position_ only moves by whole frames.
    done = static_cast<std::int64_t>(bytes) / layout_.bytesPerFrame;
  } else {
    done = readConverted(interleaved, wanted);
  }
  position_ += done;
  return done;
}

// Reads and converts `frames` frames from position_ through raw_; fewer where the file ends.
std::int64_t PcmWavReader::readConverted(std::int16_t* interleaved, std::int64_t frames) {
  // For example, 24-bit stereo (6 bytes per frame) gives 65536 / 6 = 10922 frames per pass;
  // parseFormat caps frames at 64 channels of 8 bytes, so each pass holds at least 128 frames.
  const std::int64_t framesPerPass = static_cast<std::int64_t>(raw_.size()) / layout_.bytesPerFrame;
  std::int64_t done = 0;
  while (done < frames) {
    const std::int64_t pass = std::min(framesPerPass, frames - done);
    const std::size_t bytes =
        readAt(file_.get(), layout_.dataStart + (position_ + done) * layout_.bytesPerFrame,
               raw_.data(), static_cast<std::size_t>(pass * layout_.bytesPerFrame));
    const std::int64_t got = static_cast<std::int64_t>(bytes) / layout_.bytesPerFrame;
    // The count is in samples rather than frames, and the output goes after the samples of earlier
    // passes.
    convertToSigned16(layout_.encoding, raw_.data(),
                      static_cast<std::size_t>(got * layout_.channels),
                      interleaved + done * layout_.channels);
    done += got;
    // A short read means the file ends here, so the loop stops rather than reading again.
    if (got < pass) break;
  }
  return done;
}

}  // namespace engine
