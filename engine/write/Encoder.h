#pragma once
// The codec side of a writer: receives samples already in the output's rate and channel count
// and writes one file format.

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/write/AudioWriter.h"

namespace engine {

class Encoder {
 public:
  virtual ~Encoder() = default;
  Encoder() = default;
  Encoder(const Encoder&) = delete;
  Encoder& operator=(const Encoder&) = delete;

  virtual bool encode(const std::int16_t* interleaved, std::int64_t frames) = 0;
  // Drains the codec and completes the file's headers; the file is complete afterwards.
  virtual bool finish() = 0;
  // The errno with which the system refused the encoder's failed call. An encoder that writes
  // through the output's stream leaves that to the output (TemporaryOutput::systemError()) and
  // says 0; one that writes the file itself says it here.
  virtual int systemError() const { return 0; }
};

// Each writes into `file` from its start; null with a reason in failure->reason when the codec
// refuses.
std::unique_ptr<Encoder> createWavEncoder(std::FILE* file, const OutputFormat& format,
                                          WriteFailure* failure);
std::unique_ptr<Encoder> createMp3Encoder(std::FILE* file, const OutputFormat& format,
                                          WriteFailure* failure);
std::unique_ptr<Encoder> createOggEncoder(std::FILE* file, const OutputFormat& format,
                                          WriteFailure* failure);
// The WMA library writes the file at `path` itself; where the system refuses it that, the failure
// holds the system's error too.
std::unique_ptr<Encoder> createWmaEncoder(const WmaLibrary& library,
                                          const std::filesystem::path& path,
                                          const OutputFormat& format, WriteFailure* failure);

}  // namespace engine
