#pragma once
// A StyleButton assignment that the button or its host refuses (an out-of-range pointer code, a
// missing cursor). It ends the assignment and goes to the caller.

#include <stdexcept>

namespace installer::controls {

class StyleButtonError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace installer::controls
