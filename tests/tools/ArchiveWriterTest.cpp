// The packer's archives, read back with the installer's own record reader and zlib.

#include <cstdio>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>
#include <zlib.h>

#include "installer/archive/ArchiveRecords.h"
#include "tools/ArchiveWriter.h"
#include "winport/machine/AnsiCodePage.h"

namespace tools {
namespace {

namespace fs = std::filesystem;

// Copies the string's bytes unchanged, for entry contents given as text.
std::vector<std::byte> bytesOf(const std::string& text) {
  const auto* first = reinterpret_cast<const std::byte*>(text.data());
  return {first, first + text.size()};
}

// Mostly 'a' with every seventh byte varied (i*31/7 cut to a char), so the data compresses yet is
// not one repeated byte.
std::string patterned(std::size_t size) {
  std::string bytes(size, 'a');
  for (std::size_t i = 0; i < size; i += 7) bytes[i] = static_cast<char>(i * 31 / 7);
  return bytes;
}

// The program image (imageSize bytes of zeros) followed by the archive, as a file to read back.
class PackedFile : public ::testing::Test {
 protected:
  // Removes each test's file afterwards; the process id in the name keeps test processes running
  // at once apart.
  ~PackedFile() override { fs::remove(path_); }

  // Writes imageSize zero bytes and then the archive to path_, as the archive follows a program
  // image, and opens the file with the installer's ArchiveStream.
  installer::ArchiveStream open(const std::vector<std::byte>& archive, std::size_t imageSize) {
    std::ofstream out(path_, std::ios::binary);
    out << std::string(imageSize, '\0');
    out.write(reinterpret_cast<const char*>(archive.data()),
              static_cast<std::streamsize>(archive.size()));
    out.close();
    auto stream = installer::ArchiveStream::open(path_);
    // Throwing fails the test with a message when the reader refuses the file.
    if (!stream) throw std::runtime_error("unreadable archive");
    return std::move(*stream);
  }

  // Reads one entry's chunk stream, checking each chunk, and returns the inflated contents.
  static std::string inflateEntry(installer::ArchiveStream& stream,
                                  std::vector<std::int32_t>& rawUpperBounds) {
    std::string contents;
    while (true) {
      // A chunk is a packed length, a raw length and the packed bytes; a packed length of 0 ends
      // the entry.
      const auto packed = stream.readI32().value();
      if (packed == 0) return contents;
      EXPECT_GT(packed, 0) << "scrambled chunk";
      const auto raw = stream.readI32().value();
      rawUpperBounds.push_back(raw);
      // Both stored lengths are one less than their byte counts: "x" is stored with raw length 0
      // and inflates to 1 byte.
      const auto data = stream.readBytes(std::int64_t{packed} + 1).value();
      EXPECT_EQ(data.substr(0, 2), "\x78\xDA");  // zlib at the best compression
      std::string inflated(static_cast<std::size_t>(raw) + 1, '\0');
      uLongf length = inflated.size();
      // uncompress must fill exactly raw+1 bytes (checked next), so a wrong raw field fails even
      // when the data inflates.
      EXPECT_EQ(uncompress(reinterpret_cast<Bytef*>(inflated.data()), &length,
                           reinterpret_cast<const Bytef*>(data.data()), data.size()),
                Z_OK);
      EXPECT_EQ(length, inflated.size());
      contents += inflated;
    }
  }

  // A fixed name per process in the system temporary folder, shared by every step of one test.
  fs::path path_ = fs::temp_directory_path() / ("packed-" + std::to_string(::getpid()) + ".bin");
};

TEST_F(PackedFile, WritesEveryFieldAsTheInstallerReadsIt) {
  // The name goes through the ANSI code page, as the record stores it, so a non-ASCII name is
  // compared after the same conversion.
  const std::string arabicName = winport::machine::utf8ToAnsi("مكتبة.dll").value();
  const std::string large = patterned(600'000);
  // The last argument, 1000, matches the 1000-byte image that open writes before the archive.
  const auto archive = packArchive("Title", "",
                                   {{"large.dll", bytesOf(large), 45000.25},
                                    {"empty.dll", {}, 1.5},
                                    {arabicName, bytesOf("x"), 2.0}},
                                   1000);
  auto stream = open(archive, 1000);
  EXPECT_EQ(stream.archiveStart(), 1001);

  const auto header = installer::readArchiveHeader(stream).value();
  EXPECT_EQ(header.Title, "Title");
  EXPECT_EQ(header.EntryCount, 3);
  EXPECT_EQ(header.Comment, "");

  struct Expected {
    std::string name;
    std::string contents;
    double date;
    std::vector<std::int32_t> rawUpperBounds;
  };
  // 600,000 bytes come back as chunks of 262,145, 262,145 and 75,710 bytes, each stored as its
  // size minus one; the empty entry has no chunks at all.
  const Expected expected[] = {{"large.dll", large, 45000.25, {262'144, 262'144, 75'709}},
                               {"empty.dll", "", 1.5, {}},
                               {arabicName, "x", 2.0, {0}}};
  for (const auto& entry : expected) {
    const auto record = installer::readEntryRecord(stream).value();
    EXPECT_EQ(record.Name, entry.name);
    EXPECT_EQ(record.OriginalSize, static_cast<std::int32_t>(entry.contents.size()));
    EXPECT_EQ(record.FileDate, entry.date);
    // The bytes the chunk stream used must equal the record's PackedSize.
    const auto before = stream.remaining();
    std::vector<std::int32_t> rawUpperBounds;
    EXPECT_EQ(inflateEntry(stream, rawUpperBounds), entry.contents);
    EXPECT_EQ(rawUpperBounds, entry.rawUpperBounds);
    EXPECT_EQ(before - stream.remaining(), record.PackedSize);
  }
  // Nothing may follow the last entry.
  EXPECT_EQ(stream.remaining(), 0);
}

TEST(PackArchive, RefusesWhatTheInstallerWouldRefuse) {
  // Refused in turn: empty, parent references, rooted and drive-relative paths, a trailing or
  // doubled backslash, a forward slash and a tab.
  const std::vector<std::string> unsafeNames = {
      "", "..", "..\\x.dll", "\\x.dll", "C:x.dll", "sub\\", "a\\\\b.dll", "x/y.dll", "x\ty.dll"};
  for (const auto& name : unsafeNames) {
    EXPECT_THROW(packArchive("", "", {{name, bytesOf("x"), 0}}, 10), PackError) << name;
  }
  // A 256-character title, a 32,768-character comment and an archive with no entries are refused
  // too.
  EXPECT_THROW(packArchive(std::string(256, 't'), "", {{"a.dll", {}, 0}}, 10), PackError);
  EXPECT_THROW(packArchive("", std::string(32768, 'c'), {{"a.dll", {}, 0}}, 10), PackError);
  EXPECT_THROW(packArchive("", "", {}, 10), PackError);
  // A subfolder joined by a single backslash is allowed, unlike the names above.
  EXPECT_NO_THROW(packArchive("", "", {{"sub\\a.dll", {}, 0}}, 10));
}

}  // namespace
}  // namespace tools
