/*
 * Keeps a process-wide list of resources that register themselves during static initialisation and
 * looks them up by type and id. Each registration appends one entry under the table's mutex. A
 * lookup scans the same list under the same lock and returns a view of the registered bytes, never
 * a copy.
 */
#include "winport/kernel/Resources.h"

#include <algorithm>
#include <cctype>
#include <mutex>
#include <vector>

namespace winport::kernel {
namespace {

struct Resource {
  std::string_view type;
  int id;
  std::span<const std::byte> bytes;
};

// Function-local, so it exists before the first registration whatever order the static
// initialisers of the generated sources run in.
struct ResourceTable {
  std::mutex mutex;
  std::vector<Resource> resources;
};

ResourceTable& table() {
  static ResourceTable instance;
  return instance;
}

// std::ranges::equal returns false when the lengths differ, so "BIT" never matches "BITMAP".
bool sameType(std::string_view a, std::string_view b) {
  return std::ranges::equal(
      a, b, [](unsigned char x, unsigned char y) { return std::toupper(x) == std::toupper(y); });
}

}  // namespace

std::optional<std::span<const std::byte>> findResource(std::string_view type, int id) {
  ResourceTable& resources = table();
  // The lock keeps a lookup from reading the vector while a registration is growing it.
  const std::lock_guard lock(resources.mutex);
  for (const auto& resource : resources.resources) {
    // The scan is linear and stops at the first match, so if the same type and id are registered
    // twice, the later bytes are never returned.
    if (resource.id == id && sameType(resource.type, type)) return resource.bytes;
  }
  return std::nullopt;
}

ResourceRegistration::ResourceRegistration(const char* type, int id, const unsigned char* bytes,
                                           std::size_t size) {
  ResourceTable& resources = table();
  const std::lock_guard lock(resources.mutex);
  resources.resources.push_back({type, id, std::as_bytes(std::span(bytes, size))});
}

}  // namespace winport::kernel
