// The deliverable killed at points throughout its run: the Windows folder holds only complete
// files, each as a full installation has it, under its name or, killed while replacing it, under
// its hidden name; the next run then leaves exactly what a run on a clean machine leaves.

#include <chrono>
#include <functional>
#include <map>

#include "InstallerRun.h"
#include "tests/support/FileContents.h"

namespace installer::test {
namespace {

namespace fs = std::filesystem;

class KilledInstall : public InstallerRun {
 protected:
  // Every entry under the Windows folder: a file's size and a digest of its bytes, "folder" for
  // a folder (a short text, so a difference prints readably).
  std::map<std::string, std::string> windowsFolderContents() const {
    std::map<std::string, std::string> contents;
    for (const auto& entry : fs::recursive_directory_iterator(windowsFolder_)) {
      const auto name = fs::relative(entry.path(), windowsFolder_).string();
      if (entry.is_directory() && !entry.is_symlink()) {
        contents[name] = "folder";
        continue;
      }
      const std::string bytes = readFile(entry.path());
      contents[name] = std::to_string(bytes.size()) + " bytes, digest " +
                       std::to_string(std::hash<std::string>{}(bytes));
    }
    return contents;
  }

  void startOnACleanMachine() {
    fs::remove_all(windowsFolder_);
    fs::create_directories(systemFolder_);
  }
};

// One kill falls among the extractions, one among the registrations. They follow each other on the
// same machine, so the second run meets the files of the first and replaces them.
TEST_F(KilledInstall, LeavesOnlyCompleteFilesAndTheNextRunInstallsAsOnACleanMachine) {
  using std::chrono::milliseconds;
  const fs::path program = deliverable();
  const auto start = std::chrono::steady_clock::now();
  ASSERT_EQ(run(program).exitCode, 0);
  const auto fullRun = std::chrono::steady_clock::now() - start;
  const auto installed = windowsFolderContents();

  startOnACleanMachine();
  for (const double fraction : {0.3, 0.75}) {
    const auto killAfter = std::chrono::duration_cast<milliseconds>(fullRun * fraction);
    run(program, {.killAfter = killAfter});
    for (const auto& [name, contents] : windowsFolderContents()) {
      if (contents == "folder") continue;
      // Killed between naming a complete file and renaming it over the first run's, the run
      // leaves it under its hidden name.
      const fs::path path(name);
      const std::string pieceFor = tests::support::pieceFor(path.filename().string());
      const auto expected =
          installed.find(pieceFor.empty() ? name : (path.parent_path() / pieceFor).string());
      if (expected == installed.end()) {
        ADD_FAILURE() << name << " left behind by a run killed after " << killAfter.count()
                      << " ms";
      } else {
        EXPECT_EQ(contents, expected->second)
            << name << " after a run killed after " << killAfter.count() << " ms";
      }
    }
  }
  EXPECT_EQ(run(program).exitCode, 0);
  EXPECT_EQ(windowsFolderContents(), installed);
}

}  // namespace
}  // namespace installer::test
