#pragma once
// Gives a test one of the machine's logging seams switched on for the length of a scope: the
// variable (WINPORT_MSGBOX_LOG, WINPORT_SHELL_LOG, WINPORT_REG_JOURNAL) names a file in a folder
// of the test's own, and the lines written to it can be read back at any time. The variable's
// earlier value comes back afterwards.

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/ScopedEnvironment.h"
#include "tests/support/TemporaryFolder.h"

namespace tests::support {

class SeamLog {
 public:
  explicit SeamLog(const std::string& variable)
      : path_(folder_ / "seam.log"), variable_(variable, path_.string()) {}

  const std::filesystem::path& path() const { return path_; }
  // The lines logged so far, without their line ends; none when nothing was logged.
  std::vector<std::string> lines() const;

 private:
  TemporaryFolder folder_;
  std::filesystem::path path_;
  ScopedEnvironment variable_;
};

}  // namespace tests::support
