/*
 * Declares the served audio file object: its interface calls, two private helpers and the state
 * they share between calls. The object holds at most one input and one output at a time, each
 * owned through a unique_ptr. The chosen output format and the array format persist between calls,
 * so both can be set before CreateFile.
 */
#pragma once
// The audio file object: reads an input (WAV, MP3, OGG, WMA) and writes an output in the chosen
// format, fed in the "array" format the caller sets.

#include <memory>
#include <optional>
#include <string>

#include "engine/AudioEngine.h"
#include "engine/read/AudioReader.h"
#include "engine/write/AudioWriter.h"
#include "engine/write/WmaLibrary.h"
#include "winport/com/ServerSupport.h"

namespace engine {

class AudioFile2 final
    : public winport::com::ServerObject<winport::com::Implements<IAudioFile2, kIidAudioFile2>> {
 public:
  AudioFile2();
  ~AudioFile2() override;

  Status get_WmaFormatEnabled(std::int32_t* enabled) override;
  Status put_WmaFormatEnabled(std::int32_t enabled) override;

  Status OpenFile(const char* path, std::int32_t format, std::int32_t mode) override;
  Status get_Duration(std::int64_t* milliseconds) override;
  Status get_Frequency(std::int32_t* hertz) override;
  Status get_nChannels(std::int32_t* channels) override;
  Status get_ArrayFrequency(std::int32_t* hertz) override;
  Status SeekFile(std::int64_t frame, std::int32_t origin) override;
  Status ReadFile(std::int64_t frames, SampleBlock* block) override;

  Status IsFormatMpegAvailable(std::int32_t hertz, std::int32_t kbitPerSecond,
                               std::int32_t channels, std::int32_t* available) override;
  Status IsFormatOggVorbisAvailable(std::int32_t hertz, std::int32_t channels,
                                    std::int32_t kbitPerSecond, std::int32_t minKbitPerSecond,
                                    std::int32_t maxKbitPerSecond,
                                    std::int32_t* available) override;
  Status SetFormatPCM(std::int32_t hertz, std::int32_t channels,
                      std::int32_t bitsPerSample) override;
  Status SetFormatMP3(std::int32_t hertz, std::int32_t kbitPerSecond,
                      std::int32_t channels) override;
  Status SetFormatMP3Ex(IAudioFile2LameEnc* settings) override;
  Status SetFormatOggVorbis(std::int32_t hertz, std::int32_t channels, std::int32_t kbitPerSecond,
                            std::int32_t minKbitPerSecond, std::int32_t maxKbitPerSecond,
                            std::int32_t managed) override;
  Status SetFormatWMA(std::int32_t profile) override;
  Status SetFormatArray(std::int32_t hertz, std::int32_t channels) override;
  Status get_FormatString(char* text, std::int32_t capacity, std::int32_t* length) override;
  Status CreateFile(const char* path, std::int32_t format) override;
  Status WriteFile(const SampleBlock* block) override;

  Status CloseFile() override;

 private:
  // Stores format when isOutputFormatValid accepts it. Otherwise it stores a default with kind
  // None and fails with a reason.
  Status chooseFormat(const OutputFormat& format, std::string& reason);
  // The WMA library, loaded on first call and kept in wma_; the result is null when it cannot be
  // loaded.
  const std::shared_ptr<const WmaLibrary>& wmaLibrary();

  // Off until put_WmaFormatEnabled sets it. While off, OpenFile passes false to the reader and
  // SetFormatWMA fails.
  bool wmaEnabled_ = false;
  // Null when no input is open: before any open, after a failed OpenFile and after CloseFile.
  std::unique_ptr<AudioReader> reader_;
  OutputFormat format_;  // kind None: no output format chosen
  // Empty until SetFormatArray succeeds. CreateFile refuses without it, so it is always set while
  // writer_ is.
  std::optional<ArrayFormat> array_;
  // Non-null only from a successful CreateFile until CloseFile, the next CreateFile or
  // destruction.
  std::unique_ptr<AudioWriter> writer_;
  // For a WMA output, handed to createWriter as a shared reference.
  std::shared_ptr<const WmaLibrary> wma_;
};

}  // namespace engine
