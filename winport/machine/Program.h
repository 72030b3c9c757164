#pragma once
// The running program's own file, as a Windows program sees "App.Path" and "App.EXEName".

#include <filesystem>
#include <string>
#include <string_view>

namespace winport::machine {

// Executables carry no suffix on Linux: program folder + "/" + name + suffix is the program's file,
// unless the file was renamed with an extension (which the name leaves out, as on Windows); then
// that path names no file.
inline constexpr std::string_view kExecutableSuffix = "";

// The absolute path of the running executable (from /proc/self/exe).
std::filesystem::path programFile();
// The folder that holds it.
std::filesystem::path programFolder();
// Its file name without the extension ("archive" for both "archive" and "archive.bin").
std::string programName();

}  // namespace winport::machine
