#pragma once
// What a server library links statically to serve its classes: reference-counted objects, class
// factories, and the bodies of its four exported entry points.
//
// Intended use in a server (an add_library(... MODULE ...) with SUFFIX ".dll" linking winport_com):
//
//   class Player final : public ServerObject<Implements<IPlayer, kIidPlayer>> {
//    public:
//     Status Play() override;  // the interface's methods; never let an exception out
//   };
//
//   constexpr ServedClass kClasses[] = {serve<Player>(kClsidPlayer), serve<Tuner>(kClsidTuner)};
//
//   extern "C" Status DllGetClassObject(const Guid* clsid, const Guid* iid, void** object) {
//     return getClassObject(kClasses, clsid, iid, object);
//   }
//   extern "C" Status DllRegisterServer() {
//     journalEntryPoint("DllRegisterServer", &kClasses);
//     return registerServerClasses(kClasses, &kClasses);
//   }
//   extern "C" Status DllUnregisterServer() {
//     journalEntryPoint("DllUnregisterServer", &kClasses);
//     return unregisterServerClasses(kClasses, &kClasses);
//   }
//   extern "C" Status DllCanUnloadNow() { return canUnloadNow(); }
//
// (&kClasses serves as "an address inside this library": it is how the library finds its own file.)

#include <atomic>
#include <cstdint>
#include <new>
#include <span>

#include "winport/com/Unknown.h"

namespace winport::com {

namespace detail {
void objectCreated() noexcept;
void objectDestroyed() noexcept;
}  // namespace detail

// Objects of this library alive now (every ServerObject, factories included).
long liveObjectCount() noexcept;
// The body of DllCanUnloadNow: kOk when no object is alive, else kFalse.
Status canUnloadNow() noexcept;

// One entry of a ServerObject's interface table: the interface and the ids that ask for it. An
// interface derived from another lists the base's id too:
//   Implements<AudioFileEx, kIidAudioFileEx, kIidAudioFile>
template <class Interface, Guid... interfaceIds>
struct Implements {
  using Type = Interface;
  static constexpr bool answers(const Guid& iid) { return ((iid == interfaceIds) || ...); }
};

// Implements Unknown for an object with the listed interfaces: QueryInterface answers each listed
// id (and kIidUnknown, with the first interface), and the object deletes itself when its count of
// references drops to zero. A new object starts with no reference.
template <class FirstEntry, class... OtherEntries>
class ServerObject : public FirstEntry::Type, public OtherEntries::Type... {
 public:
  Status QueryInterface(const Guid& iid, void** object) override {
    if (object == nullptr) return kPointer;
    *object = nullptr;
    if (iid == kIidUnknown) {
      *object = static_cast<Unknown*>(static_cast<typename FirstEntry::Type*>(this));
    } else {
      (answer<FirstEntry>(iid, object) || ... || answer<OtherEntries>(iid, object));
    }
    if (*object == nullptr) return kNoInterface;
    AddRef();
    return kOk;
  }
  std::uint32_t AddRef() override {
    return references_.fetch_add(1, std::memory_order_relaxed) + 1;
  }
  std::uint32_t Release() override {
    const std::uint32_t left = references_.fetch_sub(1, std::memory_order_acq_rel) - 1;
    if (left == 0) delete this;
    return left;
  }

  ServerObject(const ServerObject&) = delete;
  ServerObject& operator=(const ServerObject&) = delete;

 protected:
  ServerObject() noexcept { detail::objectCreated(); }
  virtual ~ServerObject() { detail::objectDestroyed(); }

 private:
  template <class Entry>
  bool answer(const Guid& iid, void** object) {
    if (!Entry::answers(iid)) return false;
    *object = static_cast<typename Entry::Type*>(this);
    return true;
  }

  std::atomic<std::uint32_t> references_{0};
};

namespace detail {
// Makes a new Object and hands out its interface iid; nothing thrown gets out.
template <class Object>
Status newObject(const Guid& iid, void** object) noexcept {
  if (object == nullptr) return kPointer;
  *object = nullptr;
  try {
    Object* instance = new Object();
    instance->AddRef();
    const Status status = instance->QueryInterface(iid, object);
    instance->Release();
    return status;
  } catch (const std::bad_alloc&) {
    return kOutOfMemory;
  } catch (...) {
    return kFail;
  }
}
}  // namespace detail

// The class factory of Object: each CreateInstance makes a new Object with `new Object()`.
template <class Object>
class ServerClassFactory final : public ServerObject<Implements<ClassFactory, kIidClassFactory>> {
 public:
  Status CreateInstance(const Guid& iid, void** object) override {
    return detail::newObject<Object>(iid, object);
  }
};

// One class a library serves: its id and how to make its factory.
struct ServedClass {
  Guid clsid;
  Status (*createFactory)(const Guid& iid, void** object);
};

template <class Object>
constexpr ServedClass serve(const Guid& clsid) {
  return {clsid, &detail::newObject<ServerClassFactory<Object>>};
}

// The body of DllGetClassObject: the factory of clsid, or kClassNotAvailable.
Status getClassObject(std::span<const ServedClass> classes, const Guid* clsid, const Guid* iid,
                      void** object) noexcept;

// The bodies of DllRegisterServer / DllUnregisterServer: record this library's own absolute path
// (found from any address inside it) for each class, or remove each value that names this library
// (values naming another library are left alone). kOk, or kFail when a value could not be written
// or the library's path could not be found.
Status registerServerClasses(std::span<const Guid> classes,
                             const void* anyAddressInsideTheLibrary) noexcept;
Status registerServerClasses(std::span<const ServedClass> classes,
                             const void* anyAddressInsideTheLibrary) noexcept;
Status unregisterServerClasses(std::span<const Guid> classes,
                               const void* anyAddressInsideTheLibrary) noexcept;
Status unregisterServerClasses(std::span<const ServedClass> classes,
                               const void* anyAddressInsideTheLibrary) noexcept;

// Appends "<entryPointName> <own absolute path>" as one line to the file named by
// $WINPORT_REG_JOURNAL, when that is set, so tests can see which entry points ran.
void journalEntryPoint(const char* entryPointName, const void* anyAddressInsideTheLibrary) noexcept;

}  // namespace winport::com
