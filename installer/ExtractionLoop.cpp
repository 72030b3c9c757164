/*
 * Extracts the selected entries of an archive into a folder. extractEntries rewinds, reads the
 * header and then each entry record in turn; a selected entry goes through ExtractionRun::extract,
 * any other through passOver, and both leave the stream at the next record. Each entry's chunks
 * are inflated one by one into a StagedFile, which is committed only when every chunk inflated.
 * When the archive ends inside an entry the loop stops, since later records cannot be located.
 */
#include "installer/ExtractionLoop.h"

#include <cstdlib>
#include <optional>
#include <system_error>
#include <vector>

#include "installer/DecompressData.h"
#include "installer/InstallerLog.h"
#include "installer/StagedFile.h"
#include "installer/archive/ArchiveFormat.h"
#include "installer/archive/ArchiveRecords.h"
#include "installer/archive/EntryName.h"
#include "installer/frmProgress.h"
#include "winport/machine/AnsiCodePage.h"
#include "winport/machine/DateNumber.h"
#include "winport/machine/FileHelpers.h"
#include "winport/ui/Shell.h"

namespace installer {

namespace {

namespace fs = std::filesystem;

class ExtractionRun {
 public:
  ExtractionRun(ArchiveStream& archive, const fs::path& ExtractTo, ExtractionOptions options,
                frmProgress& progress, std::int64_t TotalBytes)
      : archive_(archive),
        ExtractTo_(ExtractTo),
        options_(options),
        progress_(progress),
        TotalBytes_(TotalBytes) {}

  ExtractionResult result() const { return {ErrorFlag_, everyEntryPlaced_}; }

  // Moves over an entry's chunk stream without extracting it. False when it runs past the archive.
  bool passOver(const EntryRecord& record) {
    // skip fails when PackedSize runs past the archive; endedInside then flags the entry and
    // returns false.
    return archive_.skip(record.PackedSize) || endedInside(record);
  }

  // False when the archive ends inside the entry; extraction cannot go on after that.
  bool extract(const EntryRecord& record) {
    const auto stored = safeRelativePath(record.Name);
    if (!stored) {
      ErrorFlag_ = true;
      notPlaced(record, "its name leads out of the destination folder");
      // The chunks are still passed over so that the next record is reached.
      return passOver(record);
    }
    // The keep-newer rule looks at the name as stored, folder parts included.
    if (options_.chkLeave && existingFileIsNewer(*stored, record.FileDate)) return passOver(record);

    // With chkPath off, a stored docs/a.txt lands as a.txt directly in ExtractTo.
    const fs::path relative = options_.chkPath ? *stored : stored->filename();
    if (relative.has_parent_path()) {
      winport::machine::createFolderPath(ExtractTo_, relative.parent_path());
    }
    // May hold nothing; the chunks are then still read to keep the stream in step, and the entry
    // is logged as not placed.
    auto target = StagedFile::create(ExtractTo_, relative);

    progress_.lblOperation.setCaption(QString::fromUtf8("استخراج ") +
                                      QString::fromStdString(relative.filename().string()) +
                                      QStringLiteral("..."));
    winport::ui::doEvents();
    ErrorFlag_ = false;
    return extractChunks(record, target);
  }

 private:
  bool existingFileIsNewer(const fs::path& relative, double FileDate) const {
    std::error_code error;
    const auto modified = fs::last_write_time(ExtractTo_ / relative, error);
    // A file that is missing or cannot be read counts as not newer, so it is written.
    return !error && winport::machine::dateNumberFromFileTime(modified) > FileDate;
  }

  bool extractChunks(const EntryRecord& record, std::optional<StagedFile>& target) {
    bool inflated = true;
    while (true) {
      // Each chunk is a packed bound, a raw bound and |packed| + 1 data bytes, and kEndMark in
      // place of a packed bound closes the stream; 99 and -99 both mean 100 bytes.
      const auto PackedUpperBound = archive_.readI32();
      if (!PackedUpperBound) return endedInside(record);
      if (*PackedUpperBound == kEndMark) break;

      // A scrambled chunk (negative bound) is read like any other and fails to inflate.
      const std::int64_t dataCount = std::llabs(std::int64_t{*PackedUpperBound}) + 1;
      const auto RawUpperBound = archive_.readI32();
      // Checked before the buffer is allocated, so a bound such as INT32_MIN, widened to
      // 2147483649 bytes, is refused without spending memory.
      if (!RawUpperBound || dataCount > archive_.remaining()) return endedInside(record);
      std::vector<std::byte> buffer(static_cast<std::size_t>(dataCount));
      if (!archive_.read(buffer)) return endedInside(record);

      const auto rc = DecompressData(buffer, *RawUpperBound);
      // A failed chunk does not stop the entry: later chunks are still read and written, and the
      // entry is only kept from being committed.
      if (!rc || *rc != 0) {
        ErrorFlag_ = true;
        inflated = false;
      }
      if (target) {
        target->write(buffer);
        progress_.Calculate(TotalBytes_, DoneBytes_ + target->size() + 1);
      }
      winport::ui::doEvents();
    }
    if (target) DoneBytes_ += target->size();
    if (!target) {
      notPlaced(record, "its file could not be created");
    } else if (!inflated) {
      notPlaced(record, "a chunk did not inflate");
    } else if (!target->commit()) {
      notPlaced(record, "it could not be put in place complete under its name");
    }
    // True even when the entry was not placed, because the stream now stands at the next record.
    return true;
  }

  // The entries after this one cannot be reached either.
  bool endedInside(const EntryRecord& record) {
    ErrorFlag_ = true;
    notPlaced(record, "the archive ends inside it");
    return false;
  }

  void notPlaced(const EntryRecord& record, const char* why) {
    everyEntryPlaced_ = false;
    qCInfo(installerLog, "entry %s not placed in %s: %s",
           winport::machine::ansiToUtf8(record.Name).c_str(), ExtractTo_.c_str(), why);
  }

  ArchiveStream& archive_;
  const fs::path& ExtractTo_;
  ExtractionOptions options_;
  frmProgress& progress_;
  std::int64_t TotalBytes_;
  std::int64_t DoneBytes_ = 0;
  bool ErrorFlag_ = false;
  bool everyEntryPlaced_ = true;
};

std::int64_t selectedBytes(std::span<const std::int32_t> EntrySizes, const ListBox& lstFiles) {
  std::int64_t total = 0;
  // Only indices present in both count; summing in 64 bits keeps many large int32 sizes from
  // overflowing.
  for (std::size_t i = 0; i < EntrySizes.size() && i < lstFiles.size(); ++i) {
    if (lstFiles[i].selected) total += EntrySizes[i];
  }
  return total;
}

}  // namespace

ExtractionResult extractEntries(ArchiveStream& archive, std::span<const std::int32_t> EntrySizes,
                                const ListBox& lstFiles, const fs::path& ExtractTo,
                                ExtractionOptions options, frmProgress& progress) {
  // The header is read again from the start so that the first entry record follows it.
  archive.rewind();
  const auto header = readArchiveHeader(archive);
  if (!header) {
    qCInfo(installerLog, "no entry placed: the archive's header runs past its end");
    return {.ErrorFlag = true, .everyEntryPlaced = false};
  }

  ExtractionRun run(archive, ExtractTo, options, progress, selectedBytes(EntrySizes, lstFiles));
  for (int i = 0; i < header->EntryCount; ++i) {
    const auto record = readEntryRecord(archive);
    if (!record) {
      qCInfo(installerLog,
             "entry %d and those after it not placed: its record runs past the archive", i + 1);
      return {.ErrorFlag = true, .everyEntryPlaced = false};
    }
    // Entries beyond the list box count as not selected and are passed over.
    const bool selected = static_cast<std::size_t>(i) < lstFiles.size() && lstFiles[i].selected;
    const bool intact = selected ? run.extract(*record) : run.passOver(*record);
    // Stops at the first entry the archive ends inside; the flags set there go out through
    // result().
    if (!intact) break;
  }
  return run.result();
}

}  // namespace installer
