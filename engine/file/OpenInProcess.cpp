#include "engine/file/OpenInProcess.h"

#include <sys/stat.h>

#include <system_error>

namespace engine {

bool isOpenInThisProcess(const std::filesystem::path& path) {
  struct stat target {};
  if (::stat(path.c_str(), &target) != 0) return false;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", error)) {
    // Each entry links to what the descriptor has open; stat follows it to that file.
    struct stat open {};
    if (::stat(entry.path().c_str(), &open) == 0 && open.st_dev == target.st_dev &&
        open.st_ino == target.st_ino) {
      return true;
    }
  }
  return false;
}

}  // namespace engine
