// The installer run against archives built here: what it writes, refuses and reports.

#include <sys/stat.h>

#include <climits>
#include <set>

#include <gmock/gmock.h>

#include "InstallerRun.h"
#include "winport/machine/AnsiCodePage.h"

namespace installer::test {
namespace {

namespace fs = std::filesystem;

const std::string kProgramTitle = "Brenlow Kitfold";
const std::string kNoFilesBox = messageBoxLine(kProgramTitle, "لا توجد ملفات", 0);
const std::string kErrorBox = messageBoxLine(kProgramTitle, "Error", 16);
constexpr int kEverythingInPlace = 0;
constexpr int kIncomplete = 1;

std::string ansi(const std::string& utf8) { return winport::machine::utf8ToAnsi(utf8).value(); }

// Bytes that do not compress to nothing, so chunks have real sizes.
std::string patterned(std::size_t size, unsigned seed = 1) {
  std::string bytes(size, '\0');
  unsigned state = seed;
  for (auto& byte : bytes) {
    state = state * 1103515245u + 12345u;
    byte = static_cast<char>((state >> 16) % 7 == 0 ? state >> 8 : 'a');
  }
  return bytes;
}

class ArchiveRun : public InstallerRun {
 protected:
  RunResult runWith(const TestArchive& archive) { return run(installerWith(archive)); }

  // Every file and link under the test's folder, relative to it, except the program's own folder.
  std::set<std::string> filesWritten() const {
    std::set<std::string> files;
    for (const auto& item : fs::recursive_directory_iterator(root_)) {
      const auto relative = fs::relative(item.path(), root_).string();
      if (relative.rfind("program", 0) == 0 || relative.ends_with(".log") || item.is_directory())
        continue;
      files.insert(relative);
    }
    return files;
  }
};

TEST_F(ArchiveRun, ExtractsEntriesAndShowsTheCommentAsPlainText) {
  TestArchive archive = archiveOf({entryOf("a.dll", "first"), entryOf("b.dll", patterned(1000))});
  archive.Comment = ansi("اقرأ <b>هذا</b>");
  const auto result = runWith(archive);

  EXPECT_EQ(result.exitCode, kEverythingInPlace);
  EXPECT_EQ(result.messageBoxes,
            std::vector<std::string>{messageBoxLine("تعليق الأرشيف", "اقرأ <b>هذا</b>", 0)});
  EXPECT_EQ(readFile(systemFolder_ / "a.dll"), "first");
  EXPECT_EQ(readFile(systemFolder_ / "b.dll"), patterned(1000));
  EXPECT_EQ(readFile(systemFolder_ / "instmark.dll"), programFolder_.string() + "\r\n");
  EXPECT_EQ(filesWritten(), (std::set<std::string>{"W/System/zcodec.dll", "W/system32/a.dll",
                                                   "W/system32/b.dll", "W/system32/instmark.dll"}));
}

struct NoEntriesCase {
  const char* what;
  TestArchive archive;
  std::string programName = "archive";
};

void PrintTo(const NoEntriesCase& testCase, std::ostream* out) { *out << testCase.what; }

class ArchiveWithoutEntries : public ArchiveRun,
                              public ::testing::WithParamInterface<NoEntriesCase> {};

// Nothing could be placed, so the end is a failure for scripts as well.
TEST_P(ArchiveWithoutEntries, IsReportedAndEndsBeforeExtracting) {
  const auto result = run(installerWith(GetParam().archive, GetParam().programName));
  EXPECT_EQ(result.exitCode, kIncomplete);
  EXPECT_EQ(result.messageBoxes, std::vector<std::string>{kNoFilesBox});
  // The compression library is placed first all the same; nothing else is written.
  EXPECT_EQ(filesWritten(), std::set<std::string>{"W/System/zcodec.dll"});
}

TestArchive withEntryCount(std::int16_t count) {
  auto archive = archiveOf({entryOf("a.dll", "x")});
  archive.EntryCount = count;
  return archive;
}
TestArchive withArchiveStart(std::int32_t start) {
  auto archive = archiveOf({entryOf("a.dll", "x")});
  archive.ArchiveStart = start;
  return archive;
}
TestArchive withPackedSize(std::int32_t size) {
  auto archive = archiveOf({entryOf("a.dll", "x")});
  archive.entries[0].PackedSize = size;
  return archive;
}
TestArchive withCommentLength(std::int16_t length) {
  auto archive = archiveOf({entryOf("a.dll", "x")});
  archive.CommentLength = length;
  return archive;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ArchiveWithoutEntries,
    ::testing::Values(NoEntriesCase{"EntryCountZero", withEntryCount(0)},
                      NoEntriesCase{"EntryCountNegative", withEntryCount(-3)},
                      NoEntriesCase{"TrailerZero", withArchiveStart(0)},
                      NoEntriesCase{"TrailerNegative", withArchiveStart(INT_MIN)},
                      NoEntriesCase{"TrailerPastTheFile", withArchiveStart(INT_MAX)},
                      NoEntriesCase{"EntryCountPastTheTrailer", withEntryCount(2)},
                      NoEntriesCase{"PackedSizePastTheTrailer", withPackedSize(INT_MAX)},
                      NoEntriesCase{"PackedSizeNegative", withPackedSize(-40)},
                      NoEntriesCase{"CommentLengthNegative", withCommentLength(-1)},
                      NoEntriesCase{"CommentPastTheTrailer", withCommentLength(30000)},
                      NoEntriesCase{"RenamedWithAnExtension", archiveOf({entryOf("a.dll", "x")}),
                                    "archive.bin"}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.what); });

TEST_F(ArchiveRun, CreatesTheFolderPartsOfEntryNames) {
  const auto result =
      runWith(archiveOf({entryOf("sub\\deeper\\a.dll", "deep"), entryOf("sub\\b.dll", "shallow")}));
  EXPECT_TRUE(result.messageBoxes.empty());
  EXPECT_EQ(readFile(systemFolder_ / "sub" / "deeper" / "a.dll"), "deep");
  EXPECT_EQ(readFile(systemFolder_ / "sub" / "b.dll"), "shallow");
}

TEST_F(ArchiveRun, StoresAWindows1256NameAsItsCharacters) {
  const auto result = runWith(archiveOf({entryOf(ansi("مجلد\\مكتبة.dll"), "arabic")}));
  EXPECT_TRUE(result.messageBoxes.empty());
  EXPECT_EQ(readFile(systemFolder_ / "مجلد" / "مكتبة.dll"), "arabic");
}

class UnsafeName : public ArchiveRun, public ::testing::WithParamInterface<std::string> {};

// A refused name is passed over and counts as a failed entry; nothing is written anywhere.
TEST_P(UnsafeName, IsRefusedAndNothingIsWrittenOutside) {
  const auto result = runWith(archiveOf({entryOf(GetParam(), "escaped")}));
  EXPECT_EQ(result.exitCode, kIncomplete);
  EXPECT_EQ(result.messageBoxes, std::vector<std::string>{kErrorBox});
  EXPECT_EQ(filesWritten(),
            (std::set<std::string>{"W/System/zcodec.dll", "W/system32/instmark.dll"}));
}

INSTANTIATE_TEST_SUITE_P(Names, UnsafeName,
                         ::testing::Values("..\\escaped.dll", "sub\\..\\..\\escaped.dll",
                                           "\\escaped.dll", "C:escaped.dll", "c:\\escaped.dll",
                                           "sub\\\\escaped.dll", ".\\escaped.dll", "sub\\", "",
                                           "..", "../escaped.dll", "sub/../../escaped.dll",
                                           std::string("esc\x01aped.dll"),
                                           std::string("esc\0aped.dll", 12)));

// Only the last entry's failure is shown, but the exit status counts every entry.
TEST_F(ArchiveRun, ARefusedEntryDoesNotStopTheOnesAfterIt) {
  const auto result =
      runWith(archiveOf({entryOf("..\\escaped.dll", "no"), entryOf("a.dll", "yes")}));
  EXPECT_EQ(result.exitCode, kIncomplete);
  EXPECT_TRUE(result.messageBoxes.empty());
  EXPECT_EQ(readFile(systemFolder_ / "a.dll"), "yes");
}

TEST_F(ArchiveRun, NeverWritesThroughPlantedSymbolicLinks) {
  const fs::path outside = root_ / "outside";
  fs::create_directories(outside);
  writeFile(outside / "victim.dll", "original");
  fs::create_symlink(outside / "victim.dll", systemFolder_ / "a.dll");
  fs::create_symlink(outside, systemFolder_ / "linked");

  const auto result = runWith(archiveOf({entryOf("linked\\b.dll", "through the folder link"),
                                         entryOf("linked\\deeper\\c.dll", "below the folder link"),
                                         entryOf("a.dll", "replaces the link")}));

  EXPECT_TRUE(result.messageBoxes.empty());
  EXPECT_EQ(readFile(outside / "victim.dll"), "original");
  EXPECT_EQ(std::distance(fs::directory_iterator(outside), fs::directory_iterator()), 1);
  EXPECT_FALSE(fs::is_symlink(systemFolder_ / "a.dll"));
  EXPECT_EQ(readFile(systemFolder_ / "a.dll"), "replaces the link");
}

// A chunk that fails to inflate fails its entry: the existing file stays as it was and no
// temporary file is left. Only a failure in the last extracted entry is reported.
TEST_F(ArchiveRun, AScrambledChunkFailsItsEntryAndIsReportedOnlyForTheLastEntry) {
  const auto damaged = [](std::string name) {
    auto entry = entryOf(std::move(name), patterned(3000), 1000);
    entry.chunks[1] = scrambled(entry.chunks[1]);
    return entry;
  };
  writeFile(systemFolder_ / "a.dll", "old a");
  auto earlier = runWith(archiveOf({damaged("a.dll"), entryOf("b.dll", "clean")}));
  EXPECT_EQ(earlier.exitCode, kIncomplete);
  EXPECT_TRUE(earlier.messageBoxes.empty());
  EXPECT_EQ(readFile(systemFolder_ / "a.dll"), "old a");
  EXPECT_EQ(readFile(systemFolder_ / "b.dll"), "clean");

  auto last = runWith(archiveOf({entryOf("b.dll", "clean again"), damaged("a.dll")}));
  EXPECT_EQ(last.exitCode, kIncomplete);
  EXPECT_EQ(last.messageBoxes, std::vector<std::string>{kErrorBox});
  EXPECT_EQ(readFile(systemFolder_ / "a.dll"), "old a");
  EXPECT_EQ(readFile(systemFolder_ / "b.dll"), "clean again");
  EXPECT_EQ(filesWritten(), (std::set<std::string>{"W/System/zcodec.dll", "W/system32/a.dll",
                                                   "W/system32/b.dll", "W/system32/instmark.dll"}));
}

struct BoundCase {
  std::size_t chunkLength;
  std::int32_t RawUpperBound;
  bool inflates;
};

void PrintTo(const BoundCase& testCase, std::ostream* out) {
  *out << testCase.chunkLength << "-byte chunk, RawUpperBound " << testCase.RawUpperBound;
}

class RawUpperBound : public ArchiveRun, public ::testing::WithParamInterface<BoundCase> {};

// The output buffer holds RawUpperBound + 1 % + 12 bytes, rounded halves to even.
TEST_P(RawUpperBound, SizesTheInflateBuffer) {
  const auto contents = patterned(GetParam().chunkLength);
  auto entry = entryOf("a.dll", contents);
  entry.chunks[0].RawUpperBound = GetParam().RawUpperBound;
  const auto result = runWith(archiveOf({entry}));
  if (GetParam().inflates) {
    EXPECT_EQ(result.exitCode, kEverythingInPlace);
    EXPECT_TRUE(result.messageBoxes.empty());
    EXPECT_EQ(readFile(systemFolder_ / "a.dll"), contents);
  } else {
    EXPECT_EQ(result.exitCode, kIncomplete);
    EXPECT_EQ(result.messageBoxes, std::vector<std::string>{kErrorBox});
    EXPECT_FALSE(fs::exists(systemFolder_ / "a.dll"));
  }
}

INSTANTIATE_TEST_SUITE_P(Bounds, RawUpperBound,
                         ::testing::Values(BoundCase{1000, 977, false}, BoundCase{1000, 978, true},
                                           BoundCase{63, 50, false}, BoundCase{63, 51, true}));

TEST_F(ArchiveRun, JoinsManyChunksAndWritesAnEmptyFileForNoChunks) {
  const auto large = patterned(600'000, 7);
  const auto many = patterned(99'700, 9);
  writeFile(systemFolder_ / "empty.dll", "old content");
  const auto result = runWith(archiveOf(
      {entryOf("large.dll", large), entryOf("many.dll", many, 997), entryOf("empty.dll", "")}));
  EXPECT_TRUE(result.messageBoxes.empty());
  EXPECT_EQ(readFile(systemFolder_ / "large.dll"), large);
  EXPECT_EQ(readFile(systemFolder_ / "many.dll"), many);
  EXPECT_TRUE(fs::exists(systemFolder_ / "empty.dll"));
  EXPECT_EQ(fs::file_size(systemFolder_ / "empty.dll"), 0u);
}

struct HostileCase {
  const char* what;
  TestEntry entry;
};

void PrintTo(const HostileCase& testCase, std::ostream* out) { *out << testCase.what; }

class HostileEntry : public ArchiveRun, public ::testing::WithParamInterface<HostileCase> {};

// Sizes that would make a trusting reader allocate gigabytes, read past the archive or write
// without end: the entry fails, nothing is written for it, and the run ends as an incomplete one.
TEST_P(HostileEntry, FailsWithoutHarm) {
  const auto result = runWith(archiveOf({GetParam().entry}));
  EXPECT_EQ(result.exitCode, kIncomplete);
  EXPECT_EQ(result.messageBoxes, std::vector<std::string>{kErrorBox});
  EXPECT_EQ(filesWritten(),
            (std::set<std::string>{"W/System/zcodec.dll", "W/system32/instmark.dll"}));
}

TestEntry withChunkBounds(std::int32_t packed, std::int32_t raw) {
  auto entry = entryOf("a.dll", "some bytes");
  if (packed != 0) entry.chunks[0].PackedUpperBound = packed;
  if (raw != 0) entry.chunks[0].RawUpperBound = raw;
  return entry;
}
TestEntry withoutEndMark() {
  auto entry = entryOf("a.dll", "some bytes");
  entry.endMark = false;
  return entry;
}
// 64 MiB and one byte of zeros: a small chunk that inflates past what any chunk may hold.
TestEntry inflatingPastTheLimit() {
  return entryOf("a.dll", std::string((64u << 20) + 1, '\0'), (64u << 20) + 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HostileEntry,
    ::testing::Values(HostileCase{"HugeRawUpperBound", withChunkBounds(0, INT_MAX)},
                      HostileCase{"NegativeRawUpperBound", withChunkBounds(0, -100)},
                      HostileCase{"MostNegativeRawUpperBound", withChunkBounds(0, INT_MIN)},
                      HostileCase{"ChunkPastTheArchive", withChunkBounds(INT_MAX, 0)},
                      HostileCase{"ScrambledChunkPastTheArchive", withChunkBounds(INT_MIN, 0)},
                      HostileCase{"NoEndMark", withoutEndMark()},
                      HostileCase{"InflatesPastTheLimit", inflatingPastTheLimit()}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.what); });

TEST_F(ArchiveRun, AddsUpHugeOriginalSizesWithoutOverflow) {
  std::vector<TestEntry> entries;
  for (const char* name : {"a.dll", "b.dll", "c.dll"}) {
    entries.push_back(entryOf(name, "small"));
    entries.back().OriginalSize = INT_MAX;
  }
  const auto result = runWith(archiveOf(entries));
  EXPECT_TRUE(result.messageBoxes.empty());
  EXPECT_EQ(readFile(systemFolder_ / "c.dll"), "small");
}

TEST_F(ArchiveRun, KeepsAnExistingCompressionLibraryUntouched) {
  fs::create_directories(libraryFile_.parent_path());
  fs::copy_file(INSTALLER_ZLIB_FILE, libraryFile_);
  struct stat before {};
  ::stat(libraryFile_.c_str(), &before);

  const auto result = runWith(archiveOf({entryOf("a.dll", "inflated")}));

  struct stat after {};
  ::stat(libraryFile_.c_str(), &after);
  EXPECT_TRUE(result.messageBoxes.empty());
  EXPECT_EQ(after.st_ino, before.st_ino);
  EXPECT_EQ(readFile(libraryFile_), readFile(INSTALLER_ZLIB_FILE));
  EXPECT_EQ(readFile(systemFolder_ / "a.dll"), "inflated");
}

// A link that leads to no file is no library: the library is placed in its stead, not through it.
TEST_F(ArchiveRun, PlacesTheCompressionLibraryOverALinkThatLeadsNowhere) {
  fs::create_directories(libraryFile_.parent_path());
  fs::create_symlink(root_ / "nowhere.dll", libraryFile_);

  const auto result = runWith(archiveOf({entryOf("a.dll", "inflated")}));

  EXPECT_TRUE(result.messageBoxes.empty());
  EXPECT_FALSE(fs::is_symlink(libraryFile_));
  EXPECT_EQ(readFile(libraryFile_), readFile(INSTALLER_ZLIB_FILE));
  EXPECT_FALSE(fs::exists(root_ / "nowhere.dll"));
  EXPECT_EQ(readFile(systemFolder_ / "a.dll"), "inflated");
}

// An empty library is never replaced, so nothing can be inflated: every entry fails, existing
// files stay as they were and the failure is reported.
TEST_F(ArchiveRun, AnEmptyCompressionLibraryFailsEveryEntryWithoutDamage) {
  fs::create_directories(libraryFile_.parent_path());
  writeFile(libraryFile_, "");
  writeFile(systemFolder_ / "a.dll", "installed before");

  const auto result = runWith(archiveOf({entryOf("a.dll", "new a"), entryOf("b.dll", "new b")}));

  EXPECT_EQ(result.exitCode, kIncomplete);
  EXPECT_EQ(result.messageBoxes, std::vector<std::string>{kErrorBox});
  EXPECT_EQ(fs::file_size(libraryFile_), 0u);
  EXPECT_EQ(readFile(systemFolder_ / "a.dll"), "installed before");
  EXPECT_FALSE(fs::exists(systemFolder_ / "b.dll"));
}

// Without a display the installer runs on the off-screen platform, where no box can be answered:
// each box's title and text go to the error stream and the run ends by itself.
TEST_F(ArchiveRun, WithoutADisplayNoBoxWaitsForAnAnswer) {
  auto damaged = entryOf("a.dll", patterned(3000), 1000);
  damaged.chunks[2] = scrambled(damaged.chunks[2]);
  TestArchive archive = archiveOf({entryOf("b.dll", "clean"), damaged});
  archive.Comment = "read me";

  const auto result = run(installerWith(archive), {.messageBoxLog = false});

  EXPECT_EQ(result.exitCode, kIncomplete);
  EXPECT_THAT(result.standardError, ::testing::HasSubstr("تعليق الأرشيف: read me\n"));
  EXPECT_THAT(result.standardError, ::testing::HasSubstr(kProgramTitle + ": Error\n"));
  EXPECT_EQ(readFile(systemFolder_ / "b.dll"), "clean");
  EXPECT_TRUE(fs::exists(systemFolder_ / "instmark.dll"));
}

TEST_F(ArchiveRun, AWindowsFolderThatCannotHoldTheLibraryEndsTheRunWithAFailure) {
  writeFile(windowsFolder_ / "System", "a file where the folder should be");
  const auto result = runWith(archiveOf({entryOf("a.dll", "x")}));
  EXPECT_EQ(result.exitCode, kIncomplete);
  ASSERT_EQ(result.messageBoxes.size(), 1u);
  EXPECT_EQ(result.messageBoxes[0].substr(0, kProgramTitle.size() + 1), kProgramTitle + "\t");
  EXPECT_FALSE(fs::exists(systemFolder_ / "a.dll"));
}

// A disk that fills during the run: the entries that fit are placed, the one that does not is
// left out without a trace and without a box (it is not the last entry), and the exit status
// tells.
TEST_F(ArchiveRun, ADiskThatFillsMidRunEndsWithTheIncompleteStatus) {
  const auto library = readFile(INSTALLER_ZLIB_FILE);
  const std::uint64_t limit = library.size() + 1000;
  const auto large = patterned(limit + 1);
  const auto result =
      run(installerWith(archiveOf({entryOf("small.dll", "fits"), entryOf("large.dll", large, 4096),
                                   entryOf("after.dll", "fits too")})),
          {.fileSizeLimit = limit});

  EXPECT_EQ(result.exitCode, kIncomplete);
  EXPECT_TRUE(result.messageBoxes.empty());
  EXPECT_EQ(readFile(libraryFile_), library);
  EXPECT_EQ(readFile(systemFolder_ / "small.dll"), "fits");
  EXPECT_EQ(readFile(systemFolder_ / "after.dll"), "fits too");
  EXPECT_EQ(filesWritten(),
            (std::set<std::string>{"W/System/zcodec.dll", "W/system32/small.dll",
                                   "W/system32/after.dll", "W/system32/instmark.dll"}));
}

TEST_F(ArchiveRun, ACompressionLibraryThatDoesNotFitEndsTheRunWithTheIncompleteStatus) {
  const auto result = run(installerWith(archiveOf({entryOf("a.dll", "x")})),
                          {.fileSizeLimit = readFile(INSTALLER_ZLIB_FILE).size() - 1});
  EXPECT_EQ(result.exitCode, kIncomplete);
  EXPECT_FALSE(fs::exists(libraryFile_));
  EXPECT_FALSE(fs::exists(systemFolder_ / "a.dll"));
}

// Of the registration list, a library that is not there is one this archive does not carry: no
// failure. One that is there but cannot be registered is.
TEST_F(ArchiveRun, ALibraryThatIsThereButCannotRegisterEndsWithTheIncompleteStatus) {
  writeFile(systemFolder_ / "auxlib2.dll", "not a library");
  const auto result = runWith(archiveOf({entryOf("a.dll", "x")}));
  EXPECT_EQ(result.exitCode, kIncomplete);
  EXPECT_TRUE(result.messageBoxes.empty());
  EXPECT_EQ(readFile(systemFolder_ / "a.dll"), "x");
  EXPECT_TRUE(fs::exists(systemFolder_ / "instmark.dll"));
}

// With its logging category on, the run names each entry it could not place and each library that
// did not register, with why; with it off, it logs none of that.
TEST_F(ArchiveRun, LogsWhatItCouldNotPlaceOrRegisterOnlyWhenAsked) {
  auto damaged = entryOf("a.dll", patterned(3000), 1000);
  damaged.chunks[1] = scrambled(damaged.chunks[1]);
  writeFile(systemFolder_ / "auxlib2.dll", "not a library");
  const auto program = installerWith(archiveOf({damaged, entryOf("b.dll", "clean")}));
  using ::testing::HasSubstr;
  using ::testing::Not;
  for (const bool on : {true, false}) {
    SCOPED_TRACE(on ? "category on" : "category off");
    const auto result = run(program, {.loggingRules = on ? "brenlow.installer=true" : ""});
    EXPECT_EQ(result.exitCode, kIncomplete);
    if (!on) {
      EXPECT_THAT(result.standardError, Not(HasSubstr("brenlow.installer")));
      continue;
    }
    EXPECT_THAT(result.standardError,
                HasSubstr("brenlow.installer: entry a.dll not placed in " + systemFolder_.string() +
                          ": a chunk did not inflate\n"));
    EXPECT_THAT(result.standardError, HasSubstr("brenlow.installer: DllRegisterServer of " +
                                                (systemFolder_ / "auxlib2.dll").string() +
                                                " failed: the library does not load: "));
    EXPECT_THAT(result.standardError, Not(HasSubstr("entry b.dll")));
  }
}

}  // namespace
}  // namespace installer::test
