// Prints what the running program knows of its own file: folder, name, and whether folder + name +
// suffix names a file.
#include <cstdio>

#include "winport/machine/FileHelpers.h"
#include "winport/machine/Program.h"

int main() {
  using namespace winport::machine;
  const bool found =
      isRegularFile(programFolder() / (programName() + std::string(kExecutableSuffix)));
  std::printf("%s\n%s\n%s\n", programFolder().c_str(), programName().c_str(),
              found ? "found" : "no file");
  return 0;
}
