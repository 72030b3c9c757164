#pragma once
// Reading a file's bytes at an offset, whatever signals and short transfers interrupt the read.

#include <cstddef>
#include <cstdint>

namespace engine {

// Reads up to `size` bytes at `offset` of the open file `fd` into `buffer`; returns how many it
// read: fewer only at the end of the file (or where it ends now, for a file that shrank) or on a
// read error.
std::size_t readAt(int fd, std::int64_t offset, void* buffer, std::size_t size);

}  // namespace engine
