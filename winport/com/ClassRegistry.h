#pragma once
// The class registry: which library serves which class. It lives under W/registry as one small file
// per value (W/registry/CLSID/{CLASS-ID}/InprocServer32 holding the server's absolute path in
// UTF-8), each written atomically so a killed writer never leaves a torn value. Class ids are kept
// in their upper-case text form, so ids given in any letter case meet the same value.

#include <filesystem>
#include <optional>

#include "winport/com/Unknown.h"

namespace winport::com {

// Records serverPath (absolute) as the library serving clsid. kOk, kInvalidArgument for a relative
// path, kFail when the value cannot be written.
Status registerClass(const Guid& clsid, const std::filesystem::path& serverPath);

// Removes the value of clsid only when it names ifServerPath, so one library never unregisters a
// class another library now serves. kOk when removed or absent, kFalse when left alone because it
// names another library, kFail when it cannot be removed.
Status unregisterClass(const Guid& clsid, const std::filesystem::path& ifServerPath);

// The registered library, or nullopt when the value is missing, empty, unreadable or not an
// absolute path (the file itself may still be missing).
std::optional<std::filesystem::path> registeredServer(const Guid& clsid);

}  // namespace winport::com
