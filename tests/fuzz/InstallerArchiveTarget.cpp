// The installer's directory pass and extraction loop fed with any bytes as the archive appended to
// its program file (a trailer pointing at the first byte is added), extracting into a fresh
// destination. Beyond the sanitizers, three rules are checked after every input:
//   - nothing is written outside the destination: the destination lies 90 folders deep in this
//     target's own folder, deeper than any "..\" chain a 255-byte entry name can hold, and every
//     path in that folder but the destination's is the same as before the input;
//   - no partial file under a final name: every file in the destination holds the complete
//     inflated contents of an entry whose name stands for that path;
//   - a run that says every entry is in place has each entry's file in place, with the contents
//     of the last entry of that name.

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <QApplication>
#include <zlib.h>

#include "installer/ArchiveDirectory.h"
#include "installer/DecompressData.h"
#include "installer/ExtractionLoop.h"
#include "installer/archive/ArchiveFormat.h"
#include "installer/archive/ArchiveRecords.h"
#include "installer/archive/EntryName.h"
#include "installer/frmProgress.h"
#include "tests/fuzz/FuzzTarget.h"
#include "tests/support/TemporaryFolder.h"

namespace {

namespace fs = std::filesystem;

constexpr int kNesting = 90;

[[noreturn]] void broken(const std::string& rule, const fs::path& path) {
  std::fprintf(stderr, "installer archive fuzz target: %s: %s\n", rule.c_str(), path.c_str());
  std::abort();
}

std::string readWhole(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::set<fs::path> everythingUnder(const fs::path& folder) {
  std::set<fs::path> paths;
  for (const auto& item : fs::recursive_directory_iterator(folder)) paths.insert(item.path());
  return paths;
}

// The process-wide setting: the application object the progress window needs, and a Windows
// folder holding the compression library, set as windir.
class Machine {
 public:
  Machine() {
    ::setenv("windir", (root_ / "W").c_str(), 1);
    fs::create_directories(root_ / "W" / "System");
    fs::copy_file(BRENLOW_ZLIB_REAL_FILE, root_ / "W" / "System" / "zcodec.dll");
    fs::path folder = root_.path();
    for (int i = 0; i < kNesting; ++i) folder /= "d";
    fs::create_directories(folder);
    destination_ = folder / "system32";
    baseline_ = everythingUnder(root_);
    baseline_.insert(programFile());
  }

  fs::path programFile() const { return root_ / "program"; }
  const fs::path& destination() const { return destination_; }

  // Every path of the folder that is neither in the destination nor there before any input.
  void expectNothingOutsideTheDestination() const {
    for (const auto& path : everythingUnder(root_)) {
      const auto relative = path.lexically_relative(destination_);
      const bool inside = !relative.empty() && *relative.begin() != "..";
      if (!inside && path != destination_ && !baseline_.contains(path))
        broken("written outside the destination", path);
    }
  }

 private:
  // Set before the application object reads it.
  struct OffscreenPlatform {
    OffscreenPlatform() { ::setenv("QT_QPA_PLATFORM", "offscreen", 1); }
  } platform_;
  int argc_ = 1;
  char name_[5] = "fuzz";
  char* argv_[2] = {name_, nullptr};
  QApplication application_{argc_, argv_};
  tests::support::TemporaryFolder root_;
  fs::path destination_;
  std::set<fs::path> baseline_;
};

Machine& machine() {
  static Machine instance;
  return instance;
}

// One chunk inflated without a size bound of its own (only the installer's limit); nullopt
// where it is not one complete zlib stream.
std::optional<std::string> inflateWhole(const std::vector<std::byte>& data) {
  z_stream stream{};
  if (inflateInit(&stream) != Z_OK) return std::nullopt;
  const std::unique_ptr<z_stream, decltype(&inflateEnd)> ended(&stream, &inflateEnd);
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<std::byte*>(data.data()));
  stream.avail_in = static_cast<uInt>(data.size());
  std::string out;
  int rc = Z_OK;
  char block[16384];
  while (rc == Z_OK) {
    stream.next_out = reinterpret_cast<Bytef*>(block);
    stream.avail_out = sizeof block;
    rc = inflate(&stream, Z_NO_FLUSH);
    out.append(block, sizeof block - stream.avail_out);
    if (static_cast<std::int64_t>(out.size()) > installer::kMaximumInflatedChunk) rc = Z_BUF_ERROR;
  }
  if (rc != Z_STREAM_END) return std::nullopt;
  return out;
}

// What the archive asks for, read on its own: for each entry whose name is a safe path and whose
// chunks all inflate, the path and its complete contents, in archive order.
struct ExpectedFile {
  fs::path relative;
  std::string contents;
};

std::vector<ExpectedFile> completeEntries(installer::ArchiveStream& archive,
                                          bool& everyEntryUsable) {
  std::vector<ExpectedFile> entries;
  everyEntryUsable = false;
  archive.rewind();
  const auto header = installer::readArchiveHeader(archive);
  if (!header) return entries;
  everyEntryUsable = true;
  for (int i = 0; i < header->EntryCount; ++i) {
    const auto record = installer::readEntryRecord(archive);
    if (!record) break;
    const auto stored = installer::safeRelativePath(record->Name);
    bool inflated = true;
    std::string contents;
    while (true) {
      const auto PackedUpperBound = archive.readI32();
      if (!PackedUpperBound) return entries;
      if (*PackedUpperBound == installer::kEndMark) break;
      const std::int64_t count = std::llabs(std::int64_t{*PackedUpperBound}) + 1;
      if (!archive.readI32() || count > archive.remaining()) return entries;
      std::vector<std::byte> data(static_cast<std::size_t>(count));
      if (!archive.read(data)) return entries;
      const auto chunk = inflateWhole(data);
      if (chunk) contents += *chunk;
      inflated = inflated && chunk.has_value();
    }
    if (stored && inflated) {
      entries.push_back({*stored, std::move(contents)});
    } else {
      everyEntryUsable = false;
    }
  }
  return entries;
}

void expectOnlyCompleteFiles(const fs::path& destination,
                             const std::vector<ExpectedFile>& entries) {
  std::map<fs::path, std::set<std::string>> complete;
  for (const auto& entry : entries) complete[destination / entry.relative].insert(entry.contents);
  for (const auto& item : fs::recursive_directory_iterator(destination)) {
    if (item.is_directory() && !item.is_symlink()) continue;
    const auto found = complete.find(item.path());
    if (!item.is_regular_file() || found == complete.end())
      broken("a file that is no entry", item.path());
    if (!found->second.contains(readWhole(item.path())))
      broken("a file without an entry's complete contents", item.path());
  }
}

void expectEveryEntryInPlace(const fs::path& destination,
                             const std::vector<ExpectedFile>& entries) {
  std::map<fs::path, const std::string*> last;
  for (const auto& entry : entries) last[destination / entry.relative] = &entry.contents;
  for (const auto& [path, contents] : last) {
    if (!fs::is_regular_file(path) || readWhole(path) != *contents)
      broken("said to be in place but is not", path);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto& setting = machine();
  {
    // The archive starts at the file's first byte: the trailer holds position 1.
    std::ofstream program(setting.programFile(), std::ios::binary | std::ios::trunc);
    program.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    const char trailer[4] = {1, 0, 0, 0};
    program.write(trailer, sizeof trailer);
  }
  fs::create_directory(setting.destination());

  auto archive = installer::ArchiveStream::open(setting.programFile());
  if (!archive) broken("an archive at the first byte cannot be opened", setting.programFile());

  // The directory pass, as the installer makes it.
  std::vector<std::int32_t> EntrySizes;
  installer::ListBox lstFiles;
  if (const auto header = installer::readArchiveHeader(*archive)) {
    for (auto& entry : installer::listEntries(*archive, header->EntryCount)) {
      lstFiles.push_back({std::move(entry.line), true});
      EntrySizes.push_back(entry.OriginalSize);
    }
  }

  if (!lstFiles.empty()) {
    installer::frmProgress progress;
    const auto result = installer::extractEntries(*archive, EntrySizes, lstFiles,
                                                  setting.destination(), {}, progress);
    bool everyEntryUsable = false;
    const auto entries = completeEntries(*archive, everyEntryUsable);
    expectOnlyCompleteFiles(setting.destination(), entries);
    if (result.everyEntryPlaced) {
      if (!everyEntryUsable) broken("a failed entry said to be in place", setting.destination());
      expectEveryEntryInPlace(setting.destination(), entries);
    }
  }
  setting.expectNothingOutsideTheDestination();

  fs::remove_all(setting.destination());
  return 0;
}
