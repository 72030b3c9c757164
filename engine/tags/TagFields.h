#pragma once
// The four tag texts the engine reads and writes, UTF-8.

#include <string>

namespace engine {

struct TagFields {
  std::string title;
  std::string artist;
  std::string album;
  std::string comments;

  friend bool operator==(const TagFields&, const TagFields&) = default;
};

}  // namespace engine
