// The size, time, name and selection texts the job list shows and reads.

#include <cstdint>
#include <filesystem>
#include <fstream>

#include <QLocale>
#include <gtest/gtest.h>

#include "cutter/job/TextFormats.h"
#include "tests/support/TemporaryFolder.h"

namespace cutter {
namespace {

// Sets the locale whose decimal separator the size texts use, for one test.
class ScopedLocale {
 public:
  explicit ScopedLocale(const QLocale& locale) { QLocale::setDefault(locale); }
  ~ScopedLocale() { QLocale::setDefault(previous_); }
  // Copies are deleted so no copy restores the locale a second time.
  ScopedLocale(const ScopedLocale&) = delete;
  ScopedLocale& operator=(const ScopedLocale&) = delete;

 private:
  // Built before the constructor's body runs, so it holds the default locale from before the test,
  // which the destructor restores.
  QLocale previous_;
};

TEST(TextFormats, GetFileSizeChoosesTheUnitAndRoundsHalvesToEven) {
  const ScopedLocale english(QLocale(QLocale::English, QLocale::UnitedStates));
  const tests::support::TemporaryFolder folder;
  struct Case {
    std::uintmax_t bytes;
    std::int32_t codeIn;
    const char* text;
    std::int32_t codeOut;
  };
  // A chosen-by-size code gives Bytes under 1024, KB under 1048576 and MB beyond, with no larger
  // unit; KB shows up to three decimals and MB two, trailing zeros dropped, so 5000000 bytes,
  // 4.768 MB, shows as 4.77. A given code is kept, and 7, no unit, gives an empty text.
  const Case cases[] = {
      {0, SizeChosenBySize, "0 Bytes", SizeInBytes},
      {1, SizeChosenBySize, "1 Byte", SizeInBytes},
      {1023, SizeChosenBySize, "1023 Bytes", SizeInBytes},
      {1024, SizeChosenBySize, "1 KB", SizeInKilobytes},
      {1088, SizeChosenBySize, "1.062 KB", SizeInKilobytes},  // 1.0625: a half, to even
      {1089, SizeChosenBySize, "1.063 KB", SizeInKilobytes},
      {1536, SizeChosenBySize, "1.5 KB", SizeInKilobytes},
      {1048575, SizeChosenBySize, "1023.999 KB", SizeInKilobytes},
      {1048576, SizeChosenBySize, "1 MB", SizeInMegabytes},
      {1179648, SizeChosenBySize, "1.12 MB", SizeInMegabytes},  // 1.125: a half, to even
      {5000000, SizeChosenBySize, "4.77 MB", SizeInMegabytes},
      {2684354560, SizeChosenBySize, "2560 MB", SizeInMegabytes},  // 2.5 GiB, beyond 32 bits
      {1048576, SizeInBytes, "1048576 Bytes", SizeInBytes},        // a given code is kept
      {1536, SizeInMegabytes, "0 MB", SizeInMegabytes},
      {1536, 7, "", 7},
  };
  for (const Case& c : cases) {
    // Each byte count gets its own file name, so no case reuses an earlier file's size.
    const std::filesystem::path file = folder.path() / std::to_string(c.bytes);
    // Creates the empty file that resize_file needs; the temporary closes it at once.
    std::ofstream{file};
    std::filesystem::resize_file(file, c.bytes);  // sparse: no test writes gigabytes
    // GetFileSize takes the code by reference and writes back the unit it used.
    std::int32_t code = c.codeIn;
    EXPECT_EQ(GetFileSize(QString::fromStdString(file.string()), code), QString::fromUtf8(c.text))
        << c.bytes;
    EXPECT_EQ(code, c.codeOut) << c.bytes;
  }
}

TEST(TextFormats, GetFileSizeUsesTheLocaleSeparatorAndReportsFailureAsMinusOne) {
  const ScopedLocale german(QLocale(QLocale::German, QLocale::Germany));
  const tests::support::TemporaryFolder folder;
  const std::filesystem::path file = folder.path() / "f";
  std::ofstream{file};
  std::filesystem::resize_file(file, 1536);
  std::int32_t code = SizeChosenBySize;
  EXPECT_EQ(GetFileSize(QString::fromStdString(file.string()), code), QStringLiteral("1,5 KB"));

  // A missing path and a folder are both unreadable: the text is -1 and the code stays untouched.
  for (const std::filesystem::path& unreadable : {folder.path() / "missing", folder.path()}) {
    code = SizeChosenBySize;
    EXPECT_EQ(GetFileSize(QString::fromStdString(unreadable.string()), code), QStringLiteral("-1"));
    EXPECT_EQ(code, SizeChosenBySize);
  }
}

TEST(TextFormats, TimeText) {
  // Minutes are not wrapped into hours: 2147483647 ms is 35791 minutes, 23 seconds and 647 ms.
  const std::pair<std::int32_t, const char*> cases[] = {
      {0, "0:00.000"},        {1023, "0:01.023"},           {61500, "1:01.500"},
      {3600000, "60:00.000"}, {2147483647, "35791:23.647"},
  };
  for (const auto& [milliseconds, text] : cases)
    EXPECT_EQ(TimeText(milliseconds), QString::fromUtf8(text)) << milliseconds;
}

TEST(TextFormats, FileNameFromPathTriesSlashThenBackslashThenColon) {
  // A slash is searched first, so C:\a/b\c.mp3 keeps b\c.mp3 and a:b.wav keeps its colon; a
  // trailing separator gives an empty name, and C:song.mp3, with neither slash, comes back with
  // its colon as an underscore.
  const std::pair<const char*, const char*> cases[] = {
      {"C:\\Music\\a.mp3", "a.mp3"}, {"C:/x/y.ogg", "y.ogg"}, {"C:\\a/b\\c.mp3", "b\\c.mp3"},
      {"C:song.mp3", "C_song.mp3"},  {"C:\\Music\\", ""},     {"/home/u/a:b.wav", "a:b.wav"},
  };
  for (const auto& [path, name] : cases)
    EXPECT_EQ(FileNameFromPath(QString::fromUtf8(path)), QString::fromUtf8(name)) << path;
}

TEST(TextFormats, SelectionTextsGiveTheirFilesInOrder) {
  // NUL separates the folder from each name in a several-file selection; a text without one is a
  // single full path.
  const QChar nul(0);
  const QString several =
      QStringLiteral("/music") + nul + QStringLiteral("b.mp3") + nul + QStringLiteral("a b.wav");
  const QString atRoot =
      QStringLiteral("/") + nul + QStringLiteral("x.ogg") + nul + QStringLiteral("y.ogg");
  const std::pair<QString, QStringList> cases[] = {
      {QStringLiteral("/music/one.wav"), {QStringLiteral("/music/one.wav")}},
      {several, {QStringLiteral("/music/b.mp3"), QStringLiteral("/music/a b.wav")}},
      {atRoot, {QStringLiteral("/x.ogg"), QStringLiteral("/y.ogg")}},  // no doubled separator
  };
  for (const auto& [selection, files] : cases)
    EXPECT_EQ(SelectedFiles(selection), files) << selection.toStdString();
}

}  // namespace
}  // namespace cutter
