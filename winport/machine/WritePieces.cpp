/*
 * Feeds a buffer to write(2) in kWritePieceBytes pieces, going on past partial writes until every
 * byte is out.
 */
#include "winport/machine/WritePieces.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace winport::machine {

bool writeInPieces(int fd, std::span<const std::byte> bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    // For example, 70000 bytes go out as 32768, 32768 and 4464 when each call writes all it is
    // given.
    const std::span<const std::byte> piece =
        bytes.subspan(done, std::min(kWritePieceBytes, bytes.size() - done));
    const ssize_t written = ::write(fd, piece.data(), piece.size());
    if (written < 0 && errno == EINTR) continue;
    // A write of zero bytes ends the loop with false rather than retrying forever.
    if (written <= 0) return false;
    done += static_cast<std::size_t>(written);
  }
  return true;
}

}  // namespace winport::machine
