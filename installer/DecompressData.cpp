#include "installer/DecompressData.h"

#include <algorithm>
#include <cmath>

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

  std::vector<std::byte> inflated(static_cast<std::size_t>(capacity) + 1);
  auto length = static_cast<unsigned long>(capacity);
  const int rc = uncompress(reinterpret_cast<unsigned char*>(inflated.data()), &length,
                            reinterpret_cast<const unsigned char*>(data.data()), data.size());
  inflated.resize(std::min<std::size_t>(length, inflated.size()));
  data = std::move(inflated);
  return rc;
}

}  // namespace installer
