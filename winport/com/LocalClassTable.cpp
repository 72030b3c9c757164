/*
 * A single process-wide table, guarded by a mutex, maps class ids to factories. Each registration
 * appends its entry, and lookups search from the end so the newest entry for a class wins. The
 * destructor removes the entry matching both its class id and its factory pointer, so revoking an
 * older registration leaves a newer one in place.
 */
#include "winport/com/LocalClassTable.h"

#include <algorithm>
#include <mutex>
#include <vector>

namespace winport::com {
namespace {

struct Entry {
  Guid clsid;
  ComPtr<ClassFactory> factory;
};

// Newest registration last; lookups take the newest of a class.
struct Table {
  std::mutex mutex;
  std::vector<Entry> entries;
};

Table& table() {
  // A function-local static is built on first use, and its initialisation is thread-safe.
  static Table instance;
  return instance;
}

}  // namespace

ComPtr<ClassFactory> localClassObject(const Guid& clsid) {
  Table& shared = table();
  const std::lock_guard lock(shared.mutex);
  const auto found = std::find_if(shared.entries.rbegin(), shared.entries.rend(),
                                  [&](const Entry& entry) { return entry.clsid == clsid; });
  // Copying the ComPtr adds a reference, so the caller's factory outlives a later revoke.
  return found == shared.entries.rend() ? ComPtr<ClassFactory>() : found->factory;
}

LocalClassRegistration::LocalClassRegistration(const Guid& clsid, ComPtr<ClassFactory> factory)
    : clsid_(clsid), factory_(factory.get()) {
  Table& shared = table();
  const std::lock_guard lock(shared.mutex);
  shared.entries.push_back({clsid, std::move(factory)});
}

LocalClassRegistration::~LocalClassRegistration() {
  Table& shared = table();
  ComPtr<ClassFactory> released;  // let go outside the lock: its Release may run any code
  {
    const std::lock_guard lock(shared.mutex);
    const auto found = std::find_if(
        shared.entries.begin(), shared.entries.end(),
        [&](const Entry& e) { return e.clsid == clsid_ && e.factory.get() == factory_; });
    if (found == shared.entries.end()) return;
    released = std::move(found->factory);
    shared.entries.erase(found);
  }
}

}  // namespace winport::com
