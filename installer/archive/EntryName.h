#pragma once
// Entry names as the archive stores them: Windows-1256 text whose folder parts are separated by
// "\". Only names that stay below the destination folder are ever used as paths.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace installer {

// The part of name after its last "\"; the whole name when it holds none; "" when it ends in "\".
std::string StripFolder(std::string_view name);

// The relative path the name stands for, in the file system's encoding (UTF-8). nullopt when any
// "\"-separated part is empty, "." or "..", or holds "/", NUL or another control character, and
// when the name starts with a drive prefix such as "C:": such a name could reach outside the
// destination (an absolute name has an empty first part).
std::optional<std::filesystem::path> safeRelativePath(std::string_view ansiName);

}  // namespace installer
