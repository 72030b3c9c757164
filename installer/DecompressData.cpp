#include "installer/DecompressData.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <span>

#include "winport/kernel/Library.h"
#include "winport/machine/WindowsFolder.h"

namespace installer {

namespace {

// zlib's uncompress as the library exports it; its lengths are unsigned long.
using UncompressFunction = int(unsigned char* destination, unsigned long* destinationLength,
                               const unsigned char* source, unsigned long sourceLength);

// Binds uncompress on first use. A failed binding is tried again on the next call, so a library
// that appears later is still found; once bound, the library stays loaded for the program's life.
UncompressFunction* boundUncompress() {
  static UncompressFunction* bound = nullptr;
  if (bound != nullptr) return bound;
  auto library =
      winport::kernel::Library::load(winport::machine::compressionLibraryFolder() / "zcodec.dll");
  if (!library) return nullptr;
  auto* function = reinterpret_cast<UncompressFunction*>(library->symbol("uncompress"));
  if (function == nullptr) return nullptr;
  library->keepLoaded();
  bound = function;
  return bound;
}

// room bytes to inflate into. A damaged chunk may claim up to the limit while holding a few
// bytes, so the claim must cost nothing by itself: the buffer is never cleared (only the pages
// uncompress writes are touched), and it is kept and reused, grown only when a larger capacity
// is asked for, so a run of such claims does not pay for a fresh block each time.
std::span<std::byte> inflateBuffer(std::size_t room) {
  thread_local std::unique_ptr<std::byte[]> buffer;
  thread_local std::size_t size = 0;
  if (room > size) {
    buffer.reset();
    buffer = std::make_unique_for_overwrite<std::byte[]>(room);
    size = room;
  }
  return {buffer.get(), room};
}

}  // namespace

std::optional<int> DecompressData(std::vector<std::byte>& data, std::int32_t RawUpperBound) {
  UncompressFunction* uncompress = boundUncompress();
  if (uncompress == nullptr) return std::nullopt;

  const double raw = RawUpperBound;
  const double capacity = std::nearbyint(raw + raw * 0.01 + 12);
  if (!(capacity >= 0 && capacity <= static_cast<double>(kMaximumInflatedChunk))) {
    data.clear();
    return kBufferError;
  }

  const std::span<std::byte> inflated = inflateBuffer(static_cast<std::size_t>(capacity) + 1);
  auto length = static_cast<unsigned long>(capacity);
  const int rc = uncompress(reinterpret_cast<unsigned char*>(inflated.data()), &length,
                            reinterpret_cast<const unsigned char*>(data.data()), data.size());
  data.assign(inflated.begin(), inflated.begin() + std::min<std::size_t>(length, inflated.size()));
  return rc;
}

}  // namespace installer
