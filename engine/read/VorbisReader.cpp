/*
 * Reads Ogg Vorbis through libvorbisfile. open fills file_ and sets opened_ so the destructor
 * knows to call ov_clear, then takes the rate and channel count from the stream. ended_ is shared
 * by seek and read: a seek at or past the end, a failed seek, an ov_read error or end, or a link
 * with another format all set it, and only a successful seek clears it.
 */
#include "engine/read/VorbisReader.h"

#include <algorithm>
#include <bit>
#include <climits>

namespace engine {
namespace {
// ov_read gives samples in the byte order asked for: this machine's own.
constexpr int kBigEndian = std::endian::native == std::endian::big ? 1 : 0;
}  // namespace

std::unique_ptr<VorbisReader> VorbisReader::open(const std::filesystem::path& path,
                                                 std::string* error) {
  std::unique_ptr<VorbisReader> reader(new VorbisReader());
  // ov_fopen owns the FILE it opens and closes it in ov_clear, also when opening fails.
  if (ov_fopen(path.c_str(), &reader->file_) != 0) {
    if (error != nullptr) *error = "not an Ogg Vorbis file";
    return nullptr;
  }
  // This is set only after success, because a failed ov_fopen has already cleaned up. From here
  // on, a later nullptr return still lets the destructor run ov_clear.
  reader->opened_ = true;
  const vorbis_info* info = ov_info(&reader->file_, -1);
  // The rate is checked against INT_MAX because it is kept as an int.
  if (info == nullptr || info->rate <= 0 || info->rate > INT_MAX || info->channels <= 0) {
    if (error != nullptr) *error = "no valid rate or channel count";
    return nullptr;
  }
  reader->sampleRate_ = static_cast<int>(info->rate);
  reader->channels_ = info->channels;
  return reader;
}

VorbisReader::~VorbisReader() {
  if (opened_) ov_clear(&file_);
}

std::int64_t VorbisReader::frameCount() {
  const ogg_int64_t total = ov_pcm_total(&file_, -1);
  return total < 0 ? -1 : total;
}

bool VorbisReader::seek(std::int64_t frame) {
  if (frame < 0) return false;
  const ogg_int64_t total = ov_pcm_total(&file_, -1);
  // For example, with 1000 frames in all, seek(1000) succeeds and the next read returns 0, rather
  // than the seek failing.
  if (total >= 0 && frame >= total) {
    ended_ = true;
    return true;
  }
  ended_ = ov_pcm_seek(&file_, frame) != 0;
  return !ended_;
}

std::int64_t VorbisReader::read(std::int16_t* interleaved, std::int64_t frames) {
  if (frames <= 0 || interleaved == nullptr) return 0;
  const std::int64_t frameBytes = static_cast<std::int64_t>(channels_) * 2;
  std::int64_t done = 0;
  while (!ended_ && done < frames) {
    // The byte count is capped because ov_read takes its length as an int.
    const std::int64_t wanted = std::min<std::int64_t>((frames - done) * frameBytes, INT_MAX / 2);
    int link = 0;
    const long got = ov_read(&file_, reinterpret_cast<char*>(interleaved + done * channels_),
                             static_cast<int>(wanted), kBigEndian, 2, 1, &link);
    // OV_HOLE reports a gap in the data; the loop just reads again.
    if (got == OV_HOLE) continue;
    if (got <= 0) {
      ended_ = true;
      break;
    }
    const vorbis_info* info = ov_info(&file_, link);
    // A link whose rate or channel count differs ends the read, and any bytes it wrote in this
    // call are not counted.
    if (info == nullptr || info->rate != sampleRate_ || info->channels != channels_) {
      ended_ = true;
      break;
    }
    // For example, 4096 bytes of stereo make 4096 / 4 = 1024 frames.
    done += got / frameBytes;
  }
  return done;
}

}  // namespace engine
