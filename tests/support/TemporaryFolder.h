#pragma once
// Gives a test a fresh folder of its own, removed with everything in it when the test ends, and a
// fresh Windows folder: such a folder set as $windir for the same time (the old value comes back).

#include <filesystem>
#include <string>

#include "tests/support/ScopedEnvironment.h"

namespace tests::support {

class TemporaryFolder {
 public:
  // Throws std::runtime_error when no folder can be made under the system's temporary folder.
  TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  ~TemporaryFolder();

  const std::filesystem::path& path() const { return path_; }
  operator const std::filesystem::path&() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

class TemporaryWindowsFolder {
 public:
  TemporaryWindowsFolder() : windir_("windir", folder_.path().string()) {}
  const std::filesystem::path& path() const { return folder_.path(); }
  operator const std::filesystem::path&() const { return folder_.path(); }
  std::filesystem::path operator/(const std::string& name) const { return folder_ / name; }

 private:
  TemporaryFolder folder_;
  ScopedEnvironment windir_;
};

}  // namespace tests::support
