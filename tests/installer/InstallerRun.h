#pragma once
// Runs copies of the installer in a private machine: a temporary folder holding the Windows folder
// (windir), the program's own folder, the message-box log and the registration journal.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "TestArchive.h"
#include "tests/support/TemporaryFolder.h"

namespace installer::test {

struct RunResult {
  int exitCode = -1;                      // -1: ended by a signal
  std::vector<std::string> messageBoxes;  // "title<TAB>text<TAB>style", one per box
  std::vector<std::string> journal;       // "<entry point> <library path>", one per call
  std::string standardError;
};

struct RunOptions {
  bool messageBoxLog = true;  // false: boxes are left to the program on the off-screen platform
  // Set: the program is killed (SIGKILL) this long after its start unless it ended before.
  std::optional<std::chrono::milliseconds> killAfter = std::nullopt;
  // The largest file the program may write (RLIMIT_FSIZE), as a full disk would stop it: a write
  // past it fails with EFBIG instead of raising SIGXFSZ. Works whoever runs the test, root too.
  std::optional<std::uint64_t> fileSizeLimit = std::nullopt;
  // QT_LOGGING_RULES for the program; by default none, whatever this process has.
  std::string loggingRules = {};
};

class InstallerRun : public ::testing::Test {
 protected:
  InstallerRun();

  // The built installer image with the test archive appended, as programFolder()/name.
  std::filesystem::path installerWith(const TestArchive& archive,
                                      const std::string& name = "archive");
  // A copy of the build's deliverable (the installer with the shipped libraries).
  std::filesystem::path deliverable();
  // Runs the program with this machine's environment and waits for it to end. A program still
  // running after a generous limit is killed and the test fails, so a hang never outlives it;
  // options.killAfter kills it earlier, on purpose.
  RunResult run(const std::filesystem::path& program, RunOptions options = {});

  const tests::support::TemporaryFolder root_;  // everything of this test, removed afterwards
  const std::filesystem::path windowsFolder_ = root_ / "W";
  const std::filesystem::path systemFolder_ = windowsFolder_ / "system32";
  const std::filesystem::path libraryFile_ = windowsFolder_ / "System" / "zcodec.dll";
  const std::filesystem::path programFolder_ = root_ / "program";
};

std::string readFile(const std::filesystem::path& path);
void writeFile(const std::filesystem::path& path, const std::string& bytes);

// Every "\t"-separated message box line as the seam writes it.
std::string messageBoxLine(const std::string& title, const std::string& text, int style);

}  // namespace installer::test
