#include "winport/machine/WritePieces.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace winport::machine {
namespace {

// Hands `bytes` to writePiece(piece, bytesDoneSoFar) in pieces until all are written.
template <class WritePiece>
bool writeAllInPieces(std::span<const std::byte> bytes, WritePiece writePiece) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const std::span<const std::byte> piece =
        bytes.subspan(done, std::min(kWritePieceBytes, bytes.size() - done));
    const ssize_t written = writePiece(piece, done);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    done += static_cast<std::size_t>(written);
  }
  return true;
}

}  // namespace

bool writeInPieces(int fd, std::span<const std::byte> bytes) {
  return writeAllInPieces(bytes, [&](std::span<const std::byte> piece, std::size_t) {
    return ::write(fd, piece.data(), piece.size());
  });
}

bool writeInPiecesAt(int fd, std::span<const std::byte> bytes, off_t offset) {
  return writeAllInPieces(bytes, [&](std::span<const std::byte> piece, std::size_t done) {
    return ::pwrite(fd, piece.data(), piece.size(), offset + static_cast<off_t>(done));
  });
}

}  // namespace winport::machine
