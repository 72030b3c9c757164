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
  static const std::regex piece(R"(\.(.+)\.[1-9][0-9]*-(0|[1-9][0-9]*))");
  std::smatch parts;
  return std::regex_match(entry, parts, piece) ? parts[1].str() : std::string();
}

}  // namespace tests::support
