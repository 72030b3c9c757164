// Creates each class named on the command line in this fresh process and prints its number, or
// "error <status>" when it cannot be created. Exits 0 only when every class gave its number.
#include <cstdio>

#include "tests/winport/com/TestServer.h"
#include "winport/com/ObjectCreation.h"

int main(int argumentCount, char** arguments) {
  using namespace winport::com;
  int exitCode = 0;
  for (int i = 1; i < argumentCount; ++i) {
    const auto clsid = Guid::parse(arguments[i]);
    ComPtr<test::Numbered> object;
    Status status = clsid ? createInstance(*clsid, test::kIidNumbered, object) : kInvalidArgument;
    int number = 0;
    if (succeeded(status)) status = object->Number(&number);
    if (succeeded(status)) {
      std::printf("%d\n", number);
    } else {
      std::printf("error %08X\n", static_cast<unsigned>(status));
      exitCode = 1;
    }
  }
  return exitCode;
}
