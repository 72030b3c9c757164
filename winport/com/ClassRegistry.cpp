/*
 * Keeps each class's server path as one file under the registry folder. registerClass writes it
 * atomically and registeredServer reads and checks it. unregisterClass removes it only when it
 * names the given library, comparing paths first by normalised text and then by file identity.
 */
#include "winport/com/ClassRegistry.h"

#include <fstream>
#include <iterator>
#include <string>
#include <system_error>

#include "winport/machine/FileHelpers.h"
#include "winport/machine/WindowsFolder.h"

namespace winport::com {
namespace {

// Longer values are not paths we wrote.
constexpr std::size_t kLongestValue = 4096;

std::filesystem::path serverValuePath(const Guid& clsid) {
  // The folder name is the class id's braced text form from Guid::toString.
  return machine::registryFolder() / "CLSID" / clsid.toString() / "InprocServer32";
}

bool sameServer(const std::filesystem::path& a, const std::filesystem::path& b) {
  // Equal normalised text counts as the same server even when no file exists; otherwise equivalent
  // compares the files themselves, and any error, such as a missing file, counts as different.
  if (a.lexically_normal() == b.lexically_normal()) return true;
  std::error_code error;
  return std::filesystem::equivalent(a, b, error) && !error;
}

}  // namespace

Status registerClass(const Guid& clsid, const std::filesystem::path& serverPath) {
  if (!serverPath.is_absolute()) return kInvalidArgument;
  const auto valuePath = serverValuePath(clsid);
  std::error_code error;
  std::filesystem::create_directories(valuePath.parent_path(), error);
  if (error) return kFail;
  const std::string value = serverPath.lexically_normal().string();
  return machine::writeFileAtomically(valuePath, std::as_bytes(std::span(value))) ? kOk : kFail;
}

Status unregisterClass(const Guid& clsid, const std::filesystem::path& ifServerPath) {
  const auto valuePath = serverValuePath(clsid);
  std::error_code error;
  // A value that does not exist already counts as unregistered.
  if (!std::filesystem::exists(std::filesystem::symlink_status(valuePath, error))) return kOk;
  const auto server = registeredServer(clsid);
  if (!server || !sameServer(*server, ifServerPath)) return kFalse;
  if (!std::filesystem::remove(valuePath, error)) return kFail;
  std::filesystem::remove(valuePath.parent_path(), error);  // only when nothing else is in it
  return kOk;
}

std::optional<std::filesystem::path> registeredServer(const Guid& clsid) {
  std::ifstream file(serverValuePath(clsid), std::ios::binary);
  if (!file) return std::nullopt;
  // Reads at most 4097 bytes, so a 4097th byte shows the value is too long and it is rejected.
  std::string value(kLongestValue + 1, '\0');
  file.read(value.data(), static_cast<std::streamsize>(value.size()));
  value.resize(static_cast<std::size_t>(file.gcount()));
  if (value.empty() || value.size() > kLongestValue ||
      value.find_first_of(std::string_view("\0\n\r", 3)) != std::string::npos) {
    return std::nullopt;
  }
  std::filesystem::path server(value);
  if (!server.is_absolute()) return std::nullopt;
  return server;
}

}  // namespace winport::com
