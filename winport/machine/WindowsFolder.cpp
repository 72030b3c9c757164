#include "winport/machine/WindowsFolder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>
#include <vector>

namespace winport::machine {
namespace {

std::filesystem::path environmentPath(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? std::filesystem::path(value) : std::filesystem::path();
}

bool isFileSystemRoot(const std::filesystem::path& folder) {
  return folder.lexically_normal().relative_path().empty();
}

std::filesystem::path homeFolder() {
  if (auto home = environmentPath("HOME"); !home.empty()) return home;
  std::vector<char> buffer(16384);
  passwd entry{};
  passwd* found = nullptr;
  if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr &&
      found->pw_dir != nullptr) {
    return found->pw_dir;
  }
  return {};
}

std::filesystem::path dataHome() {
  // Only an absolute XDG_DATA_HOME counts; a relative one is invalid by that convention.
  if (auto data = environmentPath("XDG_DATA_HOME"); data.is_absolute()) return data;
  return homeFolder() / ".local" / "share";
}

std::filesystem::path createdWhenNeeded(std::filesystem::path folder) {
  std::error_code ignored;  // a caller that cannot use the folder finds out when it opens a file
  std::filesystem::create_directories(folder, ignored);
  return folder;
}

}  // namespace

std::filesystem::path windowsFolder() {
  if (auto windir = environmentPath("windir"); !windir.empty()) {
    std::error_code error;
    windir = std::filesystem::absolute(windir, error).lexically_normal();
    if (!windir.has_filename()) windir = windir.parent_path();  // "W/" is W
    // A Windows folder at "/" would put the registry and libraries all over the root.
    if (!isFileSystemRoot(windir)) return windir;
  }
  return dataHome() / "brenlow" / "WINDOWS";
}

std::filesystem::path systemFolder() { return createdWhenNeeded(windowsFolder() / "system32"); }

std::filesystem::path compressionLibraryFolder() {
  return createdWhenNeeded(windowsFolder() / "System");
}

std::filesystem::path registryFolder() { return windowsFolder() / "registry"; }

}  // namespace winport::machine
