#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <optional>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/ChildProcess.h"
#include "tests/support/FileContents.h"
#include "tests/support/FuseFolder.h"
#include "tests/support/TemporaryFolder.h"
#include "winport/machine/CommittedFile.h"

namespace winport::machine {
namespace {

namespace fs = std::filesystem;

using tests::support::fileBytes;
using tests::support::namesIn;
using Names = std::set<std::string>;

bool writeText(CommittedFile& file, const std::string& text) {
  return file.write(std::as_bytes(std::span(text)));
}

// Until its commit a file has no name at all, so the folder shows only the old file; dropped, it
// leaves the folder as it was; committed, it replaces the old file whole.
TEST(CommittedFile, HasNoNameBeforeItsCommitAndReplacesTheTargetWhole) {
  const tests::support::TemporaryFolder folder;
  const fs::path target = folder / "value";
  std::ofstream(target) << "old";
  {
    auto dropped = CommittedFile::create(target, 0644);
    ASSERT_TRUE(dropped);
    ASSERT_TRUE(writeText(*dropped, "never placed"));
  }
  auto file = CommittedFile::create(target, 0640);
  ASSERT_TRUE(file);
  ASSERT_TRUE(writeText(*file, "new "));
  ASSERT_TRUE(writeText(*file, std::string(200'000, 'x')));
  EXPECT_EQ(namesIn(folder), Names{"value"});
  EXPECT_EQ(fileBytes(target), "old");
  EXPECT_EQ(fileBytes(file->reopenPath()).substr(0, 4), "new ");

  ASSERT_TRUE(file->commit());
  EXPECT_EQ(namesIn(folder), Names{"value"});
  EXPECT_EQ(fileBytes(target), "new " + std::string(200'000, 'x'));
  EXPECT_EQ(fs::status(target).permissions(), fs::perms(0640));
  EXPECT_FALSE(file->commit());
}

TEST(CommittedFile, CopiesAFileToReplaceItWithItsPermissions) {
  const tests::support::TemporaryFolder folder;
  const fs::path target = folder / "audio";
  std::ofstream(target) << "untagged";
  fs::permissions(target, fs::perms(0600));
  auto copy = copyToReplace(target);
  ASSERT_TRUE(copy);
  ASSERT_TRUE(writeText(*copy, " tagged"));
  EXPECT_EQ(fileBytes(target), "untagged");
  ASSERT_TRUE(copy->commit());
  EXPECT_EQ(fileBytes(target), "untagged tagged");
  EXPECT_EQ(fs::status(target).permissions(), fs::perms(0600));
  EXPECT_EQ(namesIn(folder), Names{"audio"});

  EXPECT_FALSE(copyToReplace(folder / "missing"));
  EXPECT_FALSE(copyToReplace(folder.path()));
  EXPECT_FALSE(CommittedFile::create(folder / "missing" / "value", 0644));
}

// Why a file was not placed stays known: after a write fails (here past a limit on the size of the
// files the process makes, as on a full disk) every later write and the commit give its errno, and
// a commit refused its name gives the naming's errno.
TEST(CommittedFile, AFailureLeavesItsErrnoToTheCommit) {
  const tests::support::TemporaryFolder folder;
  const std::optional<int> failedStep = tests::support::exitStatusUnderFileSizeLimit(1000, [&] {
    auto file = CommittedFile::create(folder / "value", 0644);
    if (!file) return 1;
    if (writeText(*file, std::string(4000, 'x')) || errno != EFBIG) return 2;
    errno = 0;
    if (writeText(*file, "x") || errno != EFBIG) return 3;
    errno = 0;
    return file->commit() || errno != EFBIG ? 4 : 0;
  });
  if (!failedStep) GTEST_SKIP() << "this machine lets no process limit the size of its files";
  EXPECT_EQ(*failedStep, 0);
  auto tooLong = CommittedFile::create(folder / std::string(256, 'n'), 0644);
  ASSERT_TRUE(tooLong);
  EXPECT_FALSE(tooLong->commit());
  EXPECT_EQ(errno, ENAMETOOLONG);
  EXPECT_EQ(namesIn(folder), Names{});
}

// The id of a process that has ended: process ids are handed out in turn, so it is not reused
// before the ids run out and start again.
pid_t endedProcess() {
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  ::waitpid(child, nullptr, 0);
  return child;
}

// A commit removes the hidden pieces of its own name that writers left when they were killed, and
// nothing else: not a running writer's piece, not a name that only looks like one, not a link or a
// folder under such a name.
TEST(CommittedFile, ItsCommitRemovesOnlyThePiecesEndedWritersLeftOfItsName) {
  const std::string ended = std::to_string(endedProcess());
  const std::string running = std::to_string(::getpid());
  enum class Kind { File, Link, Folder };
  struct Entry {
    std::string name;
    Kind kind;
    bool removed;
  };
  const Entry entries[] = {
      {".value." + ended + "-0", Kind::File, true},
      {".value." + ended + "-12", Kind::File, true},
      {".value." + running + "-3", Kind::File, false},  // this process is still writing it
      {".value.1-0", Kind::File, false},  // the first process runs as long as the machine
      {".value." + ended + "-1", Kind::Link, false},
      {".value." + ended + "-2", Kind::Folder, false},
      {".value." + ended, Kind::File, false},
      {".value." + ended + "-", Kind::File, false},
      {".value." + ended + "-1x", Kind::File, false},
      {".value." + ended + "-01", Kind::File, false},
      {".value.0" + ended + "-0", Kind::File, false},
      {".value.+" + ended + "-0", Kind::File, false},
      {".value.-" + ended + "-0", Kind::File, false},
      {".value.0-0", Kind::File, false},
      {".value." + ended + "-0.part", Kind::File, false},
      {"value." + ended + "-0", Kind::File, false},
      {".valu." + ended + "-0", Kind::File, false},
      {".values." + ended + "-0", Kind::File, false},
      {".other." + ended + "-0", Kind::File, false},
  };
  const tests::support::TemporaryFolder folder;
  std::ofstream(folder / "linked") << "a link's target";
  Names kept{"linked", "value"};
  for (const Entry& entry : entries) {
    const fs::path path = folder / entry.name;
    if (entry.kind == Kind::File) std::ofstream(path) << "piece";
    if (entry.kind == Kind::Link) fs::create_symlink("linked", path);
    if (entry.kind == Kind::Folder) fs::create_directory(path);
    if (!entry.removed) kept.insert(entry.name);
  }
  auto file = CommittedFile::create(folder / "value", 0644);
  ASSERT_TRUE(file);
  ASSERT_TRUE(file->commit());
  EXPECT_EQ(namesIn(folder), kept);
  EXPECT_EQ(fileBytes(folder / "linked"), "a link's target");
}

// A FUSE file system without unnamed files and with modes that cannot be changed, as FAT served
// through FUSE is: files are made under hidden names there, placed, replace old ones and are
// copied to replace them all the same.
TEST(CommittedFile, IsPlacedWhereTheFileSystemHasNeitherUnnamedFilesNorModes) {
  const tests::support::TemporaryFolder folder;
  const tests::support::FuseFolder served(folder, folder, {"--chmod-deny"});
  if (!served.unavailable().empty()) GTEST_SKIP() << served.unavailable();
  const fs::path target = folder / "value";
  std::ofstream(target) << "old";
  ASSERT_NE(::chmod(target.c_str(), 0600), 0);
  ASSERT_EQ(errno, EPERM);

  auto file = CommittedFile::create(target, 0640);
  ASSERT_TRUE(file) << std::strerror(errno);
  ASSERT_TRUE(writeText(*file, "new"));
  EXPECT_EQ(namesIn(folder).size(), 2u) << "a hidden piece besides the old file";
  ASSERT_TRUE(file->commit());
  auto copy = copyToReplace(target);
  ASSERT_TRUE(copy) << std::strerror(errno);
  ASSERT_TRUE(writeText(*copy, " tagged"));
  ASSERT_TRUE(copy->commit());
  EXPECT_EQ(fileBytes(target), "new tagged");
  EXPECT_EQ(namesIn(folder), Names{"value"});
}

}  // namespace
}  // namespace winport::machine
