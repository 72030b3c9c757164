#pragma once
// The place of the next write in a file its writer writes out of order (a header completed at the
// end, a tag appended and the sizes before it corrected), kept so that no descriptor ever goes back
// and none moves on to the file's end from within it. FAT served through FUSE (fusefat) keeps a
// place for each descriptor and follows neither move: one that goes back within a cluster reads
// and writes elsewhere, and one that moves forward to the file's end fails there (EPERM while the
// end is in the first cluster) or writes elsewhere (an end on a cluster's border), with no error
// and whatever is flushed. A descriptor that goes on from where its last write ended, or a new one
// that starts within the file, does neither. So a write where the last one ended goes through the
// same descriptor; one at or past the farthest place the appending descriptor reached goes through
// that; one before it through a descriptor opened for it, which goes on forward from there for as
// long as the writes do.

#include <sys/types.h>

#include <string>

#include "winport/machine/FileHelpers.h"

namespace winport::machine {

class ForwardWrites {
 public:
  // `appending` (not owned, open while this is used) writes the file and stands at the farthest
  // place written, its end while it only appended; `reopenPath` opens the same file again
  // (CommittedFile::reopenPath).
  ForwardWrites(int appending, std::string reopenPath);

  // Moves the place of the next write as lseek(2) does and gives it, or -1 with errno set when the
  // place is before the file's start or the file cannot be opened again.
  off_t seek(off_t offset, int whence);
  // The descriptor the next write goes through, at that place; a write through it moves the place.
  int fd() const { return rewriter_ ? rewriter_.get() : appending_; }
  // Whether that descriptor is the appending one.
  bool appending() const { return !rewriter_; }

 private:
  int appending_;
  std::string reopenPath_;
  UniqueFd rewriter_;  // writes before the appending descriptor's place, while there are any
};

}  // namespace winport::machine
