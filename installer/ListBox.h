#pragma once
// The hidden list boxes of the never-shown main window, kept as plain data: their lines and, for
// lstFiles, which lines are selected.

#include <string>
#include <vector>

namespace installer {

struct ListLine {
  std::string text;  // UTF-8
  bool selected = false;
};

using ListBox = std::vector<ListLine>;

}  // namespace installer
