#pragma once
// The operating-system version as the controls query it. This system presents itself as
// Windows XP: the NT platform (2), version 5.1, build 2600.

#include <cstdint>
#include <string>

namespace winport::theme {

struct OsVersion {
  std::uint32_t platformId = 2;
  std::uint32_t major = 5;
  std::uint32_t minor = 1;
  std::uint32_t build = 2600;
  std::string servicePack;
};

OsVersion osVersion();

}  // namespace winport::theme
