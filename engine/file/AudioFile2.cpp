/*
 * Implements the audio file object that callers are served: one input read through an AudioReader
 * and one output written through an AudioWriter, both owned here and both dropped by CloseFile.
 * Reading runs OpenFile, then SeekFile and ReadFile. Writing needs a format from a SetFormat call
 * and an array format from SetFormatArray before CreateFile, then WriteFile blocks, then CloseFile
 * to finish. Every SetFormat call either clears the chosen format first or goes through
 * chooseFormat, so a refused call leaves no format chosen. Each call reports through traced or
 * tracedStatus under its own name, and failures inside traced fill the reason string it passes in.
 */
#include "engine/file/AudioFile2.h"

#include "engine/Boundary.h"
#include "engine/Trace.h"
#include "engine/file/OpenInProcess.h"
#include "engine/read/ReaderCalls.h"
#include "winport/com/SystemStatus.h"

namespace engine {
namespace {

using winport::com::kFail;
using winport::com::kInvalidArgument;
using winport::com::kOk;
using winport::com::kPointer;

// Turns the answer of a format check into the two values the IsFormat calls report, kAvailable or
// kNotAvailable.
std::int32_t availability(bool available) { return available ? kAvailable : kNotAvailable; }

}  // namespace

// The object starts with WMA off, no input, no output format chosen, no array format and no
// output.
AudioFile2::AudioFile2() = default;
// An output never closed is abandoned here: the writer removes it.
AudioFile2::~AudioFile2() = default;

Status AudioFile2::get_WmaFormatEnabled(std::int32_t* enabled) {
  // Enabled is reported as -1, not 1; disabled is reported as 0.
  return tracedStatus("AudioFile2.get_WmaFormatEnabled", giveValue(wmaEnabled_ ? -1 : 0, enabled));
}

Status AudioFile2::put_WmaFormatEnabled(std::int32_t enabled) {
  // Any nonzero value enables WMA, so 1 and -1 both do. The setting is read by the next OpenFile
  // and SetFormatWMA, not by an input already open.
  wmaEnabled_ = enabled != 0;
  return kOk;
}

Status AudioFile2::OpenFile(const char* path, std::int32_t format, std::int32_t mode) {
  return traced("AudioFile2.OpenFile", [&](std::string& reason) {
    // The old input is dropped before any check runs, so a refused or failed open leaves no input
    // rather than the previous one.
    reader_.reset();
    if (path == nullptr) return kPointer;
    // Only the default format and the reading mode are accepted; the reader picks the format from
    // the file's name and content.
    if (format != DEFAULT || mode != READ) return kInvalidArgument;
    // On failure, openAudioFileReader writes its reason into the traced reason string.
    reader_ = openAudioFileReader(path, wmaEnabled_, &reason);
    return reader_ ? kOk : kFail;
  });
}

Status AudioFile2::get_Duration(std::int64_t* milliseconds) {
  // The readercalls helpers get the reader as a raw pointer, which is null when no input is open.
  return readercalls::duration("AudioFile2.get_Duration", reader_.get(), milliseconds);
}

Status AudioFile2::get_Frequency(std::int32_t* hertz) {
  return readercalls::frequency("AudioFile2.get_Frequency", reader_.get(), hertz);
}

Status AudioFile2::get_nChannels(std::int32_t* channels) {
  return readercalls::channels("AudioFile2.get_nChannels", reader_.get(), channels);
}

Status AudioFile2::get_ArrayFrequency(std::int32_t* hertz) {
  constexpr std::string_view call = "AudioFile2.get_ArrayFrequency";
  // Read blocks always come at the input's own rate; without an input, the rate set for writing.
  if (reader_ || !array_) return readercalls::frequency(call, reader_.get(), hertz);
  // Reached only when no input is open and an array format is set. For example, after
  // SetFormatArray(22050, 1) this gives 22050.
  return tracedStatus(call, giveValue(array_->sampleRate, hertz));
}

Status AudioFile2::SeekFile(std::int64_t frame, std::int32_t origin) {
  constexpr std::string_view call = "AudioFile2.SeekFile";
  // Only seeks from the beginning are offered, so frame is an absolute position. The reader
  // refuses a negative frame, and a frame past the end leaves nothing to read.
  if (origin != BEGIN_POS) return tracedStatus(call, kInvalidArgument);
  return readercalls::seek(call, reader_.get(), frame);
}

Status AudioFile2::ReadFile(std::int64_t frames, SampleBlock* block) {
  return readercalls::read("AudioFile2.ReadFile", reader_.get(), frames, block);
}

Status AudioFile2::IsFormatMpegAvailable(std::int32_t hertz, std::int32_t kbitPerSecond,
                                         std::int32_t channels, std::int32_t* available) {
  return traced("AudioFile2.IsFormatMpegAvailable", [&](std::string&) {
    return giveValue(availability(isMpegFormatAvailable(hertz, kbitPerSecond, channels)),
                     available);
  });
}

Status AudioFile2::IsFormatOggVorbisAvailable(std::int32_t hertz, std::int32_t channels,
                                              std::int32_t kbitPerSecond,
                                              std::int32_t minKbitPerSecond,
                                              std::int32_t maxKbitPerSecond,
                                              std::int32_t* available) {
  // Only the nominal-rate setup is offered; a minimum or maximum is never available.
  return traced("AudioFile2.IsFormatOggVorbisAvailable", [&](std::string&) {
    // For example, minimum 0 and maximum 0 go on to ask isOggVorbisFormatAvailable, while a
    // minimum of 96 answers not available without asking it.
    const bool nominalOnly = minKbitPerSecond == 0 && maxKbitPerSecond == 0;
    return giveValue(
        availability(nominalOnly && isOggVorbisFormatAvailable(hertz, channels, kbitPerSecond)),
        available);
  });
}

// A refused format leaves none chosen, so a later CreateFile fails instead of writing the
// previous format under the new name.
Status AudioFile2::chooseFormat(const OutputFormat& format, std::string& reason) {
  // isOutputFormatValid judges the whole setup at once. A refused setup is replaced by a default
  // OutputFormat, whose kind is None.
  format_ = isOutputFormatValid(format) ? format : OutputFormat{};
  if (format_.kind == OutputKind::None) return failWith(reason, "the format is not available");
  return kOk;
}

Status AudioFile2::SetFormatPCM(std::int32_t hertz, std::int32_t channels,
                                std::int32_t bitsPerSample) {
  return traced("AudioFile2.SetFormatPCM", [&](std::string& reason) {
    return chooseFormat({.kind = OutputKind::Pcm,
                         .sampleRate = hertz,
                         .channels = channels,
                         .bitsPerSample = bitsPerSample},
                        reason);
  });
}

Status AudioFile2::SetFormatMP3(std::int32_t hertz, std::int32_t kbitPerSecond,
                                std::int32_t channels) {
  return traced("AudioFile2.SetFormatMP3", [&](std::string& reason) {
    return chooseFormat({.kind = OutputKind::Mp3Cbr,
                         .sampleRate = hertz,
                         .channels = channels,
                         .kbps = kbitPerSecond},
                        reason);
  });
}

Status AudioFile2::SetFormatMP3Ex(IAudioFile2LameEnc* settings) {
  return traced("AudioFile2.SetFormatMP3Ex", [&](std::string& reason) {
    // Cleared first so that every early return, a null settings object included, leaves no format
    // chosen.
    format_ = {};
    if (settings == nullptr) return kPointer;
    std::int32_t method = 0, hertz = 0, channels = 0, kbitPerSecond = 0, vbrKbitPerSecond = 0;
    // The getters run in order and the first failure stops the rest, so no partial set of values
    // is judged.
    if (settings->get_VbrCodingMethod(&method) != kOk || settings->get_Frequency(&hertz) != kOk ||
        settings->get_Channels(&channels) != kOk || settings->get_Bitrate(&kbitPerSecond) != kOk ||
        settings->get_VbrBitrate(&vbrKbitPerSecond) != kOk) {
      return failWith(reason, "the encoder settings cannot be read");
    }
    // Any other coding method is refused before the values are judged, and format_ stays cleared.
    if (method != VBR_DEFAULT) return failWith(reason, "only the default VBR method is offered");
    return chooseFormat({.kind = OutputKind::Mp3Vbr,
                         .sampleRate = hertz,
                         .channels = channels,
                         .kbps = kbitPerSecond,
                         .vbrMaxKbps = vbrKbitPerSecond},
                        reason);
  });
}

Status AudioFile2::SetFormatOggVorbis(std::int32_t hertz, std::int32_t channels,
                                      std::int32_t kbitPerSecond, std::int32_t minKbitPerSecond,
                                      std::int32_t maxKbitPerSecond, std::int32_t managed) {
  return traced("AudioFile2.SetFormatOggVorbis", [&](std::string& reason) {
    // The managed nominal-rate setup is the only one offered, as IsFormatOggVorbisAvailable says.
    if (minKbitPerSecond != 0 || maxKbitPerSecond != 0 || managed == 0) {
      // Cleared here too, because this refusal does not pass through chooseFormat.
      format_ = {};
      return failWith(reason, "only the managed nominal-rate setup is offered");
    }
    return chooseFormat(
        {.kind = OutputKind::Ogg, .sampleRate = hertz, .channels = channels, .kbps = kbitPerSecond},
        reason);
  });
}

Status AudioFile2::SetFormatWMA(std::int32_t profile) {
  return traced("AudioFile2.SetFormatWMA", [&](std::string& reason) {
    // Cleared before the checks, so a refusal because WMA is off or its library is missing leaves
    // no format chosen.
    format_ = {};
    if (!wmaEnabled_) return failWith(reason, "WMA is not enabled");
    if (!wmaLibrary()) return failWith(reason, "the WMA library is not loaded");
    // wma_ is loaded at this point, since wmaLibrary just returned it non-null. wmaOutputFormat
    // turns the profile into a setup with that library, and chooseFormat still judges the result.
    return chooseFormat(wmaOutputFormat(*wma_, profile), reason);
  });
}

const std::shared_ptr<const WmaLibrary>& AudioFile2::wmaLibrary() {
  // The library is loaded once and kept. A failed load leaves wma_ null, so the next call tries
  // again.
  if (!wma_) wma_ = WmaLibrary::loadBesideThisModule();
  return wma_;
}

Status AudioFile2::SetFormatArray(std::int32_t hertz, std::int32_t channels) {
  return traced("AudioFile2.SetFormatArray", [&](std::string& reason) {
    // Zero or negative values are refused, and the previous array format stays.
    if (hertz <= 0 || channels <= 0) return kInvalidArgument;
    const ArrayFormat array{.sampleRate = hertz, .channels = channels};
    // An output being written keeps the array format it was created with.
    if (writer_ && (array.sampleRate != array_->sampleRate || array.channels != array_->channels)) {
      // Setting the same rate and channel count again while writing is accepted; only a change is
      // refused. array_ is always set while writer_ is, because CreateFile requires it.
      return failWith(reason, "an output being written keeps its array format");
    }
    // With no output open, the new format replaces the old one; an open input is unaffected, since
    // its blocks use its own rate.
    array_ = array;
    return kOk;
  });
}

Status AudioFile2::get_FormatString(char* text, std::int32_t capacity, std::int32_t* length) {
  return traced("AudioFile2.get_FormatString", [&](std::string& reason) {
    // Fails while no format is chosen, which includes the state after any refused SetFormat call.
    if (format_.kind == OutputKind::None) return failWith(reason, "no output format is chosen");
    return copyText(formatString(format_), text, capacity, length);
  });
}

Status AudioFile2::CreateFile(const char* path, std::int32_t format) {
  return traced("AudioFile2.CreateFile", [&](std::string& reason) {
    // Any output still open is dropped first, without being closed, so a failed create leaves no
    // output.
    writer_.reset();
    if (path == nullptr) return kPointer;
    // The checks run in this order: null path, format flag, chosen format, array format, then
    // whether the path is open as an input.
    if (format != DEFAULT) return kInvalidArgument;
    if (format_.kind == OutputKind::None) return failWith(reason, "no output format is chosen");
    if (!array_) return failWith(reason, "no array format is set");
    // Writing over a file that is being read would destroy the input.
    if (isOpenInThisProcess(path)) return failWith(reason, "the file is open as an input");
    // Only a WMA output is given the library.
    std::shared_ptr<const WmaLibrary> wma =
        format_.kind == OutputKind::Wma ? wmaLibrary() : nullptr;
    WriteFailure failure;
    writer_ = createWriter(path, format_, *array_, std::move(wma), &failure);
    if (writer_) return kOk;
    // The reason names the system's error already.
    reason = failure.reason;
    // The status comes from the system error the writer recorded, while the reason comes from the
    // writer's own message.
    return winport::com::statusFromErrno(failure.systemError);
  });
}

Status AudioFile2::WriteFile(const SampleBlock* block) {
  return traced("AudioFile2.WriteFile", [&](std::string& reason) {
    if (block == nullptr) return kPointer;
    // Writing needs a successful CreateFile; after CloseFile or a failed create there is no
    // output.
    if (!writer_) return failWith(reason, "no output is open");
    // Each block must match the array format fixed at CreateFile. For example, with a 44100 Hz
    // stereo array, a block at 48000 Hz or with one channel is refused.
    if (block->frames < 0 || block->rate != array_->sampleRate ||
        block->channels != array_->channels) {
      return kInvalidArgument;
    }
    // An empty block succeeds before samples is looked at, so samples may be null when frames is
    // 0.
    if (block->frames == 0) return kOk;
    if (block->samples == nullptr) return kPointer;
    // write takes a count of frames, not samples. On failure the system error is reported and the
    // output stays open.
    if (!writer_->write(block->samples, block->frames))
      return failWithSystemError(reason, "the output cannot be written", writer_->systemError());
    return kOk;
  });
}

Status AudioFile2::CloseFile() {
  return traced("AudioFile2.CloseFile", [&](std::string& reason) {
    // The input is dropped whatever happens to the output.
    reader_.reset();
    if (!writer_) return kOk;
    const bool finished = writer_->close();
    // Read before the writer is destroyed, because the error is stored in the writer.
    const int systemError = writer_->systemError();
    // The writer is dropped even when closing failed, so a failed close also leaves no output
    // open.
    writer_.reset();
    if (finished) return kOk;
    return failWithSystemError(reason, "the output cannot be finished", systemError);
  });
}

}  // namespace engine
