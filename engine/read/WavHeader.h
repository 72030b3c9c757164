#pragma once
// The header of a WAV file whose samples can be read straight from the file: uncompressed integer
// or float samples in a RIFF file, laid out so that FFmpeg's WAV demuxer, PCM decoders and
// libswresample would give exactly the frames a direct read gives (PcmSamples.h).
//
// Anything else is left to FFmpeg: compressed formats, RF64 and other containers, samples whose
// stated size differs from their block, a length FFmpeg would take from elsewhere (a 'fact' chunk
// with a data size it cannot trust), a second 'fmt ' or 'data' chunk, chunks FFmpeg gives meaning
// to (a video track, a malformed LIST or broadcast extension), and data that starts like a
// compressed stream in S/PDIF framing, which FFmpeg decodes as that stream.

#include <cstdint>
#include <optional>

#include "engine/read/PcmSamples.h"

namespace engine::wav {

struct PcmLayout {
  PcmEncoding encoding = PcmEncoding::Signed16;
  int sampleRate = 0;
  int channels = 0;
  int bytesPerFrame = 0;
  std::int64_t dataStart = 0;  // byte offset of the first frame
  // Where the data chunk says it ends; INT64_MAX when it records no size. The file may end sooner.
  std::int64_t dataEnd = 0;
};

// The layout of the WAV file open on fd, fileSize bytes long; nullopt unless it is such a file.
std::optional<PcmLayout> readPlainPcmLayout(int fd, std::int64_t fileSize);

}  // namespace engine::wav
