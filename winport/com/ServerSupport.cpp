#include "winport/com/ServerSupport.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "winport/com/ClassRegistry.h"
#include "winport/kernel/Library.h"
#include "winport/machine/FileHelpers.h"

namespace winport::com {
namespace {

std::atomic<long> liveObjects{0};

const Guid& classIdOf(const Guid& clsid) { return clsid; }
const Guid& classIdOf(const ServedClass& served) { return served.clsid; }

// Applies change to every class with this library's own path; every class is tried even when one
// fails, so a single bad value does not hide the others.
template <class Class, class Change>
Status forEachClass(std::span<const Class> classes, const void* anyAddressInsideTheLibrary,
                    Change change) noexcept {
  try {
    const auto ownPath = kernel::libraryPathOf(anyAddressInsideTheLibrary);
    if (!ownPath) return kFail;
    Status result = kOk;
    for (const Class& served : classes) {
      if (!succeeded(change(classIdOf(served), *ownPath))) result = kFail;
    }
    return result;
  } catch (...) {
    return kOutOfMemory;
  }
}

}  // namespace

namespace detail {
void objectCreated() noexcept { liveObjects.fetch_add(1, std::memory_order_relaxed); }
void objectDestroyed() noexcept { liveObjects.fetch_sub(1, std::memory_order_relaxed); }
}  // namespace detail

long liveObjectCount() noexcept { return liveObjects.load(std::memory_order_relaxed); }

Status canUnloadNow() noexcept { return liveObjectCount() == 0 ? kOk : kFalse; }

Status getClassObject(std::span<const ServedClass> classes, const Guid* clsid, const Guid* iid,
                      void** object) noexcept {
  if (object == nullptr) return kPointer;
  *object = nullptr;
  if (clsid == nullptr || iid == nullptr) return kInvalidArgument;
  for (const auto& served : classes) {
    if (served.clsid == *clsid) return served.createFactory(*iid, object);
  }
  return kClassNotAvailable;
}

Status registerServerClasses(std::span<const Guid> classes,
                             const void* anyAddressInsideTheLibrary) noexcept {
  return forEachClass(classes, anyAddressInsideTheLibrary, registerClass);
}

Status unregisterServerClasses(std::span<const Guid> classes,
                               const void* anyAddressInsideTheLibrary) noexcept {
  return forEachClass(classes, anyAddressInsideTheLibrary, unregisterClass);
}

Status registerServerClasses(std::span<const ServedClass> classes,
                             const void* anyAddressInsideTheLibrary) noexcept {
  return forEachClass(classes, anyAddressInsideTheLibrary, registerClass);
}

Status unregisterServerClasses(std::span<const ServedClass> classes,
                               const void* anyAddressInsideTheLibrary) noexcept {
  return forEachClass(classes, anyAddressInsideTheLibrary, unregisterClass);
}

void journalEntryPoint(const char* entryPointName,
                       const void* anyAddressInsideTheLibrary) noexcept {
  const char* journal = std::getenv("WINPORT_REG_JOURNAL");
  if (journal == nullptr || *journal == '\0' || entryPointName == nullptr) return;
  try {
    const auto ownPath = kernel::libraryPathOf(anyAddressInsideTheLibrary);
    const std::string line =
        std::string(entryPointName) + " " + (ownPath ? ownPath->string() : std::string("?")) + "\n";
    // One write of the whole line with O_APPEND, so lines of several processes never interleave.
    const machine::UniqueFd file(::open(journal, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644));
    if (file) {
      // A journal that cannot be written must not fail the registration it records.
      [[maybe_unused]] const ssize_t written = ::write(file.get(), line.data(), line.size());
    }
  } catch (...) {
    // Out of memory while journalling: the entry point itself still runs.
  }
}

}  // namespace winport::com
