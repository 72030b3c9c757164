#pragma once
// The C interface of enginewma.dll: its table of WMA profiles, a WMA (wmav2 in ASF) encoder and
// the file's ASF tag attributes. Plain types only; every handle is created and destroyed by the
// library itself. Status 0 is success; a failure the system caused (a full disk, a folder that may
// not be written) is the status that carries the system's error (winport/com/SystemStatus.h), so
// the caller can name it; any other failure is negative too.

#include <cstdint>

extern "C" {

struct EngineWmaProfile {
  std::int32_t sampleRate;  // Hz
  std::int32_t channels;    // 1 or 2
  std::int32_t kbps;
};

// Texts are UTF-8, null-terminated; a null pointer leaves that field as it is in the file.
struct EngineWmaTags {
  const char* title;
  const char* artist;
  const char* album;
  const char* comments;
};

enum EngineWmaTagField : std::int32_t {
  kEngineWmaTitle = 0,
  kEngineWmaArtist = 1,
  kEngineWmaAlbum = 2,
  kEngineWmaComments = 3,
};

struct EngineWmaEncoder;

using EngineWmaProfileCountFunction = std::int32_t();
using EngineWmaGetProfileFunction = std::int32_t(std::int32_t number, EngineWmaProfile* profile);
// Creates `path` (truncating it) for the given profile. Samples fed to EngineWmaEncode are
// interleaved signed 16-bit at the profile's own rate and channel count.
using EngineWmaCreateEncoderFunction = std::int32_t(const char* path, std::int32_t profile,
                                                    EngineWmaEncoder** encoder);
using EngineWmaEncodeFunction = std::int32_t(EngineWmaEncoder* encoder,
                                             const std::int16_t* interleaved, std::int64_t frames);
// Pads and encodes the last partial codec frame, drains the encoder, writes header and index.
using EngineWmaFinishFunction = std::int32_t(EngineWmaEncoder* encoder);
using EngineWmaDestroyEncoderFunction = void(EngineWmaEncoder* encoder);
// Calls `sink` once per present field with its UTF-8 text.
using EngineWmaTagSink = void(void* context, std::int32_t field, const char* text);
using EngineWmaReadTagsFunction = std::int32_t(const char* path, EngineWmaTagSink* sink,
                                               void* context);
using EngineWmaWriteTagsFunction = std::int32_t(const char* path, const EngineWmaTags* tags);

}  // extern "C"
