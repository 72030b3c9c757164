#include "engine/file/AudioFile2.h"

#include "engine/Boundary.h"
#include "engine/file/OpenInProcess.h"
#include "engine/read/ReaderCalls.h"

namespace engine {
namespace {

using winport::com::kFail;
using winport::com::kInvalidArgument;
using winport::com::kOk;
using winport::com::kPointer;

std::int32_t availability(bool available) { return available ? kAvailable : kNotAvailable; }

}  // namespace

AudioFile2::AudioFile2() = default;
// An output never closed is abandoned here: the writer removes it.
AudioFile2::~AudioFile2() = default;

Status AudioFile2::get_WmaFormatEnabled(std::int32_t* enabled) {
  return giveValue(wmaEnabled_ ? -1 : 0, enabled);
}

Status AudioFile2::put_WmaFormatEnabled(std::int32_t enabled) {
  wmaEnabled_ = enabled != 0;
  return kOk;
}

Status AudioFile2::OpenFile(const char* path, std::int32_t format, std::int32_t mode) {
  return guarded([&] {
    reader_.reset();
    if (path == nullptr) return kPointer;
    if (format != DEFAULT || mode != READ) return kInvalidArgument;
    reader_ = openAudioFileReader(path, wmaEnabled_);
    return reader_ ? kOk : kFail;
  });
}

Status AudioFile2::get_Duration(std::int64_t* milliseconds) {
  return readercalls::duration(reader_.get(), milliseconds);
}

Status AudioFile2::get_Frequency(std::int32_t* hertz) {
  return readercalls::frequency(reader_.get(), hertz);
}

Status AudioFile2::get_nChannels(std::int32_t* channels) {
  return readercalls::channels(reader_.get(), channels);
}

Status AudioFile2::get_ArrayFrequency(std::int32_t* hertz) {
  // Read blocks always come at the input's own rate; without an input, the rate set for writing.
  if (reader_ || !array_) return readercalls::frequency(reader_.get(), hertz);
  return giveValue(array_->sampleRate, hertz);
}

Status AudioFile2::SeekFile(std::int64_t frame, std::int32_t origin) {
  if (origin != BEGIN_POS) return kInvalidArgument;
  return readercalls::seek(reader_.get(), frame);
}

Status AudioFile2::ReadFile(std::int64_t frames, SampleBlock* block) {
  return readercalls::read(reader_.get(), frames, block);
}

Status AudioFile2::IsFormatMpegAvailable(std::int32_t hertz, std::int32_t kbitPerSecond,
                                         std::int32_t channels, std::int32_t* available) {
  return guarded([&] {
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
  return guarded([&] {
    const bool nominalOnly = minKbitPerSecond == 0 && maxKbitPerSecond == 0;
    return giveValue(
        availability(nominalOnly && isOggVorbisFormatAvailable(hertz, channels, kbitPerSecond)),
        available);
  });
}

// A refused format leaves none chosen, so a later CreateFile fails instead of writing the
// previous format under the new name.
Status AudioFile2::chooseFormat(const OutputFormat& format) {
  format_ = isOutputFormatValid(format) ? format : OutputFormat{};
  return format_.kind == OutputKind::None ? kFail : kOk;
}

Status AudioFile2::SetFormatPCM(std::int32_t hertz, std::int32_t channels,
                                std::int32_t bitsPerSample) {
  return guarded([&] {
    return chooseFormat({.kind = OutputKind::Pcm,
                         .sampleRate = hertz,
                         .channels = channels,
                         .bitsPerSample = bitsPerSample});
  });
}

Status AudioFile2::SetFormatMP3(std::int32_t hertz, std::int32_t kbitPerSecond,
                                std::int32_t channels) {
  return guarded([&] {
    return chooseFormat({.kind = OutputKind::Mp3Cbr,
                         .sampleRate = hertz,
                         .channels = channels,
                         .kbps = kbitPerSecond});
  });
}

Status AudioFile2::SetFormatMP3Ex(IAudioFile2LameEnc* settings) {
  return guarded([&] {
    format_ = {};
    if (settings == nullptr) return kPointer;
    std::int32_t method = 0, hertz = 0, channels = 0, kbitPerSecond = 0, vbrKbitPerSecond = 0;
    if (settings->get_VbrCodingMethod(&method) != kOk || settings->get_Frequency(&hertz) != kOk ||
        settings->get_Channels(&channels) != kOk || settings->get_Bitrate(&kbitPerSecond) != kOk ||
        settings->get_VbrBitrate(&vbrKbitPerSecond) != kOk || method != VBR_DEFAULT) {
      return kFail;
    }
    return chooseFormat({.kind = OutputKind::Mp3Vbr,
                         .sampleRate = hertz,
                         .channels = channels,
                         .kbps = kbitPerSecond,
                         .vbrMaxKbps = vbrKbitPerSecond});
  });
}

Status AudioFile2::SetFormatOggVorbis(std::int32_t hertz, std::int32_t channels,
                                      std::int32_t kbitPerSecond, std::int32_t minKbitPerSecond,
                                      std::int32_t maxKbitPerSecond, std::int32_t managed) {
  return guarded([&] {
    // The managed nominal-rate setup is the only one offered, as IsFormatOggVorbisAvailable says.
    if (minKbitPerSecond != 0 || maxKbitPerSecond != 0 || managed == 0) {
      format_ = {};
      return kFail;
    }
    return chooseFormat({.kind = OutputKind::Ogg,
                         .sampleRate = hertz,
                         .channels = channels,
                         .kbps = kbitPerSecond});
  });
}

Status AudioFile2::SetFormatWMA(std::int32_t profile) {
  return guarded([&] {
    format_ = {};
    if (!wmaEnabled_ || !wmaLibrary()) return kFail;
    return chooseFormat(wmaOutputFormat(*wma_, profile));
  });
}

const std::shared_ptr<const WmaLibrary>& AudioFile2::wmaLibrary() {
  if (!wma_) wma_ = WmaLibrary::loadBesideThisModule();
  return wma_;
}

Status AudioFile2::SetFormatArray(std::int32_t hertz, std::int32_t channels) {
  return guarded([&] {
    if (hertz <= 0 || channels <= 0) return kInvalidArgument;
    const ArrayFormat array{.sampleRate = hertz, .channels = channels};
    // An output being written keeps the array format it was created with.
    if (writer_ && (array.sampleRate != array_->sampleRate || array.channels != array_->channels)) {
      return kFail;
    }
    array_ = array;
    return kOk;
  });
}

Status AudioFile2::get_FormatString(char* text, std::int32_t capacity, std::int32_t* length) {
  return guarded([&] {
    if (format_.kind == OutputKind::None) return kFail;
    return copyText(formatString(format_), text, capacity, length);
  });
}

Status AudioFile2::CreateFile(const char* path, std::int32_t format) {
  return guarded([&] {
    writer_.reset();
    if (path == nullptr) return kPointer;
    if (format != DEFAULT) return kInvalidArgument;
    if (format_.kind == OutputKind::None || !array_) return kFail;
    // Writing over a file that is being read would destroy the input.
    if (isOpenInThisProcess(path)) return kFail;
    std::shared_ptr<const WmaLibrary> wma =
        format_.kind == OutputKind::Wma ? wmaLibrary() : nullptr;
    writer_ = createWriter(path, format_, *array_, std::move(wma));
    return writer_ ? kOk : kFail;
  });
}

Status AudioFile2::WriteFile(const SampleBlock* block) {
  return guarded([&] {
    if (block == nullptr) return kPointer;
    if (!writer_) return kFail;
    if (block->frames < 0 || block->rate != array_->sampleRate ||
        block->channels != array_->channels) {
      return kInvalidArgument;
    }
    if (block->frames == 0) return kOk;
    if (block->samples == nullptr) return kPointer;
    return writer_->write(block->samples, block->frames) ? kOk : kFail;
  });
}

Status AudioFile2::CloseFile() {
  return guarded([&] {
    reader_.reset();
    if (!writer_) return kOk;
    const bool finished = writer_->close();
    writer_.reset();
    return finished ? kOk : kFail;
  });
}

}  // namespace engine
