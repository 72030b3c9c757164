/*
 * Checks the file helpers against links planted to lead out of a base folder. Each test gets a
 * fresh root holding outside/victim with the text "untouched" and an empty base. Tests plant links
 * from inside base toward outside, check that the helpers refuse or replace them, and check that
 * victim still reads "untouched".
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/TemporaryFolder.h"
#include "winport/machine/FileHelpers.h"

namespace winport::machine {
namespace {

namespace fs = std::filesystem;

// Reads in binary mode to the end, so NUL bytes such as those in the 100,000-byte test below are
// kept.
std::string contentOf(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void writeText(const fs::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

// Names come in directory order, so results are only compared against a single name.
std::vector<std::string> namesIn(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename());
  return names;
}

class FileHelpers : public ::testing::Test {
 protected:
  FileHelpers() {
    fs::create_directory(root() / "outside");
    writeText(root() / "outside" / "victim", "untouched");
    fs::create_directory(root() / "base");
  }
  const fs::path& root() const { return folder_.path(); }
  fs::path base() const { return root() / "base"; }

 private:
  tests::support::TemporaryFolder folder_;
};

TEST_F(FileHelpers, TellsFilesFromFolders) {
  writeText(base() / "file", "x");
  // A link to a file counts as a regular file, so isRegularFile follows links; a missing path is
  // neither a file nor a folder.
  fs::create_symlink(base() / "file", base() / "link");
  EXPECT_TRUE(isRegularFile(base() / "file"));
  EXPECT_TRUE(isRegularFile(base() / "link"));
  EXPECT_FALSE(isRegularFile(base()));
  EXPECT_FALSE(isRegularFile(base() / "missing"));
  EXPECT_TRUE(isFolder(base()));
  EXPECT_FALSE(isFolder(base() / "file"));
  EXPECT_FALSE(isFolder(base() / "missing"));
}

TEST_F(FileHelpers, AtomicWriteReplacesTheFileAndLeavesNoTemporary) {
  const auto target = base() / "value";
  const std::string first = "first";
  // All NULs and longer than the first text, so a replace that kept the old length or stopped at a
  // NUL would show in the contents.
  const std::string second(100'000, '\0');
  ASSERT_TRUE(writeFileAtomically(target, std::as_bytes(std::span(first))));
  ASSERT_TRUE(writeFileAtomically(target, std::as_bytes(std::span(second))));
  EXPECT_EQ(contentOf(target), second);
  EXPECT_EQ(namesIn(base()), std::vector<std::string>{"value"});
  EXPECT_EQ(fs::status(target).permissions(), fs::perms(0644));

  // A missing parent folder makes the write fail rather than be created.
  EXPECT_FALSE(writeFileAtomically(base() / "missing" / "value", std::as_bytes(std::span(first))));
}

TEST_F(FileHelpers, AtomicWriteReplacesAPlantedLinkInsteadOfWritingThroughIt) {
  fs::create_symlink(root() / "outside" / "victim", base() / "value");
  const std::string text = "new";
  // The link at value is replaced by a new file; writing through it would have changed victim.
  ASSERT_TRUE(writeFileAtomically(base() / "value", std::as_bytes(std::span(text))));
  EXPECT_FALSE(fs::is_symlink(base() / "value"));
  EXPECT_EQ(contentOf(base() / "value"), "new");
  EXPECT_EQ(contentOf(root() / "outside" / "victim"), "untouched");
}

TEST_F(FileHelpers, CreatesFolderPathsOnlyInsideTheBase) {
  EXPECT_TRUE(createFolderPath(base(), "a/b/c"));
  EXPECT_TRUE(isFolder(base() / "a" / "b" / "c"));
  // A path that already exists and the empty path both count as success.
  EXPECT_TRUE(createFolderPath(base(), "a/b"));  // already there
  EXPECT_TRUE(createFolderPath(base(), ""));

  fs::create_directory_symlink(root() / "outside", base() / "planted");
  writeText(base() / "file", "x");
  // Refused: paths that climb out with "..", an absolute path, a path through a folder link and
  // one through a regular file; the next two checks show none of them left a folder behind.
  for (const fs::path refused :
       {"../escape", "a/../../escape", "/absolute", "planted/sub", "file/sub"}) {
    EXPECT_FALSE(createFolderPath(base(), refused)) << refused;
  }
  EXPECT_FALSE(fs::exists(root() / "escape"));
  EXPECT_FALSE(fs::exists(root() / "outside" / "sub"));
  EXPECT_FALSE(createFolderPath(root() / "missing", "a"));
}

TEST_F(FileHelpers, OpenNoFollowRefusesLinksAnywhereBelowTheBase) {
  fs::create_directories(base() / "real" / "sub");
  fs::create_directory_symlink(root() / "outside", base() / "folderLink");
  fs::create_symlink(root() / "outside" / "victim", base() / "real" / "fileLink");
  const int create = O_WRONLY | O_CREAT | O_TRUNC;

  // The relative path is opened from base, and O_CREAT makes the file; a link in a folder on the
  // way or at the last name, "..", an absolute path and the empty path are each refused.
  EXPECT_TRUE(openNoFollow(base(), "real/sub/new", create).valid());
  EXPECT_TRUE(fs::exists(base() / "real" / "sub" / "new"));
  for (const fs::path refused :
       {"folderLink/victim", "real/fileLink", "../outside/victim", "/etc/passwd", ""}) {
    EXPECT_FALSE(openNoFollow(base(), refused, create).valid()) << refused;
  }
  EXPECT_EQ(contentOf(root() / "outside" / "victim"), "untouched");
}

TEST_F(FileHelpers, OpenNoFollowOfAFullPathRefusesLinksInEveryFolder) {
  fs::create_directory(base() / "real");
  fs::create_directory_symlink(base() / "real", base() / "link");
  // canonical resolves any link in the temporary folder's own path, so the planted link is the
  // only one on linkedPath and realPath still opens.
  const auto realPath = fs::canonical(base()) / "real" / "file";
  const auto linkedPath = fs::canonical(base()) / "link" / "other";

  EXPECT_TRUE(openNoFollow(realPath, O_WRONLY | O_CREAT).valid());
  EXPECT_FALSE(openNoFollow(linkedPath, O_WRONLY | O_CREAT).valid());
  EXPECT_FALSE(fs::exists(base() / "real" / "other"));
  // The full-path form refuses a relative path.
  EXPECT_FALSE(openNoFollow(fs::path("relative/file"), O_RDONLY).valid());
}

TEST(UniqueFd, ClosesWhatItOwnsAndHandsOverOnMove) {
  UniqueFd first(::open("/dev/null", O_RDONLY | O_CLOEXEC));
  const int fd = first.get();
  ASSERT_GE(fd, 0);
  UniqueFd second(std::move(first));
  EXPECT_FALSE(first.valid());
  EXPECT_EQ(second.get(), fd);
  // After reset the number no longer names an open descriptor, so F_GETFD returns -1.
  second.reset();
  EXPECT_EQ(::fcntl(fd, F_GETFD), -1);
}

}  // namespace
}  // namespace winport::machine
