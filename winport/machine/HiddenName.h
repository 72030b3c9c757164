#pragma once
// The name a CommittedFile has while it is written where the file system has no unnamed files (and
// for a moment while it replaces a file), and how a piece left under such a name is told from one
// still being written.
//
// The name is the target's hidden behind a dot, with the writer's process id and a count:
// ".<name>.<pid>-<count>". Where that is longer than the folder takes, the name in it is cut to a
// prefix (at a character's start) followed by a digest of the whole name:
// ".<prefix>~<digest>.<pid>-<count>", so every name the folder takes has a hidden name too. The
// pid and count only keep the names of writers apart.
//
// Whether a piece is still being written is told by a lock, which a process in another pid
// namespace or on another machine sharing the folder holds as well as one of ours: the writer
// holds an open-file-description lock on its file for as long as it has the file open, and a
// killed writer's lock went with its descriptors, even while it is a zombie not yet reaped.

#include <cstddef>
#include <string>
#include <string_view>

namespace winport::machine {

// The longest name the folder open as `folder` takes, 255 where it does not say.
std::size_t nameLimitOf(int folder);

// A hidden name for `name` that no other writer uses and that is at most `nameLimit` bytes long,
// where the limit leaves room for the digest and the pid and count at all.
std::string hiddenNameFor(const std::string& name, std::size_t nameLimit);

// Whether `entry` is a hidden name made for `name`, of either form and for any limit.
bool isHiddenNameFor(std::string_view entry, std::string_view name);

enum class WriterLock {
  Held,       // the piece is known to be written as long as the file stays open
  Contended,  // another open file holds a lock on it: a cleanup that is about to remove its name
  Refused,    // the file system takes no such locks
};

// Takes the writer's lock on the file open for writing as `file`: a write lock on the whole file,
// held by this open file (not by the process) until its last descriptor is closed.
WriterLock lockAsWriter(int file);

// Removes from the folder open as `folder` the regular files under hidden names for `name` whose
// writers have certainly ended: those this process can lock itself. Entries of any other name or
// kind stay, and so does every piece where the file system refuses locks: a leak costs less than
// a conversion lost to a removed piece.
void removeLeftHiddenNames(int folder, const std::string& name);

}  // namespace winport::machine
