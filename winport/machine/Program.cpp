/*
 * Derives the executable's folder and its name without extension from the /proc/self/exe link.
 */
#include "winport/machine/Program.h"

#include <system_error>

namespace winport::machine {

std::filesystem::path programFile() {
  std::error_code error;
  // A failed read gives an empty path, so the folder and the name come back empty too.
  return std::filesystem::read_symlink("/proc/self/exe", error);
}

std::filesystem::path programFolder() { return programFile().parent_path(); }

std::string programName() { return programFile().stem().string(); }

}  // namespace winport::machine
