#pragma once
// Gives a test what a file or a folder holds: a file's bytes and the names in a folder, hidden
// ones included.

#include <filesystem>
#include <set>
#include <string>

namespace tests::support {

// The file's bytes; empty when it cannot be read.
std::string fileBytes(const std::filesystem::path& path);

// The names of every entry directly in the folder, dot-names included.
std::set<std::string> namesIn(const std::filesystem::path& folder);

// The name that a hidden piece ".<name>.<pid>-<count>" (a committed file's name on its way to
// replace a file) is for; empty for any other name.
std::string pieceFor(const std::string& entry);

}  // namespace tests::support
