#include "winport/com/SystemStatus.h"

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <system_error>

namespace winport::com {
namespace {

// Windows' error numbers for the system errors a file operation commonly meets. A status carries
// one as 0x8007 followed by the number.
struct SystemError {
  int error;
  std::uint16_t windowsError;
};

// The first entry of a Windows number is the errno it gives back.
constexpr std::array kSystemErrors{
    SystemError{ENOENT, 2},          // ERROR_FILE_NOT_FOUND
    SystemError{EMFILE, 4},          // ERROR_TOO_MANY_OPEN_FILES
    SystemError{EACCES, 5},          // ERROR_ACCESS_DENIED
    SystemError{EPERM, 5},           // the same to Windows
    SystemError{ENOMEM, 14},         // ERROR_OUTOFMEMORY: kOutOfMemory
    SystemError{EROFS, 19},          // ERROR_WRITE_PROTECT
    SystemError{EEXIST, 80},         // ERROR_FILE_EXISTS
    SystemError{EINVAL, 87},         // ERROR_INVALID_PARAMETER: kInvalidArgument
    SystemError{ENOSPC, 112},        // ERROR_DISK_FULL
    SystemError{ENAMETOOLONG, 206},  // ERROR_FILENAME_EXCED_RANGE
    SystemError{EFBIG, 223},         // ERROR_FILE_TOO_LARGE
    SystemError{EIO, 1117},          // ERROR_IO_DEVICE
    SystemError{EDQUOT, 1295},       // ERROR_DISK_QUOTA_EXCEEDED
};

constexpr std::uint32_t kSystemFacility = 0x80070000u;

constexpr Status systemStatus(std::uint16_t windowsError) {
  return static_cast<Status>(kSystemFacility | windowsError);
}

static_assert(systemStatus(14) == kOutOfMemory && systemStatus(87) == kInvalidArgument);

// The statuses of this layer that say something by themselves; each failure of a system call
// is rather told by the error it carries.
std::string_view commonMeaning(Status status) {
  switch (status) {
    case kPointer:
      return "a pointer argument is null";
    case kInvalidArgument:
      return "an argument is out of range";
    case kOutOfMemory:
      return "out of memory";
    case kFail:
      return "unspecified failure";
    case kNotImplemented:
      return "not implemented";
    case kNoInterface:
      return "no such interface";
    case kClassNotRegistered:
      return "the class is not registered";
    case kClassNotAvailable:
      return "the library does not serve the class";
    case kModuleNotFound:
      return "the library cannot be loaded";
    case kProcedureNotFound:
      return "the library lacks an entry point";
    default:
      return {};
  }
}

}  // namespace

Status statusFromErrno(int error) {
  for (const SystemError& known : kSystemErrors) {
    if (known.error == error) return systemStatus(known.windowsError);
  }
  return kFail;
}

std::optional<int> errnoFromStatus(Status status) {
  for (const SystemError& known : kSystemErrors) {
    if (systemStatus(known.windowsError) == status) return known.error;
  }
  return std::nullopt;
}

std::string statusMeaning(Status status) {
  const std::string_view common = commonMeaning(status);
  if (!common.empty()) return std::string(common);
  if (const std::optional<int> error = errnoFromStatus(status)) {
    return std::generic_category().message(*error);
  }
  return {};
}

std::string statusText(Status status) {
  char number[16];
  std::snprintf(number, sizeof number, "0x%08X", static_cast<unsigned>(status));
  const std::string meaning = statusMeaning(status);
  return meaning.empty() ? number : meaning + " (" + number + ")";
}

}  // namespace winport::com
