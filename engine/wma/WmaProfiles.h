#pragma once
// The WMA profiles: numbered from 1, ordered from low to high quality, each a sampling rate,
// channel count and bit rate that the wmav2 encoder accepts.

#include <optional>

#include "engine/wma/WmaApi.h"

namespace engine::wma {

int profileCount();
std::optional<EngineWmaProfile> profile(int number);

}  // namespace engine::wma
