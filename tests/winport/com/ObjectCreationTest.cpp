/*
 * Tests creating objects by class id from end to end. Objects come from a server library found
 * through the registry, or from a class object registered in this process, and broken
 * registrations must fail with the right status. Registry tests run a separate client process so
 * each creation starts without the server already loaded. With WINPORT_REG_JOURNAL set, the
 * server's register entry points write a journal that the test reads back. The server's
 * DllCanUnloadNow shows whether live objects still hold it.
 */
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/ScopedEnvironment.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/winport/com/TestServer.h"
#include "winport/com/ClassRegistry.h"
#include "winport/com/LocalClassTable.h"
#include "winport/com/ObjectCreation.h"
#include "winport/com/ServerSupport.h"
#include "winport/kernel/Library.h"

namespace winport::com {
namespace {

using test::kClsidOne;
using test::kClsidTwo;
using test::kIidNumbered;

struct ClientRun {
  int exitCode;
  std::string output;
};

// Runs the test client in a process of its own, with the environment of this one.
ClientRun runClient(const std::string& arguments) {
  // Only the client path is single-quoted, so a path with spaces stays one word for the shell; the
  // arguments are split by the shell.
  const std::string command = std::string("'") + TEST_CLIENT + "' " + arguments;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) return {-1, ""};
  std::string output;
  char buffer[256];
  // fread returns 0 at the end of the output, which ends the loop, and all output is read before
  // pclose waits for the process.
  while (const std::size_t count = std::fread(buffer, 1, sizeof buffer, pipe))
    output.append(buffer, count);
  const int status = ::pclose(pipe);
  // A client killed by a signal yields -1, the same as a failed popen.
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

std::string lowerCase(std::string text) {
  // Each char goes through unsigned char because tolower on a negative char value is undefined.
  std::ranges::transform(text, text.begin(),
                         [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

template <class Function>
Function* entryPoint(const kernel::Library& library, const char* name) {
  // Library::symbol gives a raw address, which is cast to a pointer to the given function type.
  return reinterpret_cast<Function*>(library.symbol(name));
}

class ObjectCreation : public ::testing::Test {
 protected:
  const std::filesystem::path& windows() const { return windows_.path(); }

 private:
  tests::support::TemporaryWindowsFolder windows_;
};

TEST_F(ObjectCreation, RegisteredClassesAreCreatedInAFreshProcessUntilUnregistered) {
  const auto journal = windows() / "journal.txt";
  const tests::support::ScopedEnvironment journalling("WINPORT_REG_JOURNAL", journal.string());
  auto server = kernel::Library::load(TEST_SERVER);
  ASSERT_TRUE(server) << kernel::lastLoadError();

  ASSERT_EQ(entryPoint<DllRegisterServerFunction>(*server, "DllRegisterServer")(), kOk);
  EXPECT_EQ(registeredServer(kClsidOne), std::filesystem::path(TEST_SERVER));
  EXPECT_EQ(registeredServer(kClsidTwo), std::filesystem::path(TEST_SERVER));
  // Class two is passed in lower case, so the client's parse must accept either case.
  const std::string bothClasses = kClsidOne.toString() + " " + lowerCase(kClsidTwo.toString());
  const ClientRun created = runClient(bothClasses);
  EXPECT_EQ(created.exitCode, 0);
  // One line per class, in argument order: FixedNumber<1> and FixedNumber<2> in the server tell 1
  // and 2.
  EXPECT_EQ(created.output, "1\n2\n");

  ASSERT_EQ(entryPoint<DllUnregisterServerFunction>(*server, "DllUnregisterServer")(), kOk);
  EXPECT_EQ(registeredServer(kClsidOne), std::nullopt);
  EXPECT_EQ(registeredServer(kClsidTwo), std::nullopt);
  const ClientRun refused = runClient(bothClasses);
  EXPECT_EQ(refused.exitCode, 1);
  // The client prints failed statuses as eight hex digits, and 80040154 is kClassNotRegistered.
  EXPECT_EQ(refused.output, "error 80040154\nerror 80040154\n");

  std::ifstream journalFile(journal);
  const std::string journalText{std::istreambuf_iterator<char>(journalFile),
                                std::istreambuf_iterator<char>()};
  // One line per register entry point call, holding its name and the server's own path.
  EXPECT_EQ(journalText, std::string("DllRegisterServer ") + TEST_SERVER +
                             "\nDllUnregisterServer " + TEST_SERVER + "\n");
}

TEST_F(ObjectCreation, LiveObjectsKeepTheServerInUse) {
  ASSERT_EQ(registerClass(kClsidOne, TEST_SERVER), kOk);
  ComPtr<test::Numbered> object;
  ASSERT_EQ(createInstance(kClsidOne, kIidNumbered, object), kOk);
  int number = 0;
  EXPECT_EQ(object->Number(&number), kOk);
  EXPECT_EQ(number, 1);

  ComPtr<Unknown> unknown;
  EXPECT_EQ(object->QueryInterface(kIidUnknown, unknown.putVoid()), kOk);

  // The server is loaded again here only to reach its DllCanUnloadNow.
  const auto server = kernel::Library::load(TEST_SERVER);
  auto* canUnloadNow = entryPoint<DllCanUnloadNowFunction>(*server, "DllCanUnloadNow");
  EXPECT_EQ(canUnloadNow(), kFalse);
  object.reset();
  // The Unknown reference still holds the same object, so the server is still in use.
  EXPECT_EQ(canUnloadNow(), kFalse);
  unknown.reset();
  // Once the last reference is gone, the server reports it can unload.
  EXPECT_EQ(canUnloadNow(), kOk);
}

// A class the test program serves itself, telling a number of its own.
class LocalNumbered final : public ServerObject<Implements<test::Numbered, kIidNumbered>> {
 public:
  // The result 7 differs from the registered server's 1, so it shows which source answered.
  Status Number(int* value) override {
    *value = 7;
    return kOk;
  }
};

// Gives -1 when creation fails, otherwise the number told; the status from Number is ignored.
int numberOf(const Guid& clsid) {
  ComPtr<test::Numbered> object;
  if (createInstance(clsid, kIidNumbered, object) != kOk) return -1;
  int number = 0;
  object->Number(&number);
  return number;
}

TEST_F(ObjectCreation, AClassObjectOfTheProcessComesBeforeTheRegistryUntilItIsRevoked) {
  ASSERT_EQ(registerClass(kClsidOne, TEST_SERVER), kOk);
  ComPtr<ClassFactory> factory;
  ASSERT_EQ(serve<LocalNumbered>(kClsidOne).createFactory(kIidClassFactory, factory.putVoid()),
            kOk);
  {
    // While this lives, creation of class one goes to the local factory. After the block ends,
    // class one is served by the registered server again.
    const LocalClassRegistration local(kClsidOne, factory);
    EXPECT_EQ(numberOf(kClsidOne), 7);
    EXPECT_EQ(numberOf(kClsidTwo), -1);  // other classes still go to the registry: none there
    ComPtr<Unknown> wrongInterface;
    // Objects from the local factory implement only Numbered, so asking for the class factory
    // interface fails.
    EXPECT_EQ(createInstance(kClsidOne, kIidClassFactory, wrongInterface.putVoid()), kNoInterface);
  }
  EXPECT_EQ(numberOf(kClsidOne), 1);
}

TEST_F(ObjectCreation, BrokenRegistrationsFailCleanly) {
  // A file that exists but is not a loadable library.
  std::ofstream(windows() / "text.dll") << "not a library";
  const Guid kUnservedClass{
      0x6A0C1F0E, 0x52B4, 0x4B8E, {0x9A, 0x10, 0x3C, 0x2E, 0x51, 0x7D, 0x0B, 0x13}};
  struct Case {
    const char* what;
    Guid clsid;
    std::optional<std::filesystem::path> server;
    Guid iid;
    Status expected;
  };
  // The cases run in order on the same class id, and each registerClass replaces the server of the
  // previous case.
  const Case cases[] = {
      {"not registered", kClsidOne, std::nullopt, kIidNumbered, kClassNotRegistered},
      {"missing file", kClsidOne, windows() / "missing.dll", kIidNumbered, kModuleNotFound},
      {"not a library", kClsidOne, windows() / "text.dll", kIidNumbered, kModuleNotFound},
      {"no DllGetClassObject", kClsidOne, TEST_PLAIN_LIBRARY, kIidNumbered, kProcedureNotFound},
      {"class not served", kUnservedClass, TEST_SERVER, kIidNumbered, kClassNotAvailable},
      {"interface not served", kClsidOne, TEST_SERVER, kIidClassFactory, kNoInterface},
  };
  for (const auto& [what, clsid, server, iid, expected] : cases) {
    if (server) {
      ASSERT_EQ(registerClass(clsid, *server), kOk);
    }
    int placeholder = 0;
    // The pointer starts non-null so each case proves that a failure writes null into it.
    void* object = &placeholder;
    EXPECT_EQ(createInstance(clsid, iid, &object), expected) << what;
    EXPECT_EQ(object, nullptr) << what;
  }
  // A null output pointer is refused with kPointer.
  EXPECT_EQ(createInstance(kClsidOne, kIidNumbered, nullptr), kPointer);
}

}  // namespace
}  // namespace winport::com
