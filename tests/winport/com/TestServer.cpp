// A server library written the way the engine's libraries are: two classes, four entry points.
#include "tests/winport/com/TestServer.h"

#include "winport/com/ServerSupport.h"

namespace winport::com::test {
namespace {

// Each instantiation is a class of its own that tells its template number; a null output pointer
// gives kPointer.
template <int kNumber>
class FixedNumber final : public ServerObject<Implements<Numbered, kIidNumbered>> {
 public:
  Status Number(int* value) override {
    if (value == nullptr) return kPointer;
    *value = kNumber;
    return kOk;
  }
};

// The one table read by DllGetClassObject and by both register entry points.
constexpr ServedClass kClasses[] = {serve<FixedNumber<1>>(kClsidOne),
                                    serve<FixedNumber<2>>(kClsidTwo)};

}  // namespace
}  // namespace winport::com::test

using namespace winport::com;
using test::kClasses;

extern "C" Status DllGetClassObject(const Guid* clsid, const Guid* iid, void** object) {
  return getClassObject(kClasses, clsid, iid, object);
}

extern "C" Status DllRegisterServer() {
  // &kClasses is an address inside this library, and the tests expect both the journal and the
  // registry to name this library's own file.
  journalEntryPoint("DllRegisterServer", &kClasses);
  return registerServerClasses(kClasses, &kClasses);
}

extern "C" Status DllUnregisterServer() {
  journalEntryPoint("DllUnregisterServer", &kClasses);
  return unregisterServerClasses(kClasses, &kClasses);
}

// Reports kFalse while any object or class object served by this library is still referenced.
extern "C" Status DllCanUnloadNow() { return canUnloadNow(); }
