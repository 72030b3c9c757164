#include "engine/wma/WmaProfiles.h"

#include <array>

namespace engine::wma {

namespace {

// Ordered by bit rate, then rate, then mono before stereo. Number 41, 128 kbit/s at 44100 Hz in
// stereo, is the usual choice; 47 is the best the encoder offers.
constexpr std::array<EngineWmaProfile, 47> kProfiles = {{
    {8000, 1, 24},   {11025, 1, 24},  {16000, 1, 24},  {8000, 2, 24},    // 1-4
    {11025, 1, 32},  {16000, 1, 32},  {22050, 1, 32},  {11025, 2, 32},   // 5-8
    {16000, 2, 32},  {16000, 1, 40},  {22050, 1, 40},  {16000, 2, 40},   // 9-12
    {22050, 2, 40},  {22050, 1, 48},  {32000, 1, 48},  {44100, 1, 48},   // 13-16
    {22050, 2, 48},  {32000, 2, 48},  {44100, 2, 48},  {32000, 1, 64},   // 17-20
    {44100, 1, 64},  {48000, 1, 64},  {22050, 2, 64},  {32000, 2, 64},   // 21-24
    {44100, 2, 64},  {48000, 2, 64},  {44100, 1, 80},  {48000, 1, 80},   // 25-28
    {32000, 2, 80},  {44100, 2, 80},  {48000, 2, 80},  {44100, 1, 96},   // 29-32
    {48000, 1, 96},  {32000, 2, 96},  {44100, 2, 96},  {48000, 2, 96},   // 33-36
    {44100, 2, 112}, {48000, 2, 112}, {32000, 2, 128}, {44100, 1, 128},  // 37-40
    {44100, 2, 128}, {48000, 2, 128}, {44100, 2, 160}, {48000, 2, 160},  // 41-44
    {44100, 2, 192}, {44100, 2, 256}, {48000, 2, 320},                   // 45-47
}};

}  // namespace

int profileCount() { return static_cast<int>(kProfiles.size()); }

std::optional<EngineWmaProfile> profile(int number) {
  if (number < 1 || number > profileCount()) return std::nullopt;
  return kProfiles[static_cast<std::size_t>(number - 1)];
}

}  // namespace engine::wma
