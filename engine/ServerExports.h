#pragma once
// The four exported entry points every engine library has, defined once for a table of served
// classes:
//
//   constexpr winport::com::ServedClass kClasses[] = {winport::com::serve<Thing>(kClsidThing)};
//   ENGINE_SERVER_EXPORTS(kClasses)
//
// The table's address doubles as "an address inside this library", from which the library finds
// its own file for the registry and the registration journal.

#include "winport/com/ServerSupport.h"

#define ENGINE_SERVER_EXPORTS(classes)                                                   \
  extern "C" {                                                                           \
  winport::com::Status DllGetClassObject(const winport::com::Guid* clsid,                \
                                         const winport::com::Guid* iid, void** object) { \
    return winport::com::getClassObject(classes, clsid, iid, object);                    \
  }                                                                                      \
  winport::com::Status DllRegisterServer() {                                             \
    winport::com::journalEntryPoint("DllRegisterServer", &(classes));                    \
    return winport::com::registerServerClasses(classes, &(classes));                     \
  }                                                                                      \
  winport::com::Status DllUnregisterServer() {                                           \
    winport::com::journalEntryPoint("DllUnregisterServer", &(classes));                  \
    return winport::com::unregisterServerClasses(classes, &(classes));                   \
  }                                                                                      \
  winport::com::Status DllCanUnloadNow() { return winport::com::canUnloadNow(); }        \
  }
