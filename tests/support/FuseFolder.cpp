/*
 * Builds a bindfs command line and hands it to FuseMount, which starts the server and waits until
 * the mount point shows it. hasUnnamedFiles probes a folder by trying to open an unnamed file in
 * it.
 */
#include "tests/support/FuseFolder.h"

#include <fcntl.h>

#include "winport/machine/FileHelpers.h"

namespace tests::support {

namespace {

std::vector<std::string> bindfsCommand(const std::filesystem::path& source,
                                       const std::filesystem::path& mountPoint,
                                       const std::vector<std::string>& options) {
  // -f keeps bindfs in the foreground, so the process FuseMount started is the server it later
  // stops. --no-allow-other leaves the mount to this user, and the caller's options come before
  // the two paths.
  std::vector<std::string> command{"bindfs", "-f", "--no-allow-other"};
  command.insert(command.end(), options.begin(), options.end());
  command.push_back(std::filesystem::absolute(source).string());
  command.push_back(std::filesystem::absolute(mountPoint).string());
  return command;
}

}  // namespace

FuseFolder::FuseFolder(const std::filesystem::path& source, const std::filesystem::path& mountPoint,
                       const std::vector<std::string>& options)
    : FuseMount(bindfsCommand(source, mountPoint, options), mountPoint) {}

bool hasUnnamedFiles(const std::filesystem::path& folder) {
  // An unnamed file vanishes once its descriptor is closed, so the probe leaves nothing in the
  // folder; a failed open gives an invalid descriptor and false.
  return winport::machine::UniqueFd(::open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600))
      .valid();
}

}  // namespace tests::support
