/*
 * Loops pread over short transfers and signal interruptions until the whole request is read or the
 * file stops giving bytes.
 */
#include "engine/read/FileRead.h"

#include <unistd.h>

#include <cerrno>

namespace engine {

std::size_t readAt(int fd, std::int64_t offset, void* buffer, std::size_t size) {
  auto* bytes = static_cast<unsigned char*>(buffer);
  std::size_t done = 0;
  while (done < size) {
    const ssize_t got = ::pread(fd, bytes + done, size - done,
                                static_cast<off_t>(offset) + static_cast<off_t>(done));
    if (got > 0) {
      done += static_cast<std::size_t>(got);
    } else if (got == 0 || errno != EINTR) {
      break;
    }
  }
  return done;
}

}  // namespace engine
