/*
 * Tests the server-side helpers. An object built from ServerObject and Implements lists answers
 * QueryInterface for each listed id and for kIidUnknown, and refuses the rest. getClassObject
 * gives a class factory only for class ids in the served table. liveObjectCount and canUnloadNow
 * count the factory and its objects until their references are released.
 */
#include <gtest/gtest.h>

#include "winport/com/ComPtr.h"
#include "winport/com/ServerSupport.h"

namespace winport::com {
namespace {

class Base : public Unknown {
 public:
  virtual int base() = 0;

 protected:
  // The protected destructor keeps code from deleting an object through this interface, so objects
  // go away only through their reference count.
  ~Base() = default;
};

class Derived : public Base {
 public:
  virtual int derived() = 0;

 protected:
  ~Derived() = default;
};

class Other : public Unknown {
 public:
  virtual int other() = 0;

 protected:
  ~Other() = default;
};

// Only the first field is set, which is enough to keep the ids distinct.
constexpr Guid kIidBase{0x11111111, 0, 0, {}};
constexpr Guid kIidDerived{0x22222222, 0, 0, {}};
constexpr Guid kIidOther{0x33333333, 0, 0, {}};
constexpr Guid kClsidObject{0x44444444, 0, 0, {}};

// One interface can answer several ids: Derived is also a Base, so it is listed under both ids.
class Object final : public ServerObject<Implements<Derived, kIidDerived, kIidBase>,
                                         Implements<Other, kIidOther>> {
 public:
  int base() override { return 1; }
  int derived() override { return 2; }
  int other() override { return 3; }
};

constexpr ServedClass kClasses[] = {serve<Object>(kClsidObject)};

template <class Interface>
ComPtr<Interface> query(Unknown& object, const Guid& iid) {
  ComPtr<Interface> result;
  EXPECT_EQ(object.QueryInterface(iid, result.putVoid()), kOk);
  return result;
}

TEST(ServerSupport, ObjectsAnswerEveryListedIdAndCountTheirReferences) {
  const long liveBefore = liveObjectCount();
  ComPtr<ClassFactory> factory;
  ASSERT_EQ(getClassObject(kClasses, &kClsidObject, &kIidClassFactory, factory.putVoid()), kOk);
  ComPtr<Derived> derived;
  ASSERT_EQ(factory->CreateInstance(kIidDerived, derived.putVoid()), kOk);
  // Both the factory and the created object count as live.
  EXPECT_EQ(liveObjectCount(), liveBefore + 2);
  EXPECT_EQ(canUnloadNow(), kFalse);

  EXPECT_EQ(query<Base>(*derived, kIidBase)->base(), 1);
  EXPECT_EQ(query<Other>(*derived, kIidOther)->other(), 3);
  const ComPtr<Unknown> unknown = query<Unknown>(*derived, kIidUnknown);
  // Querying back from the Unknown pointer reaches the same object's Derived interface.
  EXPECT_EQ(query<Derived>(*unknown, kIidDerived)->derived(), 2);

  // The pointer starts non-null so the test proves that a refusal clears it.
  void* refused = derived.get();
  EXPECT_EQ(derived->QueryInterface(kIidClassFactory, &refused), kNoInterface);
  EXPECT_EQ(refused, nullptr);

  factory.reset();
  derived.reset();
  // The factory and the Derived reference are gone, but the Unknown reference still counts.
  EXPECT_EQ(liveObjectCount(), liveBefore + 1);  // the Unknown reference still holds the object
}

TEST(ServerSupport, ClassObjectsOnlyForServedClasses) {
  void* object = nullptr;
  // kIidBase is not a class id in the table, so no class object is given and the output stays
  // null.
  EXPECT_EQ(getClassObject(kClasses, &kIidBase, &kIidClassFactory, &object), kClassNotAvailable);
  EXPECT_EQ(object, nullptr);
  EXPECT_EQ(getClassObject(kClasses, &kClsidObject, &kIidClassFactory, nullptr), kPointer);
  // The class object answers only the class factory interface.
  EXPECT_EQ(getClassObject(kClasses, &kClsidObject, &kIidBase, &object), kNoInterface);
}

}  // namespace
}  // namespace winport::com
