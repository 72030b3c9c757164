#pragma once
// A new file that appears under its name only complete and on the disk. It is created without a
// name in its target's folder (O_TMPFILE), so a process killed while writing it leaves nothing
// behind under any name. commit() flushes it, gives it the target's name in one step (replacing a
// file or a link of that name, never writing through one) and flushes the folder, so the name
// survives a power cut too. Where the file system has no unnamed files, the file is created under
// a hidden unique name instead (winport/machine/HiddenName) and removed again unless committed; a
// killed writer's piece under such a name is removed by the next commit of the same name. The file
// holds its writer's lock from its creation to its close, which is what tells every other writer
// that its piece is still being written. Where the file system keeps no modes, the file is made
// all the same, with what that file system gives every file.

#include <sys/types.h>

#include <cstddef>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

#include "winport/machine/FileHelpers.h"

namespace winport::machine {

class CommittedFile {
 public:
  // A file open for reading and writing that is to become `name` in the folder open as `folder`
  // (kept open by the file), with permissions `mode` where the file system keeps them. nullopt,
  // errno set, when it cannot be made.
  static std::optional<CommittedFile> create(UniqueFd folder, std::string name, mode_t mode);
  // The same for `target`, its folder opened as the path names it.
  static std::optional<CommittedFile> create(const std::filesystem::path& target, mode_t mode);

  CommittedFile(CommittedFile&& other) noexcept;
  CommittedFile& operator=(CommittedFile&&) = delete;
  CommittedFile(const CommittedFile&) = delete;
  CommittedFile& operator=(const CommittedFile&) = delete;
  ~CommittedFile();  // without a successful commit() the file is gone afterwards

  int fd() const { return file_.get(); }
  // A path by which this process can open the file again, for code that only opens by name.
  std::string reopenPath() const;

  // Writes all bytes at the file's offset. A failure sticks: commit() then refuses, and this and
  // every later write return false with errno set to the failed write's error.
  bool write(std::span<const std::byte> bytes);
  // The errno of the write that failed (ENOSPC on a full disk, say), 0 while none did.
  int writeError() const { return writeError_; }

  // Flushes the file, names it, removes the hidden pieces of the same name that ended writers left
  // and flushes the folder. False, errno set to what stopped it, when a write failed or the flush
  // or the naming does; the target is then untouched. Either way the file is closed afterwards.
  bool commit();

 private:
  CommittedFile(UniqueFd folder, UniqueFd file, std::string name, std::string hiddenName,
                std::size_t nameLimit);
  bool giveName();
  bool linkAs(const std::string& name) const;
  void drop() noexcept;

  UniqueFd folder_;
  UniqueFd file_;
  std::string name_;
  std::string hiddenName_;  // the file's name before commit, while it has one
  std::size_t nameLimit_;   // the longest name the folder takes, which a hidden name fits
  int writeError_ = 0;      // errno of the write that failed
  std::size_t bytesSinceWriteback_ = 0;  // written since the disk was last asked to start
};

// A CommittedFile that starts as a copy of the regular file at `path`, to take its place: the same
// contents and permissions, the offset at the end. nullopt (errno set) when the file cannot be
// read, may not be written, or cannot be copied in full, e.g. on a full disk.
std::optional<CommittedFile> copyToReplace(const std::filesystem::path& path);

}  // namespace winport::machine
