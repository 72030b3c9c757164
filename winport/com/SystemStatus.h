#pragma once
// Statuses that carry the system's error, as Windows carries its own errors in statuses of
// facility 7 (0x8007xxxx): a call that fails because the system refused (a full disk, a folder
// that may not be written) says which refusal in the status it returns, so a caller on the other
// side of a library boundary, which sees nothing but the status, can name the reason. The common
// file errors have their Windows numbers; any other system error is kFail.

#include <optional>
#include <string>

#include "winport/com/Unknown.h"

namespace winport::com {

// The status that carries `error` (an errno value): ENOSPC is the disk-full status 0x80070070,
// ENOMEM kOutOfMemory, EINVAL kInvalidArgument; an error without a number of its own, or 0, kFail.
Status statusFromErrno(int error);

// The errno value a status carries; nullopt for a status that carries none. EPERM and EACCES share
// their status, which gives back EACCES.
std::optional<int> errnoFromStatus(Status status);

// What a failure status says in words: the system's text of the error it carries ("No space left
// on device"), a short text for the common statuses, empty for any other.
std::string statusMeaning(Status status);

// The meaning with the number, "No space left on device (0x80070070)"; the number alone for a
// status without a meaning.
std::string statusText(Status status);

}  // namespace winport::com
