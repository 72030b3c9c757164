#pragma once
// The audio engine as its callers see it: class ids, interfaces and the plain types that cross the
// library boundary. Every member returns a Status (kOk on success) and takes plain values; nothing
// allocated by one side is freed by the other, and no exception leaves an engine library.
//
// Conventions shared by every interface:
// - Paths are UTF-8 texts ending in NUL.
// - A property `X` is read with `get_X` and, where it can be changed, written with `put_X`.
// - Text read from an object goes into a buffer the caller owns: `get_X(text, capacity, length)`
//   writes the UTF-8 text and a closing NUL and sets *length (when length is not null) to the
//   text's size in bytes without the NUL. With text null and capacity 0 only *length is set (kOk).
//   A buffer too small for text and NUL receives nothing and the call returns kInvalidArgument.
// - Flags passed as numbers are true when not 0; flags read back are -1 (true) or 0 (false).
// - Sample positions and counts are sample frames (one sample of every channel), 64-bit.
// - Durations are whole milliseconds: floor(frames x 1000 / rate).

#include <cstdint>

#include "winport/com/Unknown.h"

namespace engine {

using winport::com::Guid;
using winport::com::Status;

// Class ids.
inline constexpr Guid kClsidAudioFile2{
    0x77829F14, 0xD911, 0x40FF, {0xA2, 0xF0, 0xD1, 0x1D, 0xB8, 0xD6, 0xD0, 0xBC}};
inline constexpr Guid kClsidAudioFile2LameEnc{
    0x35B8892D, 0xC3FB, 0x4D88, {0x99, 0x0D, 0x31, 0xDB, 0x2E, 0xBD, 0x72, 0xBD}};
inline constexpr Guid kClsidRMFile{
    0xDADDCB07, 0x8034, 0x4541, {0x88, 0xA1, 0x0B, 0x15, 0xF0, 0x58, 0x61, 0xCA}};
inline constexpr Guid kClsidAudioInformation2{
    0xAAFA1E73, 0x4842, 0x4BEC, {0xBC, 0x46, 0x48, 0xC6, 0x2E, 0x1C, 0x5C, 0x9C}};

// Interface ids.
inline constexpr Guid kIidAudioFile2{
    0xBFA64F6A, 0x8EE7, 0x4BD8, {0x9A, 0x86, 0xA1, 0xA0, 0x98, 0x1C, 0xEB, 0x93}};
inline constexpr Guid kIidAudioFile2LameEnc{
    0xFABBB273, 0x2B4E, 0x4B86, {0x9B, 0x3C, 0x93, 0x2E, 0x44, 0x9F, 0x43, 0x6E}};
inline constexpr Guid kIidRMFile{
    0x430E9E7E, 0x23A7, 0x451C, {0xB9, 0xBD, 0x8D, 0x1D, 0x37, 0xDB, 0x37, 0x47}};
inline constexpr Guid kIidAudioInformation2{
    0x1B8E2AB2, 0xB61E, 0x4AF2, {0xBA, 0x0B, 0x6E, 0xFE, 0x5A, 0x4A, 0x1A, 0x00}};

// `OpenFile` / `CreateFile` format: the format follows from the file.
enum FileFormat : std::int32_t { DEFAULT = 0 };
// `OpenFile` mode.
enum OpenMode : std::int32_t { READ = 1 };
// `SeekFile` origin: positions count from the first frame.
enum SeekOrigin : std::int32_t { BEGIN_POS = 3 };
// Channel counts.
enum ChannelMode : std::int32_t { MONO = 1, STEREO = 2 };
// `IAudioFile2LameEnc.VbrCodingMethod`.
enum VbrCodingMethod : std::int32_t { VBR_DEFAULT = 0 };

// Values of the availability checks.
inline constexpr std::int32_t kAvailable = -1;
inline constexpr std::int32_t kNotAvailable = 0;

// A block of interleaved signed 16-bit samples. The memory at `samples` always belongs to the
// caller, who allocates it before reading (frames x channels values) and keeps it while writing.
struct SampleBlock {
  std::int16_t* samples = nullptr;
  std::int64_t capacityFrames = 0;  // reading: room at `samples`, in frames of the input's channels
  std::int64_t frames = 0;          // frames held
  std::int32_t rate = 0;            // Hz
  std::int32_t channels = 0;
};

class IAudioFile2LameEnc;

// An audio file object reads an input (OpenFile, SeekFile, ReadFile) and writes an output
// (SetFormat*, CreateFile, WriteFile), each independent of the other; CloseFile closes both.
class IAudioFile2 : public winport::com::Unknown {
 public:
  // WMA input and output are refused while this is 0 (the initial value).
  virtual Status get_WmaFormatEnabled(std::int32_t* enabled) = 0;
  virtual Status put_WmaFormatEnabled(std::int32_t enabled) = 0;

  // --- reading -----------------------------------------------------------------------------
  // Opens a ".wav", ".mp3", ".ogg" or ".wma" file (extension in any case; the content must be
  // that format) with format DEFAULT and mode READ. Closes what was open first.
  virtual Status OpenFile(const char* path, std::int32_t format, std::int32_t mode) = 0;
  virtual Status get_Duration(std::int64_t* milliseconds) = 0;
  virtual Status get_Frequency(std::int32_t* hertz) = 0;
  virtual Status get_nChannels(std::int32_t* channels) = 0;
  // Rate of the blocks ReadFile gives: the input's own rate.
  virtual Status get_ArrayFrequency(std::int32_t* hertz) = 0;
  // The next ReadFile starts at `frame` (origin BEGIN_POS); past the end leaves nothing to read.
  virtual Status SeekFile(std::int64_t frame, std::int32_t origin) = 0;
  // Fills block with min(frames, block->capacityFrames, frames left) frames at the input's own
  // rate and channels and sets block->frames, rate and channels. frames <= 0 gives an empty block.
  virtual Status ReadFile(std::int64_t frames, SampleBlock* block) = 0;

  // --- writing -----------------------------------------------------------------------------
  // "Available" is reported as kAvailable (-1), otherwise kNotAvailable.
  virtual Status IsFormatMpegAvailable(std::int32_t hertz, std::int32_t kbitPerSecond,
                                       std::int32_t channels, std::int32_t* available) = 0;
  virtual Status IsFormatOggVorbisAvailable(std::int32_t hertz, std::int32_t channels,
                                            std::int32_t kbitPerSecond,
                                            std::int32_t minKbitPerSecond,
                                            std::int32_t maxKbitPerSecond,
                                            std::int32_t* available) = 0;
  // Each SetFormat* chooses the next output's format; a failing one leaves no output format.
  virtual Status SetFormatPCM(std::int32_t hertz, std::int32_t channels,
                              std::int32_t bitsPerSample) = 0;
  virtual Status SetFormatMP3(std::int32_t hertz, std::int32_t kbitPerSecond,
                              std::int32_t channels) = 0;
  // Takes the settings the object holds at this call (VbrCodingMethod, Frequency, Channels,
  // Bitrate, VbrBitrate), read through its get_ members; the object is not kept.
  virtual Status SetFormatMP3Ex(IAudioFile2LameEnc* settings) = 0;
  virtual Status SetFormatOggVorbis(std::int32_t hertz, std::int32_t channels,
                                    std::int32_t kbitPerSecond, std::int32_t minKbitPerSecond,
                                    std::int32_t maxKbitPerSecond, std::int32_t managed) = 0;
  // profile 1..47; refused while WmaFormatEnabled is 0.
  virtual Status SetFormatWMA(std::int32_t profile) = 0;
  // Rate and channels of the blocks WriteFile receives.
  virtual Status SetFormatArray(std::int32_t hertz, std::int32_t channels) = 0;
  // Plain name of the chosen output format, e.g. "WMA 128 kbps, 44 kHz, stereo".
  virtual Status get_FormatString(char* text, std::int32_t capacity, std::int32_t* length) = 0;
  // Creates the output (format DEFAULT). Refused when the path is a file open in this process.
  virtual Status CreateFile(const char* path, std::int32_t format) = 0;
  // Appends block->frames frames; the block's rate and channels must match SetFormatArray.
  virtual Status WriteFile(const SampleBlock* block) = 0;

  // Finishes and closes the output (an output not finished is removed) and closes the input.
  virtual Status CloseFile() = 0;

 protected:
  ~IAudioFile2() = default;
};

// Settings of a variable-bit-rate MP3 output, handed to IAudioFile2::SetFormatMP3Ex.
class IAudioFile2LameEnc : public winport::com::Unknown {
 public:
  virtual Status get_VbrCodingMethod(std::int32_t* method) = 0;
  virtual Status put_VbrCodingMethod(std::int32_t method) = 0;
  virtual Status get_Frequency(std::int32_t* hertz) = 0;
  virtual Status put_Frequency(std::int32_t hertz) = 0;
  virtual Status get_Channels(std::int32_t* channels) = 0;
  virtual Status put_Channels(std::int32_t channels) = 0;
  // Nominal bit rate, kbit/s.
  virtual Status get_Bitrate(std::int32_t* kbitPerSecond) = 0;
  virtual Status put_Bitrate(std::int32_t kbitPerSecond) = 0;
  // Highest bit rate the variable rate may use, kbit/s.
  virtual Status get_VbrBitrate(std::int32_t* kbitPerSecond) = 0;
  virtual Status put_VbrBitrate(std::int32_t kbitPerSecond) = 0;

 protected:
  ~IAudioFile2LameEnc() = default;
};

// Reader of RealMedia files (.rm, .ra, .rmvb, .rmj); the same reading rules as IAudioFile2.
class IRMFile : public winport::com::Unknown {
 public:
  virtual Status OpenFile(const char* path) = 0;
  virtual Status CloseFile() = 0;
  virtual Status get_audioDuration(std::int64_t* milliseconds) = 0;
  virtual Status get_audioFrequency(std::int32_t* hertz) = 0;
  virtual Status get_audioChannels(std::int32_t* channels) = 0;
  virtual Status SeekToSample(std::int64_t frame) = 0;
  virtual Status ReadAudio(std::int64_t frames, SampleBlock* block) = 0;

 protected:
  ~IRMFile() = default;
};

// The tag of an audio file: loaded from a file, edited, written into a file.
class IAudioInformation2 : public winport::com::Unknown {
 public:
  virtual Status GetAudioInformation(const char* path) = 0;
  virtual Status get_infoTitle(char* text, std::int32_t capacity, std::int32_t* length) = 0;
  virtual Status put_infoTitle(const char* text) = 0;
  virtual Status get_infoArtist(char* text, std::int32_t capacity, std::int32_t* length) = 0;
  virtual Status put_infoArtist(const char* text) = 0;
  virtual Status get_infoAlbum(char* text, std::int32_t capacity, std::int32_t* length) = 0;
  virtual Status put_infoAlbum(const char* text) = 0;
  virtual Status get_infoComments(char* text, std::int32_t capacity, std::int32_t* length) = 0;
  virtual Status put_infoComments(const char* text) = 0;
  virtual Status SetAudioInformation(const char* path) = 0;

 protected:
  ~IAudioInformation2() = default;
};

}  // namespace engine
