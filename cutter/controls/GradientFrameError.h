#pragma once
// The run-time errors that GradientFrame raises to its caller: a number and a description, as the
// control's users (forms, designers) see them.

#include <stdexcept>
#include <string>

namespace cutter::controls {

class GradientFrameError : public std::runtime_error {
 public:
  GradientFrameError(int number, const std::string& description)
      : std::runtime_error(description), number_(number) {}

  int number() const noexcept { return number_; }

  // A number does not fit the integer it must become (an angle or a gradient extent).
  static GradientFrameError overflow() { return {6, "Overflow"}; }
  // The gradient's colour table would have no entries (an empty extent).
  static GradientFrameError subscriptOutOfRange() { return {9, "Subscript out of range"}; }
  // IconResID names no usable 32-bit bitmap among the program's resources.
  static GradientFrameError resourceNotFound() {
    return {1000, "Resource ID not found or resource file not compiled"};
  }

 private:
  int number_;
};

}  // namespace cutter::controls
