// The extraction loop in process, with a progress window to read back: what the strip is fed and
// the keep-newer rule, which the installer's run never switches on.

#include <chrono>

#include <gtest/gtest.h>

#include "GuiTestSupport.h"
#include "InstallerRun.h"
#include "installer/ExtractionLoop.h"
#include "tests/support/HeapUse.h"
#include "tests/support/TemporaryFolder.h"

namespace installer::test {
namespace {

namespace fs = std::filesystem;

class ExtractionLoop : public ::testing::Test {
 protected:
  // A Windows folder holding the compression library, and an empty destination.
  ExtractionLoop() {
    fs::create_directories(root_ / "W" / "System");
    fs::copy_file(INSTALLER_ZLIB_FILE, root_ / "W" / "System" / "zcodec.dll");
    fs::create_directories(destination_);
  }

  // Extracts every entry (all selected) into destination_.
  ExtractionResult extract(const TestArchive& archive, ExtractionOptions options) {
    const fs::path file = root_ / "program";
    writeFile(file, build(archive, 0));
    auto stream = ArchiveStream::open(file);
    if (!stream) throw std::runtime_error("the test archive cannot be opened");
    std::vector<std::int32_t> EntrySizes;
    ListBox lstFiles;
    for (const auto& entry : archive.entries) {
      EntrySizes.push_back(entry.OriginalSize);
      lstFiles.push_back({entry.Name, true});
    }
    return extractEntries(*stream, EntrySizes, lstFiles, destination_, options, progress_);
  }

  const tests::support::TemporaryFolder root_;
  const tests::support::ScopedEnvironment windir_{"windir", (root_ / "W").string()};
  const fs::path destination_ = root_ / "system32";
  frmProgress progress_;
};

// Each chunk reports the bytes of the entries before it plus the 1-based position after its own
// bytes, so the run's last report is one past the total and draws nothing: two entries of two
// 500-byte chunks report 501, 1001, 1501 and 2001 of 2000, and the strip ends at 1501/2000.
TEST_F(ExtractionLoop, TheStripStopsShortByTheLastChunksShare) {
  progress_.Show();
  const std::string half(500, 'h');
  const auto result = extract(
      archiveOf({entryOf("a.dll", half + half, 500), entryOf("b.dll", half + half, 500)}), {});
  EXPECT_FALSE(result.ErrorFlag);
  ASSERT_EQ(progress_.picBack.width(), 409);
  EXPECT_EQ(blueColumns(progress_), 307);  // 1501 / 2000 × 409 = 306.95
  EXPECT_EQ(readFile(destination_ / "b.dll"), half + half);
}

// With the rule on, an existing file later than the entry's date is kept and the entry passed
// over; the file looked at is the name as stored, folder part included, even when the folder
// parts are not kept.
TEST_F(ExtractionLoop, TheKeepNewerRuleLooksAtTheStoredName) {
  fs::create_directories(destination_ / "sub");
  writeFile(destination_ / "sub" / "newer.dll", "installed later");
  writeFile(destination_ / "older.dll", "installed long ago");
  const auto now = fs::last_write_time(destination_ / "older.dll");
  fs::last_write_time(destination_ / "older.dll", now - std::chrono::hours(24 * 365 * 40));

  const auto result = extract(archiveOf({entryOf("sub\\newer.dll", "from the archive"),
                                         entryOf("sub\\older.dll", "from the archive"),
                                         entryOf("older.dll", "from the archive")}),
                              {.chkPath = false, .chkLeave = true});

  EXPECT_FALSE(result.ErrorFlag);
  // A file kept as newer is in place.
  EXPECT_TRUE(result.everyEntryPlaced);
  EXPECT_EQ(readFile(destination_ / "sub" / "newer.dll"), "installed later");
  EXPECT_FALSE(fs::exists(destination_ / "newer.dll"));
  EXPECT_EQ(readFile(destination_ / "older.dll"), "from the archive");
}

// A damaged archive whose forty ten-byte chunks each claim just under the 64 MiB a chunk may
// hold: every claim passes, yet the run allocates room for one claim, not one per chunk, and all
// of it is extracted.
TEST_F(ExtractionLoop, ChunksClaimingTheMostCostOnlyWhatTheyHold) {
  TestEntry entry{"claims.dll", {}, {}, 80, true};
  std::string contents;
  for (int i = 0; i < 40; ++i) {
    const std::string two{static_cast<char>('A' + i % 26), static_cast<char>('a' + i % 26)};
    entry.chunks.push_back(chunkOf(two));
    ASSERT_EQ(entry.chunks.back().data.size(), 10u);
    entry.chunks.back().RawUpperBound = 66'444'408;  // + 1 % + 12 rounds to exactly 64 MiB
    contents += two;
  }

  if (!tests::support::HeapUse::available()) GTEST_SKIP() << "needs AddressSanitizer's hooks";
  const TestArchive archive = archiveOf({entry});
  const tests::support::HeapUse heap;
  const auto result = extract(archive, {});

  EXPECT_FALSE(result.ErrorFlag);
  EXPECT_EQ(readFile(destination_ / "claims.dll"), contents);
  EXPECT_LT(heap.allocatedBytes(), 2 * 66'444'408);
}

}  // namespace
}  // namespace installer::test
