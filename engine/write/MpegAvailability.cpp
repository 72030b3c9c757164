#include <algorithm>
#include <array>

#include "engine/write/AudioWriter.h"

namespace engine {

namespace {

// The bit-rate tables of MPEG audio layer III: MPEG-1 for 32/44.1/48 kHz, MPEG-2 for
// 16/22.05/24 kHz and MPEG-2.5 for 8/11.025/12 kHz, which shares MPEG-2's table below 64 kbit/s.
constexpr std::array kMpeg1Rates = {32000, 44100, 48000};
constexpr std::array kMpeg2Rates = {16000, 22050, 24000};
constexpr std::array kMpeg25Rates = {8000, 11025, 12000};
constexpr std::array kMpeg1Kbps = {32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320};
constexpr std::array kMpeg2Kbps = {8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160};
constexpr std::array kMpeg25Kbps = {8, 16, 24, 32, 40, 48, 56, 64};

template <class Table>
bool holds(const Table& table, int value) {
  return std::find(table.begin(), table.end(), value) != table.end();
}

}  // namespace

bool isMpegFormatAvailable(int sampleRate, int kbps, int channels) {
  if (channels != 1 && channels != 2) return false;
  if (holds(kMpeg1Rates, sampleRate)) return holds(kMpeg1Kbps, kbps);
  if (holds(kMpeg2Rates, sampleRate)) return holds(kMpeg2Kbps, kbps);
  if (holds(kMpeg25Rates, sampleRate)) return holds(kMpeg25Kbps, kbps);
  return false;
}

}  // namespace engine
