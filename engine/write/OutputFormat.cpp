/*
 * Decides whether an OutputFormat can be written, builds the format of a WMA profile from the
 * library's table, and phrases any format as a short description. isOutputFormatValid() defers to
 * the MPEG and Vorbis availability checks for those kinds and checks PCM and WMA fields itself,
 * while formatString() ends every kind with the same rate-and-channels text.
 */
#include <string>

#include "engine/write/AudioWriter.h"
#include "engine/write/WmaLibrary.h"

namespace engine {

namespace {

// PCM is not bound to a codec's table; the range keeps sizes and the resampler sensible.
constexpr int kLowestPcmRate = 1000;
constexpr int kHighestPcmRate = 384000;

bool isMonoOrStereo(int channels) { return channels == 1 || channels == 2; }

// Whole kilohertz by integer division: 44100 gives 44 and 22050 gives 22; any count other than 1
// reads as stereo.
std::string rateAndChannels(const OutputFormat& format) {
  return std::to_string(format.sampleRate / 1000) + " kHz, " +
         (format.channels == 1 ? "mono" : "stereo");
}

}  // namespace

bool isOutputFormatValid(const OutputFormat& format) {
  switch (format.kind) {
    case OutputKind::None:
      return false;
    case OutputKind::Pcm:
      return isMonoOrStereo(format.channels) && format.sampleRate >= kLowestPcmRate &&
             format.sampleRate <= kHighestPcmRate &&
             (format.bitsPerSample == 8 || format.bitsPerSample == 16);
    case OutputKind::Mp3Cbr:
      return isMpegFormatAvailable(format.sampleRate, format.kbps, format.channels);
    case OutputKind::Mp3Vbr:
      // A VBR format is checked with its highest bit rate standing in for kbps; format.kbps is not
      // looked at.
      return isMpegFormatAvailable(format.sampleRate, format.vbrMaxKbps, format.channels);
    case OutputKind::Ogg:
      return isOggVorbisFormatAvailable(format.sampleRate, format.channels, format.kbps);
    case OutputKind::Wma:
      // Only checks that the fields are filled, not that they match one of the library's profiles;
      // wmaOutputFormat() is what fills them.
      return format.wmaProfile >= 1 && isMonoOrStereo(format.channels) && format.sampleRate > 0 &&
             format.kbps > 0;
  }
  return false;
}

OutputFormat wmaOutputFormat(const WmaLibrary& library, int profile) {
  const std::optional<WmaProfile> found = library.profile(profile);
  // A number the library does not know yields a default OutputFormat, whose kind is None.
  if (!found) return {};
  OutputFormat format;
  format.kind = OutputKind::Wma;
  format.sampleRate = found->sampleRate;
  format.channels = found->channels;
  format.kbps = found->kbps;
  format.wmaProfile = profile;
  return format;
}

std::string formatString(const OutputFormat& format) {
  switch (format.kind) {
    case OutputKind::None:
      return {};
    case OutputKind::Pcm:
      return "PCM " + std::to_string(format.bitsPerSample) + " bit, " + rateAndChannels(format);
    case OutputKind::Mp3Cbr:
      return "MP3 " + std::to_string(format.kbps) + " kbps, " + rateAndChannels(format);
    case OutputKind::Mp3Vbr:
      return "MP3 VBR up to " + std::to_string(format.vbrMaxKbps) + " kbps, " +
             rateAndChannels(format);
    case OutputKind::Ogg:
      return "OGG Vorbis " + std::to_string(format.kbps) + " kbps, " + rateAndChannels(format);
    case OutputKind::Wma:
      return "WMA " + std::to_string(format.kbps) + " kbps, " + rateAndChannels(format);
  }
  // Reached only for a value outside the enumerators.
  return {};
}

}  // namespace engine
