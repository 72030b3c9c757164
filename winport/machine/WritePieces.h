#pragma once
// Files we write reach the kernel in pieces of one size, whatever size the writer hands over. On
// the machines we run on a single write(2) of a megabyte costs the kernel many times what the same
// bytes cost in pieces of tens of kilobytes, and that cost varies from run to run; pieces of this
// size (measured against twice as large) keep an output's system time low and steady. Reads are
// not affected.

#include <cstddef>
#include <span>

namespace winport::machine {

inline constexpr std::size_t kWritePieceBytes = std::size_t{32} << 10;

// Writes all of `bytes` at the descriptor's offset, at most kWritePieceBytes per call, an
// interrupted call retried. False when a call fails or writes nothing.
bool writeInPieces(int fd, std::span<const std::byte> bytes);

}  // namespace winport::machine
