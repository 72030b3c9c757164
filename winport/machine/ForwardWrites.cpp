#include "winport/machine/ForwardWrites.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace winport::machine {

ForwardWrites::ForwardWrites(int appending, std::string reopenPath)
    : appending_(appending), reopenPath_(std::move(reopenPath)) {}

off_t ForwardWrites::seek(off_t offset, int whence) {
  const off_t here = ::lseek(fd(), 0, SEEK_CUR);
  off_t base = 0;
  if (whence == SEEK_CUR) {
    base = here;
  } else if (whence == SEEK_END) {
    struct stat status {};
    base = ::fstat(appending_, &status) == 0 ? status.st_size : -1;
  } else if (whence != SEEK_SET) {
    errno = EINVAL;
    return -1;
  }
  if (here < 0 || base < 0) return -1;
  const off_t place = base + offset;
  if (place < 0) {
    errno = EINVAL;
    return -1;
  }
  // A descriptor goes on from where its last write ended, whichever it is.
  if (place == here) return place;
  // The appending descriptor only ever moves forward, so its place is the farthest it reached.
  const off_t reached = ::lseek(appending_, 0, SEEK_CUR);
  if (reached < 0) return -1;
  if (place >= reached) {
    rewriter_.reset();
    return ::lseek(appending_, place, SEEK_SET);
  }
  if (!rewriter_ || place < here) {
    UniqueFd rewriter(::open(reopenPath_.c_str(), O_WRONLY | O_CLOEXEC));
    if (!rewriter) return -1;
    rewriter_ = std::move(rewriter);
  }
  return ::lseek(rewriter_.get(), place, SEEK_SET);
}

}  // namespace winport::machine
