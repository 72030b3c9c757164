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
// replace a file) is for; empty for any other name. A name too long for that has hidden names with
// a shortened form of it in its place (winport/machine/HiddenName), which this gives back as is.
std::string pieceFor(const std::string& entry);

// A file name of exactly `bytes` bytes ending in `extension` (".ogg", say, or nothing), the rest
// Japanese characters of three bytes each, as a long title makes it; 255 bytes is the longest name
// most folders take. Padded with 'x' in front where the bytes left are not a multiple of three.
std::string longFileName(std::size_t bytes, const std::string& extension = "");

}  // namespace tests::support
