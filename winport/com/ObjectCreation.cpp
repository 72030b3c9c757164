#include "winport/com/ObjectCreation.h"

#include "winport/com/ClassRegistry.h"
#include "winport/com/LocalClassTable.h"
#include "winport/kernel/Library.h"

namespace winport::com {
namespace {

Status createFrom(ClassFactory& factory, const Guid& iid, void** object) {
  const Status created = factory.CreateInstance(iid, object);
  if (succeeded(created) && *object != nullptr) return created;
  *object = nullptr;
  return succeeded(created) ? kFail : created;
}

}  // namespace

Status createInstance(const Guid& clsid, const Guid& iid, void** object) {
  if (object == nullptr) return kPointer;
  *object = nullptr;
  try {
    if (const ComPtr<ClassFactory> local = localClassObject(clsid))
      return createFrom(*local, iid, object);
    const auto server = registeredServer(clsid);
    if (!server) return kClassNotRegistered;
    auto library = kernel::Library::load(*server);
    if (!library) return kModuleNotFound;
    auto* getClassObject =
        reinterpret_cast<DllGetClassObjectFunction*>(library->symbol("DllGetClassObject"));
    if (getClassObject == nullptr) return kProcedureNotFound;

    ComPtr<ClassFactory> factory;
    const Status status = getClassObject(&clsid, &kIidClassFactory, factory.putVoid());
    if (!succeeded(status)) return status;
    // Its objects run the library's code for as long as anyone holds them.
    library->keepLoaded();
    if (!factory) return kFail;
    return createFrom(*factory, iid, object);
  } catch (...) {
    // Reading the registry can only throw for want of memory; the caller gets a status.
    return kOutOfMemory;
  }
}

}  // namespace winport::com
