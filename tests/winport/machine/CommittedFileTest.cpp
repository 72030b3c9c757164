#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/ChildProcess.h"
#include "tests/support/Command.h"
#include "tests/support/FileContents.h"
#include "tests/support/FuseFolder.h"
#include "tests/support/TemporaryFolder.h"
#include "winport/machine/CommittedFile.h"
#include "winport/machine/HiddenName.h"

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

// Holds a write lock on the file at `path` as a writer does while it writes: until the returned
// descriptor is closed.
UniqueFd lockedAsWhileWritten(const fs::path& path) {
  UniqueFd file(::open(path.c_str(), O_RDWR | O_CLOEXEC));
  struct flock lock {};
  lock.l_type = F_WRLCK;
  lock.l_whence = SEEK_SET;
  if (!file || ::fcntl(file.get(), F_OFD_SETLK, &lock) != 0) {
    ADD_FAILURE() << "cannot lock " << path << ": " << std::strerror(errno);
  }
  return file;
}

// A commit removes the hidden pieces of its own name that no writer holds, whatever process id
// their names carry (this one's, the first process's, any other), and nothing else: not a piece
// still written, under whatever name, not a name that only looks like a hidden one, not a link, a
// folder or a FIFO under such a name.
TEST(CommittedFile, ItsCommitRemovesOnlyThePiecesOfItsNameThatNoWriterHolds) {
  const std::string own = std::to_string(::getpid());
  // Names made for a folder that takes too short names for ".value.<pid>-<count>" are shortened.
  constexpr std::size_t kShortNames = 10;
  const std::string shortened = hiddenNameFor("value", kShortNames);
  ASSERT_EQ(shortened.find(".value."), std::string::npos) << shortened;
  enum class Kind { Left, Written, Link, Folder, Fifo };
  struct Entry {
    std::string name;
    Kind kind;
    bool removed;
  };
  const Entry entries[] = {
      {".value." + own + "-0", Kind::Left, true},
      {".value.1-12", Kind::Left, true},
      {".value.4194304-3", Kind::Left, true},
      {shortened, Kind::Left, true},
      {".value." + own + "-1", Kind::Written, false},
      {".value.4194305-0", Kind::Written, false},  // a writer no pid here names
      {hiddenNameFor("value", kShortNames), Kind::Written, false},
      {".value.7-1", Kind::Link, false},
      {".value.7-2", Kind::Folder, false},
      {".value.7-3", Kind::Fifo, false},
      {".value.7", Kind::Left, false},
      {".value.7-", Kind::Left, false},
      {".value.7-1x", Kind::Left, false},
      {".value.7-01", Kind::Left, false},
      {".value.07-0", Kind::Left, false},
      {".value.+7-0", Kind::Left, false},
      {".value.-7-0", Kind::Left, false},
      {".value.0-0", Kind::Left, false},
      {".value.7-0.part", Kind::Left, false},
      {"value.7-0", Kind::Left, false},
      {".valu.7-0", Kind::Left, false},
      {".values.7-0", Kind::Left, false},
      {".other.7-0", Kind::Left, false},
      {hiddenNameFor("valuf", kShortNames), Kind::Left, false},
  };
  const tests::support::TemporaryFolder folder;
  std::ofstream(folder / "linked") << "a link's target";
  Names kept{"linked", "value"};
  std::vector<UniqueFd> writers;
  for (const Entry& entry : entries) {
    const fs::path path = folder / entry.name;
    if (entry.kind == Kind::Left || entry.kind == Kind::Written) std::ofstream(path) << "piece";
    if (entry.kind == Kind::Written) writers.push_back(lockedAsWhileWritten(path));
    if (entry.kind == Kind::Link) fs::create_symlink("linked", path);
    if (entry.kind == Kind::Folder) fs::create_directory(path);
    if (entry.kind == Kind::Fifo) {
      ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    }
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

// Written, replaced by a second commit and copied to replace it under `name` in `folder`, the
// file leaves nothing else there.
void expectWrittenReplacedAndCopied(const fs::path& folder, const std::string& name) {
  for (const std::string text : {"first", "second"}) {
    auto file = CommittedFile::create(folder / name, 0644);
    ASSERT_TRUE(file) << std::strerror(errno);
    ASSERT_TRUE(writeText(*file, text));
    ASSERT_TRUE(file->commit()) << std::strerror(errno);
    EXPECT_EQ(fileBytes(folder / name), text);
  }
  auto copy = copyToReplace(folder / name);
  ASSERT_TRUE(copy) << std::strerror(errno);
  ASSERT_TRUE(writeText(*copy, " tagged"));
  ASSERT_TRUE(copy->commit()) << std::strerror(errno);
  EXPECT_EQ(fileBytes(folder / name), "second tagged");
  EXPECT_EQ(namesIn(folder), Names{name});
}

// The longest name the folder takes leaves no room for a hidden name's additions, which are made
// to fit.
TEST(CommittedFile, WritesAndReplacesTheLongestNameTheFolderTakes) {
  const tests::support::TemporaryFolder folder;
  expectWrittenReplacedAndCopied(folder, tests::support::longFileName(255, ".ogg"));
}

// A folder served through FUSE, where a file has a hidden name for all the time it is written.
class CommittedFileWithoutUnnamedFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    served_.emplace(folder_, folder_, std::vector<std::string>{});
    if (!served_->unavailable().empty()) GTEST_SKIP() << served_->unavailable();
    if (tests::support::hasUnnamedFiles(folder_)) {
      GTEST_SKIP() << "this FUSE file system has unnamed files, so no piece has a name";
    }
  }

  const tests::support::TemporaryFolder folder_;
  std::optional<tests::support::FuseFolder> served_;
};

TEST_F(CommittedFileWithoutUnnamedFiles, WritesAndReplacesTheLongestNameTheFolderTakes) {
  expectWrittenReplacedAndCopied(folder_, tests::support::longFileName(255, ".ogg"));
}

// A killed writer's lock went with its descriptors even while it is a zombie not yet reaped,
// whose process id still names a process: the next commit of the name removes its piece, however
// long the name.
TEST_F(CommittedFileWithoutUnnamedFiles, ItsCommitRemovesThePieceOfAKilledWriterNotYetReaped) {
  for (const std::string& name : {std::string("value"), tests::support::longFileName(255)}) {
    const fs::path target = folder_ / name;
    const bool killed = tests::support::killAfterSteps(
        1,
        [&](const std::function<void()>& step) {
          auto file = CommittedFile::create(target, 0644);
          if (!file || !writeText(*file, "killed while written")) return;
          step();
          while (true) ::pause();
        },
        [&] {
          EXPECT_EQ(namesIn(folder_).size(), 1u) << "the killed writer's piece";
          auto file = CommittedFile::create(target, 0644);
          ASSERT_TRUE(file) << std::strerror(errno);
          ASSERT_TRUE(writeText(*file, "complete"));
          ASSERT_TRUE(file->commit()) << std::strerror(errno);
        });
    ASSERT_TRUE(killed) << name;
    EXPECT_EQ(namesIn(folder_), Names{name});
    EXPECT_EQ(fileBytes(target), "complete");
    fs::remove(target);
  }
}

// A writer in another pid namespace (a container, a sandbox) sees no process of this one's id, as
// a writer on another machine sharing the folder does not: its commit of the same name must leave
// the piece this process is still writing, which then replaces its file.
TEST_F(CommittedFileWithoutUnnamedFiles, KeepsItsPieceThroughACommitInAnotherPidNamespace) {
  int status = 0;
  const std::string refusal = tests::support::run("unshare -pf --mount-proc true 2>&1", &status);
  if (status != 0) GTEST_SKIP() << "no pid namespace of its own here: " << refusal;
  const fs::path target = folder_ / "value";
  auto ours = CommittedFile::create(target, 0644);
  ASSERT_TRUE(ours) << std::strerror(errno);
  ASSERT_TRUE(writeText(*ours, "ours"));
  const Names withOurPiece = namesIn(folder_);
  ASSERT_EQ(withOurPiece.size(), 1u);

  const std::string theirs = tests::support::run(
      "unshare -pf --mount-proc " + tests::support::quoted(COMMITTED_FILE_WRITER) + " " +
          tests::support::quoted(target) + " theirs 2>&1",
      &status);
  ASSERT_EQ(status, 0) << theirs;
  EXPECT_EQ(fileBytes(target), "theirs");
  Names both = withOurPiece;
  both.insert("value");
  EXPECT_EQ(namesIn(folder_), both) << "our piece is still there";

  ASSERT_TRUE(ours->commit()) << std::strerror(errno);
  EXPECT_EQ(fileBytes(target), "ours");
  EXPECT_EQ(namesIn(folder_), Names{"value"});
}

}  // namespace
}  // namespace winport::machine
