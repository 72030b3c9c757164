// The folder scan on real trees: order, letter case, links, and files or folders that fail.

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cutter/job/FolderScan.h"
#include "tests/support/TemporaryFolder.h"

namespace cutter {
namespace {

namespace fs = std::filesystem;

class FolderScanTest : public ::testing::Test {
 protected:
  void touch(const fs::path& relative) {
    fs::create_directories((root() / relative).parent_path());
    std::ofstream{root() / relative};
  }
  const fs::path& root() const { return folder_.path(); }

  // The files the scan gives for each pattern in turn, relative to the root.
  std::vector<std::string> scan(const std::vector<std::string>& patterns, const fs::path& start) {
    std::vector<std::string> found;
    for (const std::string& pattern : patterns)
      FindFiles(start, pattern, [&](const fs::path& file) {
        found.push_back(file.lexically_relative(root()).string());
      });
    return found;
  }

 private:
  tests::support::TemporaryFolder folder_;
};

TEST_F(FolderScanTest, OwnFilesFirstThenSubfoldersEachInCaselessNameOrder) {
  for (const char* file :
       {"b.RM", "C.rm", ".hidden.rm", "a.ra", "notes.txt", "song.rmvb", "sub/x.rm", "sub/y.Ra",
        "sub/deeper/z.rm", "Another/w.RA", "Another/v.rm", "caf\xe9.rm", "_intro.rm"})
    touch(file);
  fs::create_directory(root() / "empty.rm");  // a folder is never a file, whatever its name

  EXPECT_EQ(scan({"*.rm", "*.ra"}, root()),
            (std::vector<std::string>{".hidden.rm", "b.RM", "C.rm", "caf\xe9.rm", "_intro.rm",
                                      "Another/v.rm", "sub/x.rm", "sub/deeper/z.rm", "a.ra",
                                      "Another/w.RA", "sub/y.Ra"}));
  // A folder path given with its trailing separator scans the same, without a doubled one.
  EXPECT_EQ(scan({"*.ra"}, root() / "sub/"), (std::vector<std::string>{"sub/y.Ra"}));
  EXPECT_TRUE(scan({"*.ogg"}, root()).empty());
}

TEST_F(FolderScanTest, LinksToFoldersAreNotFollowedAndOnlyRegularFilesAreListed) {
  touch("a.wav");
  touch("sub/b.wav");
  fs::create_directory_symlink(root(), root() / "sub/loop");  // a loop back to the top
  fs::create_symlink(root() / "a.wav", root() / "link.wav");  // a link to a file is that file
  fs::create_symlink(root() / "gone.wav", root() / "dangling.wav");
  ASSERT_EQ(::mkfifo((root() / "pipe.wav").c_str(), 0600), 0);

  EXPECT_EQ(scan({"*.wav"}, root()), (std::vector<std::string>{"a.wav", "link.wav", "sub/b.wav"}));
}

TEST_F(FolderScanTest, AFailingFileOrFolderEndsOnlyItself) {
  for (const char* file : {"a.mp3", "b.mp3", "c.mp3", "locked/x.mp3", "open/y.mp3"}) touch(file);
  fs::permissions(root() / "locked", fs::perms::none);
  const bool lockHolds = ::access((root() / "locked").c_str(), R_OK) != 0;  // not for root

  std::vector<std::string> added;
  FindFiles(root(), "*.mp3", [&](const fs::path& file) {
    added.push_back(file.lexically_relative(root()).string());
    if (file.filename() == "b.mp3") throw std::runtime_error("engine failure");
  });
  fs::permissions(root() / "locked", fs::perms::owner_all);

  std::vector<std::string> expected{"a.mp3", "b.mp3", "c.mp3"};
  if (!lockHolds) expected.push_back("locked/x.mp3");
  expected.push_back("open/y.mp3");
  EXPECT_EQ(added, expected);
}

}  // namespace
}  // namespace cutter
