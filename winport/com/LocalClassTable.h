#pragma once
// Class objects that the process serves itself: a program links a class's code and registers its
// class factory here at start-up, and creation by class id finds it before asking the registry,
// as running class objects are found first. The table holds one reference to each factory.

#include "winport/com/ComPtr.h"
#include "winport/com/Unknown.h"

namespace winport::com {

// The factory registered for clsid in this process, or null.
ComPtr<ClassFactory> localClassObject(const Guid& clsid);

// Serves clsid from factory for as long as this registration lives; a later registration of the
// same class replaces it until that one is revoked. Not copyable: one owner revokes it.
class LocalClassRegistration {
 public:
  LocalClassRegistration(const Guid& clsid, ComPtr<ClassFactory> factory);
  ~LocalClassRegistration();
  LocalClassRegistration(const LocalClassRegistration&) = delete;
  LocalClassRegistration& operator=(const LocalClassRegistration&) = delete;

 private:
  Guid clsid_;
  ClassFactory* factory_;  // identifies this registration in the table
};

}  // namespace winport::com
