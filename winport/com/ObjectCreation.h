#pragma once
// Creating an object by class id: a class object the process serves itself (LocalClassTable.h)
// makes it when there is one; otherwise the registry names the server library, which is loaded
// (and kept loaded for the rest of the process), asked for its class factory through its exported
// DllGetClassObject, and the factory makes the object.

#include "winport/com/ComPtr.h"
#include "winport/com/Unknown.h"

namespace winport::com {

// On success *object holds a new reference to the interface iid. Failures, each leaving *object
// null: kPointer (object is null), kClassNotRegistered (no usable registry value),
// kModuleNotFound (the file is missing or not a loadable library), kProcedureNotFound (no
// DllGetClassObject), or whatever the server returns.
Status createInstance(const Guid& clsid, const Guid& iid, void** object);

template <class T>
Status createInstance(const Guid& clsid, const Guid& iid, ComPtr<T>& out) {
  return createInstance(clsid, iid, out.putVoid());
}

}  // namespace winport::com
