/*
 * Reads files and folders for a test's checks and builds names: file bytes, folder entries, the
 * target name of a hidden piece, and names of an exact byte length.
 */
#include "tests/support/FileContents.h"

#include <fstream>
#include <iterator>
#include <regex>

namespace tests::support {

std::string fileBytes(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

std::set<std::string> namesIn(const std::filesystem::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    names.insert(entry.path().filename().string());
  }
  return names;
}

std::string pieceFor(const std::string& entry) {
  // Group 1 is the name. The pid starts with 1-9, and the count is 0 or has no leading zero, so
  // ".a.ogg.42-0" gives "a.ogg" but ".a.ogg.042-0" gives an empty name.
  static const std::regex piece(R"(\.(.+)\.[1-9][0-9]*-(0|[1-9][0-9]*))");
  std::smatch parts;
  return std::regex_match(entry, parts, piece) ? parts[1].str() : std::string();
}

std::string longFileName(std::size_t bytes, const std::string& extension) {
  const std::string character = "\xe9\x9f\xb3";  // a three-byte UTF-8 character
  // For example, 255 bytes with ".ogg" leave 251 bytes: 83 characters (249 bytes) and 2 'x' in
  // front.
  const std::size_t characters = (bytes - extension.size()) / character.size();
  std::string name(bytes - extension.size() - characters * character.size(), 'x');
  for (std::size_t i = 0; i < characters; ++i) name += character;
  return name + extension;
}

}  // namespace tests::support
